local v = import 'voices.libsonnet';

{
  // The machine's motor and the clatter of its works
  hum: v.steady(v.mix([
    v.tone(5, 62, [1, 0.6, 0.4, 0.25, 0.1], [3, 0.02]) { drive: 1.5, lowpass: 700, tremolo: [3.3, 0.35] },
    v.noise(5, 420, 0.8, 'band') { gain: 0.25, tremolo: [6.6, 0.6] },
    v.knock(640, 0.05) { at: 0.4, gain: 0.25 },
    v.knock(560, 0.05) { at: 1.7, gain: 0.2 },
    v.knock(640, 0.05) { at: 2.9, gain: 0.25 },
  ]), 4) { level: -10 },
  // The lid slams, the works bang and the bottles pop out
  bang: v.mix([
    v.thud(80, 0.4),
    v.knock(300, 0.12) { gain: 0.8 },
    v.crackle(0.5, 1800, [120, 10]) { gain: 0.5 },
    v.pop(900) { at: 0.35, gain: 0.5 },
    v.pop(1000) { at: 0.45, gain: 0.5 },
    v.pop(860) { at: 0.55, gain: 0.5 },
    v.pop(1100) { at: 0.65, gain: 0.5 },
  ]) { room: 0.2, level: -2 },
}
