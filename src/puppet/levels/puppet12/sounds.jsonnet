local v = import 'voices.libsonnet';

{
  // The blast: a deep boom, a crack and falling grit
  bang: v.mix([
    v.thud(50, 0.9),
    v.drum('crash', 70) { gain: 0.3 },
    v.noise(1.4, [2400, 180], 0.6) { envelope: [0, 1, 0.4, 0.15, 0], gain: 0.8 },
    v.crackle(0.8, 2600, [400, 20]) { at: 0.15, gain: 0.4 },
  ]) { room: 0.35, level: -1 },
  // Wind in the trees round the yard, a woodpecker and birds
  yard: v.steady(v.mix([
    v.noise(10, 700, 0.6) { tremolo: [0.3, 0.5] },
    v.effect('birds', 2) { at: 2, gain: 0.25 },
    v.knock(1300, 0.04) { at: 6, repeat: { count: 9, every: 0.07, gain: [1, 0.5] }, gain: 0.15 },
  ]), 8) { level: -14 },
  // A sprung board that slams shut
  twang: v.mix([v.boing(140, 0.6), v.knock(380, 0.12) { gain: 0.7 }, v.thud(90, 0.15) { gain: 0.6 }]) { level: -6 },
  boom: v.mix([v.noise(0.6, [900, 200], 0.8) { envelope: [0, 1, 0.3, 0], gain: 0.4 }]) { level: -10 },
}
