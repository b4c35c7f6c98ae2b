local v = import 'voices.libsonnet';

// Soap film breaking: a faint tick, a puff of air, and a bright little ring that dies at once.
local pop(take) = v.mix([
  v.click(5200 + 400 * take, 0.012) { gain: 0.5 },
  v.noise(0.07, [5200, 2600, 1400], 1.2) { decay: 0.06, gain: 0.7 },
  v.pop(1150 + 130 * take, 0.045) { at: 0.004, gain: 0.8 },
]) { level: -8 };

v.variants('pop', 4, pop, spread=0.06)
