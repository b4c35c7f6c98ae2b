local v = import 'voices.libsonnet';

{
  storm: v.steady(v.mix([
    v.noise(8, [300, 220, 340], 0.6, 'low') { tremolo: [0.4, 0.35] },
    v.noise(8, 2600, 0.8) { gain: 0.25 },
    v.thud(55, 1.6) { at: 2.5, gain: 0.5 },
    v.crackle(8, 3800, [4, 30, 2, 40, 3]) { gain: 0.35 },
  ]), 6) { level: -10 },
  zap: v.mix([
    v.tone(0.5, [1200, 160, 80], [1 / n for n in std.range(1, 12)], [70, 0.35]) { decay: 0.6, drive: 3, lowpass: 6000 },
    v.crackle(0.7, 3400, [600, 40]),
    v.thud(70, 0.5),
  ]) { room: 0.3, level: -3 },
}
