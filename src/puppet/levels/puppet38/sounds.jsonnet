local v = import 'voices.libsonnet';

{
  // Birds outside the glass, and the hum of the greenhouse's fan
  birds: v.steady(v.mix([
    v.noise(9, 240, 0.6, 'low') { gain: 0.15 },
    v.tone(0.18, [2800, 3600], [1, 0.2]) { at: 0.5, gain: 0.14, decay: 0.15 },
    v.tone(0.18, [3000, 3800], [1, 0.2]) { at: 0.75, gain: 0.12, decay: 0.15 },
    v.tone(0.3, [2200, 2900, 2400], [1, 0.2]) { at: 3.2, gain: 0.12, decay: 0.2 },
    v.tone(0.18, [2800, 3600], [1, 0.2]) { at: 6.1, gain: 0.12, decay: 0.15 },
    v.tone(0.18, [3100, 3900], [1, 0.2]) { at: 6.35, gain: 0.1, decay: 0.15 },
  ]), 8) { level: -14 },
  // The lid creaks up and the flower springs out
  creak: v.mix([
    v.squeak(420, 0.5) { gain: 0.6 },
    v.boing(160, 0.6) { at: 0.12 },
    v.rustle(0.4, 2600) { at: 0.15, gain: 0.6 },
  ]) { level: -4 },
  chomp: v.mix([
    v.knock(200, 0.12),
    v.thud(90, 0.3) { gain: 0.6 },
    v.knock(180, 0.12) { at: 0.3 },
    v.knock(170, 0.12) { at: 0.6 },
    v.syllable('o', [220, 160, 120], 0.5) { at: 0.05, gain: 0.5 },
  ]) { room: 0.2, level: -3 },
}
