local v = import 'voices.libsonnet';

{
  // The match's head scraped along the grit, then the flare catching with a soft whump.
  strike: v.mix([
    v.noise(0.11, [2600, 4200], 0.8) { envelope: [0, 1, 0.7, 0], gain: 0.8 },
    v.crackle(0.16, 2800, [260, 80]) { gain: 0.5 },
    v.whoosh(0.55, [260, 1300, 420]) { at: 0.07, gain: 0.9 },
    v.thud(110, 0.18) { at: 0.08, gain: 0.35 },
  ]) { level: -4 },
  // A burning match: a small, uneven hiss with a tick of crackle now and then.
  matchBurn: v.steady(v.mix([
    v.noise(4, 1100, 0.7) { tremolo: [3, 0.25], gain: 0.6 },
    v.crackle(4, 2600, [14, 26]) { gain: 0.45 },
  ]) { lowpass: 6000 }, 3) { level: -14 },
  // The lamp's flame: a low, soft, steady breath.
  lampBurn: v.steady(v.mix([
    v.noise(5, 320, 0.6),
    v.noise(5, 900, 1.2) { tremolo: [1.3, 0.2], gain: 0.35 },
    v.crackle(5, 2000, [3, 6]) { gain: 0.12 },
  ]) { lowpass: 2500 }, 4) { level: -13 },
}
