local v = import 'voices.libsonnet';

{
  // A fair in the evening: a barrel organ's tune over the murmur of the crowd
  fair: v.steady(v.mix([
    v.melody('C5 E5 G5 E5 F5 A5 G5 - E5 G5 C6 G5 F5 D5 C5 -', 'musicBox', 0.25) { gain: 0.4 },
    v.noise(9, 700, 0.5) { gain: 0.3, tremolo: [0.5, 0.4] },
  ]), 8) { level: -13 },
  // The pop of the gun and the slap of paint
  shot: v.mix([
    v.pop(320, 0.12),
    v.noise(0.25, [2600, 500], 1.2) { gain: 0.6 },
    v.thud(90, 0.2) { at: 0.1, gain: 0.7 },
  ]) { room: 0.2, level: -2 },
}
