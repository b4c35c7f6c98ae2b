local v = import 'voices.libsonnet';

// A tense little march for plucked strings and a soft drum, which loops.
local beat = 0.2;

{
  bgm: v.mix([
    v.melody('E4 G4 A4 G4 | E4 D4 E4:2 | E4 G4 B4 A4 | G4 E4 D4:2 | C4 E4 G4 E4 | D4 F4 A4:2 | B3 D4 G4 D4 | E4:4', 'pizzicato', beat),
    v.melody('A2:2 E3:2 | A2:2 E3:2 | E2:2 B2:2 | E2:2 B2:2 | F2:2 C3:2 | D2:2 A2:2 | G2:2 D3:2 | E2:4', 'harp', beat) { gain: 0.6 },
    v.thud(90) { gain: 0.35, repeat: { count: 32, every: beat * 2 } },
    v.click(5200, 0.02) { at: beat, gain: 0.15, repeat: { count: 32, every: beat * 2 } },
  ]) { room: 0.2, level: -9, loop: 32 * beat * 2 },
  // The dance of the win: a bouncy tune over a thumping beat.
  dance: v.mix([
    v.melody('C5 C5 G4 C5 | E5 D5 C5:2 | A4 C5 E5 C5 | D5 B4 G4:2 | C5 C5 G4 C5 | E5 G5 E5:2 | F5 E5 D5 B4 | C5:4', 'musicBox', 0.17),
    v.melody('C3 C3 G2 G2 | A2 A2 E2 E2 | F2 F2 C3 C3 | G2 G2 G2 G2 | C3 C3 G2 G2 | A2 A2 E2 E2 | F2 F2 G2 G2 | C3:4', 'pizzicato', 0.17) { gain: 0.7 },
    v.drum('kick') { repeat: { count: 32, every: 0.34 } },
    v.drum('clap', 80) { at: 0.17, repeat: { count: 32, every: 0.34 } },
  ]) { room: 0.15, level: -7, loop: 32 * 0.34 },
  // Glass giving way: a creak, then crackling lines that run through it.
  crack: v.mix([
    v.tone(0.5, [180, 120], [1, 0.4], [9, 0.03]) { gain: 0.35 },
    v.crackle(0.6, 3200, [60, 160]) { gain: 0.8 },
    v.crackle(0.4, 5200, [40, 120]) { at: 0.25, gain: 0.6 },
    v.click(3000, 0.02) { at: 0.05, gain: 0.6, repeat: { count: 4, every: 0.13 } },
  ]) { room: 0.2, level: -4 },
  // Glass bursting: a bright smash, then a rain of tinkling pieces.
  shatter: v.mix([
    v.noise(0.35, [6000, 2500], 0.8) { decay: 0.15, gain: 0.9 },
    v.crackle(0.5, 4800, [400, 60]) { gain: 0.9 },
    v.chime(2400, 0.5) { gain: 0.4 },
    v.chime(3300, 0.4) { at: 0.08, gain: 0.3 },
    v.chime(2800, 0.35) { at: 0.2, gain: 0.25 },
    v.chime(4100, 0.3) { at: 0.32, gain: 0.2 },
    v.click(6000, 0.02) { at: 0.15, gain: 0.35, repeat: { count: 8, every: 0.07 } },
  ]) { room: 0.3, level: -3 },
  // A long cry that falls away.
  scream: v.mix([
    v.syllable('a', [620, 680, 260], 1.6),
    v.whoosh(1.4, [500, 1400, 300]) { at: 0.2, gain: 0.4 },
  ]) { room: 0.35, level: -4 },
  // Landing far below.
  thud: v.mix([
    v.thud(70, 0.45) { gain: 1 },
    v.knock(160, 0.2) { gain: 0.5 },
    v.noise(0.3, [900, 200], 1) { decay: 0.2, gain: 0.4 },
  ]) { level: -2 },
} + v.variants('land', 4, v.mix([
  // Feet landing on glass that holds: a low clunk with a ring of glass in it.
  v.knock(220, 0.1) { gain: 0.6 },
  v.chime(1900, 0.45) { gain: 0.35 },
]) { level: -8 })
