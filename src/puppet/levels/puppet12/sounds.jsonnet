local v = import 'voices.libsonnet';

{
  // The blast: a deep boom, a crack and falling grit
  bang: v.mix([
    v.thud(50, 0.9),
    v.drum('crash', 70) { gain: 0.3 },
    v.noise(1.4, [2400, 180], 0.6) { envelope: [0, 1, 0.4, 0.15, 0], gain: 0.8 },
    v.crackle(0.8, 2600, [400, 20]) { at: 0.15, gain: 0.4 },
  ]) { room: 0.35, level: -1 },
  boom: v.mix([v.noise(0.6, [900, 200], 0.8) { envelope: [0, 1, 0.3, 0], gain: 0.4 }]) { level: -10 },
}
