local v = import 'voices.libsonnet';

{
  // The generator's hum, the crackle of the current through the puppet, and the bang it ends in
  hum: v.steady(v.mix([
    v.tone(6, 100, [1, 0.5, 0.35, 0.25, 0.15]) { gain: 0.4 },
    v.noise(6, 2600, 2) { gain: 0.08, tremolo: [6, 0.6] },
  ]), 4) { level: -16 },
  zap: v.steady(v.mix([
    v.tone(4, 120, [1, 0.8, 0.7, 0.6, 0.5, 0.4]) { tremolo: [30, 0.6], gain: 0.5 },
    v.crackle(4, 4200, [90, 30, 140, 60]) { gain: 0.7 },
    v.noise(4, 3000, 1.5) { gain: 0.25, tremolo: [17, 0.8] },
  ]), 3) { level: -6 },
  bang: v.mix([
    v.thud(55, 0.9),
    v.noise(1.2, [3600, 200], 0.6) { envelope: [0, 1, 0.35, 0.12, 0], gain: 0.9 },
    v.crackle(0.7, 4200, [600, 20]) { gain: 0.5 },
  ]) { room: 0.35, level: -2 },
}
