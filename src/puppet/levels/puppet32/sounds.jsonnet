local v = import 'voices.libsonnet';

{
  // The boot on the ball: a leathery thump with a slap on top
  kick: v.mix([v.thud(110, 0.16), v.knock(520, 0.05) { gain: 0.6 }, v.noise(0.08, 2400, 1.2) { gain: 0.3 }]) { level: -3 },
  // The ball on the keeper, and the crowd's roar
  thump: v.mix([v.thud(80, 0.25), v.knock(300, 0.1) { gain: 0.5 }, v.applause(1.8) { at: 0.1, gain: 0.5 }]) { level: -3 },
  crowd: v.steady(v.mix([
    v.noise(10, [500, 700, 450], 0.5) { tremolo: [0.25, 0.35] },
    v.noise(10, 1800, 0.8) { gain: 0.3, tremolo: [0.6, 0.3] },
  ]), 8) { level: -16 },
}
