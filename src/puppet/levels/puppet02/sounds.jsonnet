local v = import 'voices.libsonnet';

{
  hum: v.steady(v.mix([
    v.tone(4, 100, [1, 0.6, 0.5, 0.2, 0.25, 0.1, 0.12]) { tremolo: [3, 0.25] },
    v.crackle(4, 3200, [30, 90, 20, 120, 40]) { gain: 0.8 },
  ]), 3) { level: -9 },
  zap: v.mix([
    v.tone(0.45, [900, 140, 90], [1 / n for n in std.range(1, 12)], [55, 0.3]) { decay: 0.6, drive: 3, lowpass: 5000 },
    v.crackle(0.6, 3000, [500, 40]),
    v.thud(80, 0.35),
  ]) { room: 0.2, level: 2 },
}
