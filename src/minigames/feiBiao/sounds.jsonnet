local v = import 'voices.libsonnet';

// The flick of the wrist and the dart cutting the air.
local throw(take) = v.mix([
  v.whoosh(0.22, [500 + 60 * take, 2600, 900]) { gain: 0.9 },
  v.noise(0.03, 5200, 1.2) { decay: 0.02, gain: 0.25 },
]);

// A balloon: the crack of the rubber, a low thump of air and the scraps flapping away.
local pop(take) = v.mix([
  v.noise(0.012, 5000 + 500 * take, 0.6) { decay: 0.01, gain: 0.9 },
  v.noise(0.16, [3200, 700], 0.7, 'low') { decay: 0.09, gain: 0.8 },
  v.thud(95 + 12 * take, 0.16) { gain: 0.7 },
  v.rustle(0.14, 2600) { at: 0.04, gain: 0.18 },
]) { room: 0.12, roomSize: 0.4 };

// The point going into cork: a dull knock and the dart quivering.
local stick(take) = v.mix([
  v.knock(240 + 30 * take, 0.07),
  v.click(1800, 0.02) { gain: 0.4 },
  v.tone(0.25, 130 + 8 * take, [1, 0.3]) { tremolo: [28, 0.8], decay: 0.2, gain: 0.2, at: 0.01 },
]);

{
  // Air squeaking into fresh balloons.
  refill: v.mix([
    v.squeak(700, 0.35) { gain: 0.5 },
    v.noise(0.5, [500, 1600], 1.5) { envelope: [0, 0.6, 1, 0.3, 0], gain: 0.4 },
    v.melody('C6 E6 G6', 'celesta', 0.08, 70) { at: 0.3, gain: 0.5 },
  ]),
}
+ v.variants('throw', 3, throw, spread=0.06)
+ v.variants('pop', 4, pop, spread=0.08)
+ v.variants('stick', 3, stick, spread=0.05)
