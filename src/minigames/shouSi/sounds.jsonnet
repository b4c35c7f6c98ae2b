local v = import 'voices.libsonnet';

// Let go above the stack: a soft click of the fingers opening and a short rush of air.
local drop(take) = v.mix([
  v.click(2600 + 180 * take, 0.02) { gain: 0.6 },
  v.whoosh(0.3, [500 + 60 * take, 1600, 700]) { gain: 0.7, at: 0.02 },
]);

// Rice landing on wood or on rice: a muffled, damped knock with a little grainy crush.
local land(take) = v.mix([
  v.thud(150 + 14 * take, 0.16),
  v.knock(420 + 36 * take, 0.07) { gain: 0.55 },
  v.crackle(0.08, 3200, [300, 80]) { gain: 0.22, at: 0.005 },
]);

// The stack tips over: pieces knocking on the counter one after another, each lower and softer.
local topple = v.mix([
  v.mix([v.thud(170 - 12 * i, 0.16), v.knock(380 - 30 * i, 0.08) { gain: 0.5 }]) { at: [0, 0.13, 0.24, 0.4, 0.5][i], gain: 1 - 0.13 * i }
  for i in std.range(0, 4)
]) { room: 0.1, roomSize: 0.3, level: -5 };

v.variants('drop', 3, drop, spread=0.05) + v.variants('land', 4, land, spread=0.06) + { topple: topple }
