local v = import 'voices.libsonnet';

// The ball's scream: a high, wavering "aaah" that loops for as long as it is stretched or flying, and its volume
// follows the stretch.
local scream = v.mix([
  v.tone(3, [990, 1080, 1020, 1110, 990], [1 / n for n in std.range(1, 14)], [7, 0.035]) {
    formants: [[900, 4, 1], [1450, 7, 0.8], [3200, 9, 0.35]],
  },
  v.tone(3, [1485, 1620, 1530, 1665, 1485], [1, 0.4, 0.2], [7.5, 0.03]) { gain: 0.25 },
  v.noise(3, 2600, 1.2) { gain: 0.12 },
]) { drive: 2 };

{
  scream: v.steady(scream, 2) { level: 4 },
  // Hitting a padded wall: a soft "oof".
  ouch: v.syllable('o', [520, 420, 300], 0.16) { level: 0 },
}
// The rubber ball meets the padding.
+ v.variants('bump', 4, v.mix([
  v.thud(150, 0.14),
  v.boing(210, 0.22) { gain: 0.35 },
]) { level: -4 })
