local v = import 'voices.libsonnet';

{
  music: v.music('C G Am F C G F G', lead='marimba', backing='harp', tempo=118, seed=33) { level: -10 },
  // The ring's bell: two strokes.
  bell: v.mix([v.chime(1320, 1.2), v.chime(1320, 1.2) { at: 0.35 }, v.chime(2640, 0.6) { at: 0.35, gain: 0.3 }]) { level: -4 },
  // A glove swishes through the air.
  punch: v.mix([v.whoosh(0.2, [400, 1800, 600]) { gain: 0.7 }, v.knock(220, 0.12) { at: 0.18, gain: 0.5 }]),
  zap: v.mix([v.whoosh(0.2, [600, 2400, 900]) { gain: 0.5 }, v.crackle(0.3, 5200, [900, 200]) { at: 0.12 }, v.squeak(2200, 0.08) { at: 0.15, gain: 0.4 }]) { level: -3 },
  frost: v.mix([v.whoosh(0.24, [300, 1400, 2800]) { gain: 0.5 }, v.chime(3100, 0.5) { at: 0.16, gain: 0.5 }, v.chime(4150, 0.4) { at: 0.2, gain: 0.35 }]) { level: -3 },
  // The glove lands.
  thump: v.mix([v.thud(110, 0.25), v.pop(420, 0.06) { gain: 0.6 }, v.knock(260, 0.1) { gain: 0.5 }]),
  block: v.mix([v.knock(340, 0.14), v.thud(160, 0.16) { gain: 0.6 }, v.click(1800) { gain: 0.3 }]),
  // Birdsong of the dazed.
  dizzy: v.mix([v.squeak(1500 + 300 * (k % 2), 0.1) { at: 0.16 * k, gain: 0.5 } for k in std.range(0, 6)] + [v.whoosh(1, [300, 500, 300]) { gain: 0.3 }]) { level: -6 },
  boutWon: v.mix([v.note(n[0], 'marimba', 0.3) { at: n[1] } for n in [['C5', 0], ['E5', 0.12], ['G5', 0.24], ['C6', 0.36]]] + [v.chime(2090, 0.8) { at: 0.36, gain: 0.4 }]) { level: -3 },
  boutLost: v.mix([v.note(n[0], 'marimba', 0.4) { at: n[1] } for n in [['G4', 0], ['E4', 0.18], ['C4', 0.36]]]) { level: -4 },
}
