local v = import 'voices.libsonnet';

// A bouncy march on a toy band, which keeps the beat of the heaves.
local beat = 0.22;
local tune = 'C5 E5 G5 E5 | F5 A5 G5:2 | E5 G5 C6 G5 | F5 D5 C5:2';

{
  song: v.mix([
    v.melody(tune, 'musicBox', beat),
    v.melody('C3 G3 C3 G3 | F2 C3 G2 D3 | C3 G3 A2 E3 | F2 G2 C3:2', 'pizzicato', beat) { gain: 0.7 },
    v.thud(110) { gain: 0.3, repeat: { count: 16, every: beat * 2 } },
  ]) { room: 0.15, level: -6 },
  // A rope creaking as it is hauled, with the team's grunt on each heave.
  heave: v.mix([
    v.rustle(0.3, 900) { gain: 0.5, repeat: { count: 2, every: 0.62 } },
    v.tone(0.18, [190, 150], [1, 0.3], [6, 0.02]) { at: 0.05, gain: 0.5, repeat: { count: 2, every: 0.62 } },
    v.click(700, 0.03) { at: 0.2, gain: 0.3, repeat: { count: 4, every: 0.31 } },
  ]) { level: -10 },
  // A long falling "whoa".
  scream: v.mix([
    v.syllable('o', [560, 600, 240], 1.1),
    v.whoosh(0.9) { at: 0.2, gain: 0.4 },
  ]) { room: 0.25, level: -4 },
  splash: v.mix([
    v.noise(0.5, [3000, 400], 1.4) { decay: 0.35 },
    v.bubbles(0.6, 420, 30) { at: 0.08, gain: 0.6 },
    v.thud(90) { gain: 0.6 },
  ]) { room: 0.2, level: -3 },
} + v.variants('/squid_assetbundle/TQ/Sound/rope_tap', 4, v.mix([
  // A tap on the rope: a taut twang, in four takes that differ a little in pitch.
  v.boing(165, 0.3) { gain: 0.8 },
  v.knock(320, 0.06) { gain: 0.5 },
]) { level: -9 })
