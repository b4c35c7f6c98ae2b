local v = import 'voices.libsonnet';

// The snap of the film, the puff of air behind it and a little crinkle after.
local pop(take) = v.mix([
  v.pop(620 + 70 * take, 0.07),
  v.click(2600 + 240 * (take % 3), 0.02) { gain: 0.55 },
  v.crackle(0.09, 3800, [160, 40]) { at: 0.015, gain: 0.14 },
]);

v.variants('pop', 6, pop, spread=0.05)
