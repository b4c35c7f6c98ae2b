local v = import 'voices.libsonnet';

{
  market: v.steady(v.mix([
    v.noise(8, [700, 560, 800], 0.6) { gain: 0.25, tremolo: [0.5, 0.3] },
    v.melody('A6 C7 A6', 'whistle', 0.08) { at: 2.2, gain: 0.12 },
    v.crackle(8, 2600, [2, 5, 1, 4]) { gain: 0.12 },
  ]), 7) { level: -14 },
  thump: v.mix([
    v.thud(80, 0.35),
    v.knock(240, 0.12) { gain: 0.6 },
    v.crackle(0.25, 3200, [60, 10]) { gain: 0.4 },
  ]) { room: 0.15, level: -3 },
}
