local v = import 'voices.libsonnet';

// A soap film giving way: a breath of air and a tiny wet ring.
v.variants('pop', 4, function(take) v.mix([
  v.noise(0.09, [4200, 2200, 1200], 1.1) { decay: 0.06, gain: 0.6 },
  v.pop(1300 + 160 * take, 0.04) { at: 0.005, gain: 0.7 },
  v.click(6000, 0.01) { gain: 0.3 },
]) { length: 0.18, level: -6 }, spread=0.06)
