local v = import 'voices.libsonnet';

// Fronds sweeping the air.
local swish(take) = v.mix([
  v.whoosh(0.45, [300 + 40 * take, 1400, 500]),
  v.rustle(0.4, 2800 + 200 * take) { gain: 0.5 },
]);

// The stalk letting go of a coconut.
local snap(take) = v.mix([
  v.click(1300 + 150 * take, 0.04),
  v.knock(520 + 40 * take, 0.06) { gain: 0.6 },
  v.rustle(0.2, 3000) { at: 0.02, gain: 0.3 },
]);

// A hollow nut landing: a deep wooden knock with a little sand thrown up.
local knock(take) = v.mix([
  v.knock(190 + 18 * take, 0.22),
  v.thud(90 + 8 * take, 0.18) { gain: 0.7 },
  v.noise(0.12, [2400, 900], 0.8) { decay: 0.08, gain: 0.25, at: 0.01 },
]);

v.variants('swish', 3, swish, spread=0.06) + v.variants('snap', 3, snap, spread=0.05) + v.variants('knock', 4, knock, spread=0.05)
