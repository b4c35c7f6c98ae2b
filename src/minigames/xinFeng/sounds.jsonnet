local v = import 'voices.libsonnet';

{
  // The target found: a bright little tune.
  win: v.melody('C5 E5 G5 C6:3', 'marimba', 0.09) { room: 0.25, level: -4 },
  // Every ball tumbles into a new place: a run of hollow plastic knocks.
  // Balls pushed through the others: a soft rustle of hollow plastic.
  rustle: v.steady(v.mix([
    v.grains(3, 70, 1300, spread=1.3, ring=0.012) { gain: 0.7 },
    v.noise(3, 1800, 2) { gain: 0.25, tremolo: [7, 0.4] },
  ]) { lowpass: 4500 }, 2) { level: -12 },
  shuffle: v.grains(0.9, [160, 20], 900, spread=1.1, ring=0.02) { envelope: [0, 1, 0.8, 0.4, 0], lowpass: 5000, level: -8 },
}
// A hollow plastic ball let go among the others.
+ v.variants('put', 4, v.mix([v.pop(620, 0.05) { gain: 0.7 }, v.knock(320, 0.08) { at: 0.01 }]) { level: -6 })
