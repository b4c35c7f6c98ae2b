local v = import 'voices.libsonnet';

// Three bouncy songs of 32 s, each a round of four chords at 120 beats a minute with a kit under it. The song player
// plays them at the pitch of the dancer on stage, from a slow bear to a quick cat.
local beat = 0.5, loopSeconds = 32;
local kit(pattern, gain=1) = v.mix([
  v.drum('kick', 96) { repeat: { count: loopSeconds / beat / 2, every: 2 * beat } },
  v.drum(pattern, 80) { at: beat, gain: 0.8, repeat: { count: loopSeconds / beat / 2, every: 2 * beat } },
  v.drum('hat', 60) { gain: 0.35, repeat: { count: 2 * loopSeconds / beat, every: beat / 2 } },
]) { gain: gain };
local song(chords, tune, lead, backing, pattern) = v.mix([
  v.music(chords, tune, lead=lead, backing=backing, pad='strings', tempo=60 / beat),
  kit(pattern, 0.55),
]) { loop: loopSeconds, level: -6 };

{
  song1: song('C F G C', 'C5 E5 G5 E5 | F5 A5 C6 A5 | G5 F5 E5 D5 | C5:2 G4:2', 'xylophone', 'pizzicato', 'clap'),
  song2: song('G C D G', 'D5 G5 B5:2 | E5 G5 C6:2 | D5 F#5 A5 F#5 | G5:3 -', 'marimba', 'banjo', 'snare'),
  song3: song('F Dm Bb C', 'A5 C6 A5 F5 | D5 F5 A5:2 | Bb5 A5 G5 F5 | E5 G5 C6:2', 'steelDrum', 'pizzicato', 'tambourine'),
}
