local v = import 'voices.libsonnet';

// A soft sponge set down on china: a muffled thump with a little give in it.
local bread = v.mix([
  v.thud(150, 0.2) { gain: 0.9 },
  v.noise(0.12, [900, 300], 0.8, 'low') { envelope: [0, 1, 0.3, 0], gain: 0.35 },
  v.knock(620, 0.06) { at: 0.01, gain: 0.25 },
]) { level: -6 };
// Cream squeezed from a bag: a breathy, wet push that slows as it stops.
local cream = v.mix([
  v.noise(0.32, [500, 1300, 420], 1.8) { envelope: [0, 0.7, 1, 0.6, 0], gain: 0.8 },
  v.squeak(380, 0.22) { gain: 0.18, at: 0.05 },
  v.bubbles(0.25, 500, 30) { gain: 0.25, at: 0.08 },
]) { lowpass: 4000, level: -9 };
// Fruit dropped on the cream: a small juicy plip.
local fruit = v.mix([
  v.pop(820, 0.08),
  v.noise(0.05, 2200, 1.5) { gain: 0.3 },
]) { level: -8 };
// Chocolate pushed into the cream: a crisp little snap.
local chocolate = v.mix([
  v.click(3000, 0.02),
  v.knock(1300, 0.06) { gain: 0.6 },
  v.noise(0.08, 600, 1) { at: 0.01, gain: 0.3 },
]) { level: -8 };

v.variants('bread', 3, bread)
+ v.variants('cream', 3, cream)
+ v.variants('fruit', 4, fruit, 0.14)
+ v.variants('chocolate', 3, chocolate)
+ {
  // The dessert lands on its plate: a bright service bell and a short happy run.
  serve: v.mix([
    v.chime(1760, 1.4) { gain: 0.8 },
    v.chime(2637, 0.9) { gain: 0.3 },
    v.melody('C6 E6 G6 C7:3', 'glockenspiel', 0.07, 80) { at: 0.1, gain: 0.55 },
    v.knock(900, 0.05) { gain: 0.3 },
  ]) { room: 0.25, level: -5 },
  // The stand swept clear.
  clear: v.mix([
    v.whoosh(0.4, [1600, 700, 300]),
    v.rustle(0.25, 2600) { at: 0.05, gain: 0.3 },
  ]) { level: -9 },
  // While the hand shows how: a little music-box tune, fifteen seconds long.
  intro: v.mix([
    v.melody(|||
      C6 E6 G6 E6 F6 A6 G6:2 E6 D6 E6 F6 E6 D6 C6:2 -
      C6 E6 G6 E6 F6 A6 C7:2 B6 A6 G6 F6 E6 D6 C6:3 -:2
      E6 G6 C7 G6 A6 F6 G6:2 E6 F6 D6 E6 C6 D6 C6:4
    |||, 'musicBox', 0.26, 72),
    v.melody('C4:8 A3:8 F3:8 G3:8 C4:8 A3:8 F3:8 G3:8 C4:8', 'harp', 0.2, 52),
  ]) { room: 0.3, length: 15, envelope: [[0, 1], [0.9, 1], [1, 0]], level: -12 },
}
