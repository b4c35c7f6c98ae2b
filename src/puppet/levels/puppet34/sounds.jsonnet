local v = import 'voices.libsonnet';

{
  // The press's motor and pump, and the die coming down on the anvil: a heavy clank with a hiss
  hum: v.steady(v.mix([
    v.tone(6, 55, [1, 0.5, 0.3, 0.2]) { tremolo: [1.25, 0.3], gain: 0.5 },
    v.noise(6, 500, 1) { gain: 0.25, tremolo: [1.25, 0.6] },
  ]), 4.8) { level: -14 },
  thump: v.mix([
    v.thud(70, 0.35),
    v.knock(520, 0.18) { gain: 0.7 },
    v.modes(1100, [[1, 1, 0.4], [2.7, 0.5, 0.25], [5.1, 0.3, 0.15]]) { gain: 0.25 },
    v.noise(0.4, 3000, 1) { at: 0.05, envelope: [0, 1, 0.3, 0], gain: 0.25 },
  ]) { level: -5 },
}
