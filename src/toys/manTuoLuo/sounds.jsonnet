local v = import 'voices.libsonnet';

// A wet dab of paint on thick paper, four takes; a felt tip knocking on a paint pot when a colour is picked; and a
// few soft bells when the last white shape is filled.
v.variants('dab', 4, function(take) v.mix([
  v.noise(0.09, [900 + 120 * take, 2600, 700], 0.9) { attack: 0.006, decay: 0.08, gain: 0.55 },
  v.pop(330 + 40 * take, 0.07) { gain: 0.6, lowpass: 2400 },
  v.bubbles(0.12, 520 + 50 * take, 40) { at: 0.01, gain: 0.25 },
]) { level: -6 })
+ {
  pick: v.mix([v.knock(700, 0.06), v.click(3200, 0.015) { gain: 0.4 }]) { level: -8 },
  finish: v.melody('E5 G5 B5 E6:4', 'musicBox', beat=0.16) { room: 0.45, level: -5 },
}
