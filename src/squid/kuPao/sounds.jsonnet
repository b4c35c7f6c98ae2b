local v = import 'voices.libsonnet';

// A bouncy march for the run in the sky, a skipping dance for the finish, and the course's own clatter.
{
  bgm: v.music('F C Dm Bb | F C Bb C',
               'A4 C5 F5 C5 | G4 C5 E5:2 | F4 A4 D5 A4 | Bb4 D5 F5:2 | A4 C5 F5 A5 | G5 E5 C5:2 | D5 F5 Bb5 A5 | G5 E5 F5:2',
               lead='xylophone',
               backing='pizzicato',
               pad='warmPad',
               tempo=118,
               beats=4) { level: -10 },
  dance: v.music('C Am F G', 'E5 G5 C6 G5 | A5 E5 C5 E5 | F5 A5 C6 A5 | G5 B5 D6:2', lead='glockenspiel', backing='pizzicato', pad='strings', tempo=136, beats=4) { level: -6 },
  // Little plastic feet on a plastic deck, looped while the runner runs.
  steps: v.steady(v.mix([
    v.knock(560, 0.04) { gain: 0.7, repeat: { count: 5, every: 0.32 } },
    v.knock(470, 0.04) { at: 0.16, gain: 0.55, repeat: { count: 5, every: 0.32 } },
    v.rustle(0.05, 2600) { gain: 0.25, repeat: { count: 5, every: 0.32 } },
    v.rustle(0.05, 2300) { at: 0.16, gain: 0.2, repeat: { count: 5, every: 0.32 } },
  ]), 0.64) { level: -12 },
  // A wind-up toy's wail as it tumbles: a whistle sliding down.
  scream: v.mix([
    v.tone(0.9, [1250, 1100, 420], [1, 0.3, 0.08], [9, 0.02]) { envelope: [0, 1, 0.9, 0.6, 0] },
    v.whoosh(0.7, [900, 1600, 300]) { gain: 0.4 },
  ]) { level: -6 },
  // Landing on the rocks below.
  ground: v.mix([v.thud(90, 0.3), v.knock(210, 0.12) { gain: 0.7 }, v.crackle(0.25, 1800, [260, 30]) { at: 0.02, gain: 0.5 }]) { level: -3 },
  // The ramp's spring.
  jump: v.mix([v.boing(210, 0.45), v.whoosh(0.5, [400, 1400, 700]) { at: 0.05, gain: 0.5 }]) { level: -6 },
  // The cog's rolling hum and the rattle of its teeth.
  wheel: v.steady(v.mix([v.tone(2.4, [92, 96, 92], [1, 0.5, 0.3, 0.2], [3, 0.015]) { gain: 0.6 }, v.noise(2.4, [500, 520, 500], 1.2) { gain: 0.25 }]), 1) { level: -12 },
  wheelRattle: v.steady(v.mix([v.click(1700, 0.02) { gain: 0.5, repeat: { count: 30, every: 0.0833 } }]), 1) { level: -16 },
  // The mallet striking the deck.
  bang: v.mix([v.thud(110, 0.25), v.knock(330, 0.1) { gain: 0.8 }, v.click(2600, 0.03) { gain: 0.4 }]) { level: -4 },
  // The clock's last seconds.
  tick: v.mix([v.click(3200, 0.02), v.knock(1200, 0.05) { gain: 0.5 }]) { level: -8 },
}
