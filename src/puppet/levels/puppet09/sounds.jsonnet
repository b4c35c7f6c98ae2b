local v = import 'voices.libsonnet';

{
  // The saucer's hum, which wavers, over crickets
  hum: v.steady(v.mix([
    v.tone(10, [[0, 96], [0.5, 100], [1, 96]], [1, 0.6, 0.5, 0.2, 0.15], [0.4, 0.02]) { tremolo: [5, 0.3] },
    v.tone(10, 388, [1, 0.3], [0.3, 0.03]) { tremolo: [0.5, 0.6], gain: 0.15 },
    v.grains(10, 26, 4200, 0.2, 0.02, true) { tremolo: [13, 0.9], gain: 0.12 },
  ]), 8) { level: -8 },
}
