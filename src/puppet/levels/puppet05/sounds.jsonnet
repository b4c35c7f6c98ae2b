local v = import 'voices.libsonnet';

{
  engine: v.steady(v.tone(3, 110, [1, 0.9, 0.6, 0.5, 0.3, 0.25, 0.1], [1, 0.03]) { tremolo: [27, 0.55], lowpass: 1600 }, 2) { level: -9 },
  rattle: v.steady(v.mix([v.noise(3, 450, 0.6), v.grains(3, 40, 900, 0.8, 0.03) { gain: 0.7 }]), 2) { level: -12 },
  crash: v.mix([v.thud(70, 0.5), v.drum('crash', 80) { gain: 0.35 }, v.knock(260) { repeat: { count: 6, every: [0.05, 0.14], gain: [1, 0.3], vary: 0.3 } }, v.boing(150, 0.6) { at: 0.2, gain: 0.4 }]) { room: 0.2, level: 2 },
}
