local v = import 'voices.libsonnet';

{
  // A whole sheet popped.
  applause: v.applause(2.2) { level: -6 },
} + v.variants('pop', 5, function(take) v.mix([
  v.pop(820 + 90 * take, 0.05),
  v.click(3200 + 300 * take, 0.012) { gain: 0.5 },
  v.noise(0.05, [3800, 1800, 900], 1.2) { decay: 0.04, gain: 0.5 },
]) { length: 0.14 }, spread=0.05)
