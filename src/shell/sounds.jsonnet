local v = import 'voices.libsonnet';

local rocket(at, pan) = v.mix([
  v.thud(110, 0.35),
  v.crackle(0.8, 3600, [160, 12]) { at: 0.08, gain: 0.55, decay: 1.2 },
]) { at: at, pan: pan, seed: 1 + std.floor(at * 10) };

{
  music: v.music(
    'Fmaj7 Am7 Dm7 Cadd9 Fmaj7 Em7 Dm7 Gsus2',
    |||
      A5 C6 E6:2 | C6:1.5 G5:0.5 E5:2 | F5 A5 D6 C6 | G5:3 - |
      A5 C6 F6 E6 | B5:1.5 G5:0.5 E5:2 | F5 E5 D5 A5 | G5:3 - |
      - E6 C6 A5 | G5 A5 C6:2 | - D6 A5 F5 | E5 G5 D6:2 |
      C6:1.5 A5:0.5 F5:2 | G5 B5 D6:2 | C6 A5 F5 E5 | D5:3 -
    |||,
    lead='kalimba',
    tempo=68,
  ),
  button: v.mix([v.pop(560, 0.07), v.note('A5', 'marimba', 0.08) { gain: 0.45 }]) { length: 0.25, decay: 0.35, level: -3 },
  gameButton: v.mix([v.click(1700), v.knock(640, 0.08) { gain: 0.7 }]) { level: -3 },
  barFull: v.mix([
    v.melody('C5 E5 G5 C6 E6 G6:4', 'celesta', 0.06),
    v.whoosh(0.5, [600, 3000, 5000]) { gain: 0.2 },
  ]) { room: 0.25, length: 1.3, envelope: [1, 1, 0.7, 0] },
  placeUp: v.melody('G5 D6:2', 'marimba', 0.07) { room: 0.12, length: 0.45, envelope: [1, 1, 0], level: -2 },
  fanfare: v.mix([
    v.melody('G4 C5 E5 G5:2 E5 G5+C6+E6:6', 'vibraphone', 0.11),
    v.melody('-:6 C3+G3+E4+C5:8', 'harp', 0.11) { gain: 0.6 },
  ]) { room: 0.25, length: 2.2, envelope: [1, 1, 0.8, 0] },
  fireworks: v.mix([rocket(0.05, -0.5), rocket(0.5, 0.5), rocket(1.05, -0.3), rocket(1.55, 0.4)]) { room: 0.25, roomSize: 0.9, stereo: true, level: -6 },
  applause: v.applause(3),
  applauseShort: v.applause(1.3),
  ohNo: v.mix([v.syllable('o', [400, 430, 410], 0.2), v.syllable('o', [370, 330, 230], 0.55) { at: 0.25 }]) { room: 0.1 },
  countdown: v.mix([v.note('A5', 'vibraphone', 0.15), v.knock(880, 0.06) { gain: 0.6 }]) { length: 0.4, decay: 0.6 },
  woodBreak: v.mix([
    v.crackle(0.16, 1700, [500, 60]),
    v.knock(250),
    v.knock(520, 0.1) { at: 0.1, gain: 0.55 },
    v.knock(690, 0.08) { at: 0.19, gain: 0.3 },
  ]),
}
