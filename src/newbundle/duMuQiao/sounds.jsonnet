local v = import 'voices.libsonnet';

// A cheerful tiptoe over the lava that loops on its last bar.
local beat = 0.22;
local tune = 'E5 G5 A5 G5 | E5 D5 C5:2 | D5 E5 G5 E5 | D5:3 - | E5 G5 A5 C6 | B5 A5 G5:2 | A5 G5 E5 D5 | C5:3 -';

// A wooden creak as the walker sways, and a breath of alarm: one rises and one falls, for the two sides.
local wobble(glide) = v.mix([
  v.grains(0.34, [70, 30], 380, spread=0.6, ring=0.02, glide=glide) { gain: 0.8 },
  v.syllable('o', [420 * glide, 470, 420 / glide], 0.3) { at: 0.05, gain: 0.45 },
]) { level: -8 };

{
  // The tune over its chords, played through five times, so that it runs for over half a minute before it loops.
  music: v.music('C Am F G C Em F G', tune=tune, lead='marimba', backing='pizzicato', tempo=60 / beat) { level: -6 },
  wobbleLeft: wobble(1.2),
  wobbleRight: wobble(0.84),
  // Whoa-oh-oh, going down.
  scream: v.mix([
    v.syllable('o', [520, 640, 260], 0.9) { gain: 0.9 },
    v.whoosh(1.1, [900, 300, 120]) { at: 0.15, gain: 0.5 },
  ]) { level: -4 },
  // A deep plop, then the sizzle.
  splash: v.mix([
    v.thud(90, 0.35),
    v.bubbles(0.7, 260, 30) { at: 0.05, gain: 0.7 },
    v.noise(1.3, [5000, 2500], 0.8) { at: 0.12, envelope: [0, 1, 0.6, 0.3, 0], gain: 0.45, lowpass: 9000 },
    v.crackle(0.9, 3200, [120, 30]) { at: 0.2, gain: 0.4 },
  ]) { level: -4 },
}
