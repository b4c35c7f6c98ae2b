local v = import 'voices.libsonnet';

// The stick through thick liquid: a slow slosh, and bubbles that rise behind it.
local stir(take) = v.mix([
  v.noise(0.55, [380 + 40 * take, 820, 520], 1.4) { envelope: [[0, 0], [0.2, 1], [0.6, 0.7], [1, 0]] },
  v.bubbles(0.5, 360 + 50 * take, 16) { at: 0.12, gain: 0.55 },
]) { lowpass: 3200, level: -7 };

{
  // One colour has turned into the next: a soft run of bells.
  change: v.melody('G5 C6 E6 G6:3', 'celesta', beat=0.07) { room: 0.35, roomSize: 1, level: -9 },
  // The pot simmering, quietly, all the while.
  simmer: v.steady(v.mix([
    v.bubbles(9, 240, 7) { gain: 0.8 },
    v.noise(9, 300, 0.8, 'low') { gain: 0.15 },
  ]), 7) { lowpass: 2400, level: -18 },
}
+ v.variants('stir', 3, stir, spread=0.05)
