local v = import 'voices.libsonnet';

// A tooth comes out with a squeaky pop and a little bright note.
local pull(take) = v.mix([
  v.squeak(900 + 80 * take, 0.12) { gain: 0.5 },
  v.pop(520 + 50 * take, 0.09) { at: 0.08 },
  v.note(['E6', 'G6', 'A6', 'C7'][take % 4], 'kalimba', 0.2) { at: 0.1, gain: 0.35 },
]);

{
  music: v.music('C Am7 Dm7 G7 C Em7 F G', lead='marimba', backing='harp', tempo=92, seed=5) { level: -8 },
  // The jaws clap shut: a hollow knock and a thud.
  bite: v.mix([v.whoosh(0.18, [500, 1600, 300]) { gain: 0.5 }, v.knock(180, 0.2) { at: 0.2 }, v.thud(90, 0.3) { at: 0.2 }]),
  // Glass gives way across the screen.
  crack: v.mix([v.crackle(0.5, 4200, [300, 40]), v.click(3200) { at: 0.02, gain: 0.6 }, v.chime(2600, 0.4) { at: 0.05, gain: 0.25 }]) { level: -5 },
  hiccup: v.mix([v.syllable('i', [420, 620, 380], 0.16), v.pop(300, 0.08) { at: 0.02, gain: 0.5 }]),
  buzz: v.steady(v.tone(2.4, 220, [1, 0.6, 0.4, 0.3, 0.2], vibrato=[24, 0.02]) { tremolo: [24, 0.3], lowpass: 4000 }, 1.2) { level: -5 },
  sting: v.mix([v.squeak(1600, 0.08), v.click(2200) { at: 0.04 }]) { level: -6 },
  sneeze: v.mix([v.syllable('a', [300, 420, 460], 0.4), v.noise(0.45, 2400, 0.8) { at: 0.38, envelope: [0, 1, 0.6, 0.2, 0], lowpass: 7000 }, v.syllable('u', [460, 300, 220], 0.2) { at: 0.4, gain: 0.6 }]) { level: -4 },
  fireworks: v.mix([
    v.mix([v.whoosh(0.3, [300, 2400, 1800]) { gain: 0.4 }, v.pop(200 + 60 * i, 0.2) { at: 0.3 }, v.crackle(0.5, 3600, [400, 20]) { at: 0.32, gain: 0.5 }]) { at: 0.5 * i }
    for i in std.range(0, 7)
  ]) { level: -8 },
}
+ v.variants('pull', 4, pull, spread=0.04)
