local v = import 'voices.libsonnet';

{
  hum: v.steady(v.mix([
    v.tone(4, 120, [1, 0.5, 0.45, 0.2, 0.2]) { tremolo: [6, 0.3] },
    v.crackle(4, 3400, [40, 110, 25, 90]) { gain: 0.7 },
  ]), 3) { level: -10 },
  fire: v.steady(v.mix([v.noise(5, 420, 0.7, 'low') { gain: 0.8 }, v.crackle(5, 2200, [20, 45, 15, 60]) { gain: 0.5 }]), 4) { level: -9 },
  roar: v.steady(v.noise(5, [260, 320, 240], 1.2) { tremolo: [1.3, 0.3] }, 4) { level: -13 },
  zap: v.mix([
    v.tone(0.45, [1000, 150, 90], [1 / n for n in std.range(1, 12)], [60, 0.3]) { decay: 0.6, drive: 3, lowpass: 5200 },
    v.crackle(0.6, 3000, [500, 40]),
    v.thud(90, 0.3),
  ]) { room: 0.2, level: -3 },
}
