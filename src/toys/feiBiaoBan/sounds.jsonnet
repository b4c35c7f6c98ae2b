local v = import 'voices.libsonnet';

{
  // The flick of the wrist and the dart cutting the air.
  throw: v.mix([
    v.whoosh(0.26, [420, 2400, 800]) { gain: 0.9 },
    v.noise(0.025, 5600, 1.2) { decay: 0.02, gain: 0.2 },
  ]) { level: -8 },
  // The point going into packed fibre: a dull knock, a fibrous crunch and the dart quivering on.
  thud: v.mix([
    v.thud(150, 0.12) { gain: 0.8 },
    v.knock(320, 0.06) { gain: 0.6 },
    v.crackle(0.05, 3200, [600, 200]) { gain: 0.35 },
    v.tone(0.35, 118, [1, 0.4, 0.2]) { tremolo: [24, 0.9], decay: 0.28, gain: 0.22, at: 0.01 },
  ]) { level: -5 },
  // A small crowd delighted with a bull's-eye, and a bright flourish over it.
  applause: v.mix([
    v.applause(2.2),
    v.melody('G5 C6 E6 G6', 'celesta', 0.07, 64) { gain: 0.35 },
  ]) { level: -7 },
}
