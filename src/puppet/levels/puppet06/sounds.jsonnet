local v = import 'voices.libsonnet';

{
  roll: v.steady(v.noise(3, 170, 1.2, 'low') { tremolo: [7, 0.3] }, 2) { level: -2 },
  clack: v.knock(640, 0.12) { room: 0.25 },
  strike: v.mix([v.thud(95), v.knock(820, 0.1) { repeat: { count: 14, every: [0.02, 0.09], jitter: 0.7, gain: [1, 0.25], vary: 0.3 } }]) { room: 0.3, roomSize: 0.9 },
}
