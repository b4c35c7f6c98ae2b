local v = import 'voices.libsonnet';

{
  // The fan's deep hum and the rush of its air
  hum: v.steady(v.mix([
    v.tone(6, 55, [1, 0.6, 0.3, 0.15], [2.7, 0.02]) { lowpass: 700, tremolo: [10.7, 0.3] },
    v.noise(6, 900, 0.5) { gain: 0.6, tremolo: [2.7, 0.2] },
  ]), 4) { level: -9 },
  // A stalled motor buzzing and crackling
  buzz: v.steady(v.mix([
    v.tone(3, 100, [1, 0.8, 0.6, 0.5, 0.4], [0, 0]) { drive: 3, gain: 0.5 },
    v.crackle(3, 3000, [60, 20]) { gain: 0.5 },
  ]), 2) { level: -8 },
  // The motor blows
  blast: v.mix([
    v.thud(55, 0.8),
    v.noise(1.2, [1800, 300], 0.8) { envelope: [0, 0.02, 1, 0.3, 0.3, 0], gain: 0.8 },
    v.knock(1300, 0.1) { at: 0.15, gain: 0.5 },
    v.knock(1100, 0.1) { at: 0.3, gain: 0.4 },
  ]) { room: 0.25, level: -1 },
}
