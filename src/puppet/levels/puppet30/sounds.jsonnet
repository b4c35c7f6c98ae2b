local v = import 'voices.libsonnet';

{
  // The lines' hum, with the city far below
  hum: v.steady(v.mix([
    v.tone(6, 100, [1, 0.5, 0.3, 0.2], [0, 0]) { gain: 0.35, tremolo: [0.3, 0.2] },
    v.noise(6, 500, 0.5) { gain: 0.4, tremolo: [0.2, 0.3] },
  ]), 4) { level: -14 },
  // A crack and a fizz
  zap: v.mix([
    v.crackle(0.7, 4000, [400, 40]),
    v.noise(0.5, [6000, 1500], 1) { gain: 0.6 },
    v.thud(80, 0.3) { gain: 0.7 },
  ]) { room: 0.2, level: -2 },
}
