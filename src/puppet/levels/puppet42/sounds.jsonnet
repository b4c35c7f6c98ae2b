local v = import 'voices.libsonnet';

{
  // The crocodile's low rumble as it swims, and the birds and insects of the river bank
  growl: v.steady(v.mix([
    v.tone(7, [58, 52, 60], [1, 0.7, 0.4, 0.2], [4, 0.03]) { drive: 2, lowpass: 500, tremolo: [0.6, 0.7] },
    v.noise(7, 180, 0.7, 'low') { gain: 0.35, tremolo: [0.35, 0.8] },
  ]), 6) { level: -11 },
  jungle: v.steady(v.mix([
    v.noise(9, 5200, 3) { gain: 0.08, tremolo: [14, 0.6] },
    v.tone(0.25, [2400, 3000], [1, 0.2]) { at: 0.6, gain: 0.12, decay: 0.2 },
    v.tone(0.25, [2500, 3100], [1, 0.2]) { at: 0.9, gain: 0.1, decay: 0.2 },
    v.tone(0.4, [1700, 1300], [1, 0.3]) { at: 3.4, gain: 0.1, decay: 0.3 },
    v.tone(0.25, [2400, 3000], [1, 0.2]) { at: 5.7, gain: 0.1, decay: 0.2 },
    v.noise(9, 300, 0.5, 'low') { gain: 0.2, tremolo: [0.2, 0.5] },
  ]), 8) { level: -14 },
  // The jaws snap three times
  bite: v.mix([
    v.knock(260, 0.1),
    v.crackle(0.25, 1600, [90, 10]) { gain: 0.6 },
    v.knock(240, 0.1) { at: 0.26 },
    v.knock(220, 0.1) { at: 0.52 },
    v.thud(70, 0.35) { gain: 0.6 },
    v.noise(0.9, [900, 2600, 500], 0.8) { attack: 0.05, decay: 0.6, gain: 0.35 },
  ]) { room: 0.2, level: -2 },
  splash: v.mix([
    v.thud(110, 0.2) { gain: 0.5 },
    v.noise(0.7, [4200, 1600], 0.8) { attack: 0.02, decay: 0.8, gain: 0.7 },
    v.bubbles(0.5, 380, 30) { gain: 0.6 },
  ]) { level: -4 },
}
