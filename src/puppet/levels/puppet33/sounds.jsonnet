local v = import 'voices.libsonnet';

{
  // The bees: a hum that wavers, and the swarm's higher, angrier drone
  hum: v.steady(v.mix([
    v.tone(6, 220, [1, 0.6, 0.4, 0.3, 0.2], [5, 0.3]) { tremolo: [7, 0.25], gain: 0.5 },
    v.noise(6, 900, 3) { gain: 0.2, tremolo: [3, 0.5] },
  ]), 5) { level: -12 },
  swarm: v.steady(v.mix([
    v.tone(6, 262, [1, 0.7, 0.5, 0.35], [9, 0.6]) { tremolo: [11, 0.35], gain: 0.45 },
    v.tone(6, 311, [1, 0.5, 0.3], [7, 0.5]) { tremolo: [9, 0.3], gain: 0.35 },
    v.noise(6, 1400, 2) { gain: 0.25, tremolo: [5, 0.5] },
  ]), 5) { level: -10 },
  // A knock on the hive, hollow and waxy; and the little jab of a sting
  thunk: v.mix([v.thud(140, 0.2), v.knock(260, 0.12) { gain: 0.6 }, v.noise(0.3, 900, 2) { gain: 0.3 }]) { level: -4 },
  sting: v.mix([v.squeak(1500, 0.08), v.pop(900, 0.05) { gain: 0.5 }]) { level: -10 },
}
