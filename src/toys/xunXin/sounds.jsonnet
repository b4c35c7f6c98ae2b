local v = import 'voices.libsonnet';

// Paper: the heap stirred is a shuffle of many sheets; a finger on one envelope is a short dry slide. The letter
// found rings out over a soft crinkle.
{
  shuffle: v.mix([
    v.grains(0.8, [120, 25], 3400, spread=1.2, ring=0.008) { gain: 0.7 },
    v.noise(0.8, [2600, 4200, 1800], 1.2) { envelope: [0, 1, 0.7, 0.3, 0], gain: 0.4 },
  ]) { lowpass: 9000, level: -8 },
  found: v.mix([
    v.melody('E5 G5 C6 E6:3', 'celesta', 0.08) { room: 0.3 },
    v.rustle(0.25, 3600) { gain: 0.35 },
  ]) { level: -5 },
}
+ v.variants('slide', 4, function(take) v.mix([
  v.noise(0.16, [3000 + 250 * take, 2200], 1.4) { envelope: [0, 1, 0.5, 0], gain: 0.7 },
  v.click(5200 - 300 * take, 0.01) { gain: 0.25 },
]) { level: -12 })
