local v = import 'voices.libsonnet';

{
  // A breeze high over the town, with the street far below
  breeze: v.steady(v.mix([
    v.noise(10, 520, 0.5) { tremolo: [0.25, 0.6] },
    v.noise(10, 1800, 1) { tremolo: [0.4, 0.7], gain: 0.2 },
    v.effect('birds', 1.5) { at: 4, gain: 0.12 },
  ]), 8) { level: -13 },
  tear: v.mix([v.noise(0.45, [3000, 900], 1.4) { envelope: [0, 1, 0.6, 0.2, 0] }, v.crackle(0.3, 4000, [400, 50]) { gain: 0.6 }, v.whoosh(0.6) { at: 0.1, gain: 0.5 }]) { level: -3 },
}
