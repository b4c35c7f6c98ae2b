local v = import 'voices.libsonnet';

{
  // Two balls of fluff bump: a soft, muffled thump with a little spring in it.
  boop: v.mix([
    v.thud(200, 0.14) { lowpass: 1400 },
    v.boing(320, 0.2) { gain: 0.22, lowpass: 2200 },
    v.noise(0.08, 900, 0.7, 'low') { decay: 0.06, gain: 0.25 },
  ]) { level: -5 },
  // Fluff brushing along: a soft, breathy rustle.
  fluff: v.rustle(0.4, 1600) { lowpass: 2600, level: -9 },
  // A fingertip sinks into the fuzz.
  pat: v.mix([v.thud(260, 0.07) { lowpass: 1200 }, v.noise(0.05, 1200, 0.8) { decay: 0.04, gain: 0.3 }]) { level: -8 },
}
