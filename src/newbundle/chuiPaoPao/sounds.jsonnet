local v = import 'voices.libsonnet';

{
  // A film that breaks: a faint tick, a puff of air and a bright ring that dies at once. Its pitch is drawn anew.
  pop: v.mix([
    v.click(5600, 0.01) { gain: 0.45 },
    v.noise(0.06, [5000, 2400, 1300], 1.3) { decay: 0.05, gain: 0.6 },
    v.pop(1250, 0.04) { at: 0.003, gain: 0.8 },
  ]) { level: -8 },
  // A new bubble leaves the film: a soft round blip that rises.
  birth: v.mix([
    v.tone(0.16, [520, 900], [1, 0.3]) { envelope: [0, 0.2, 1, 0.4, 0.3, 0], gain: 0.5 },
    v.noise(0.12, [900, 1800], 1.4) { envelope: [0, 1, 0.6, 0.2, 0], gain: 0.25 },
  ]) { level: -10 },
  // Breath across the ring.
  blow: v.noise(0.8, [500, 1300, 700], 0.9) { envelope: [0, 0.15, 1, 0.6, 0.8, 0], lowpass: 4200, level: -7 },
  // The plastic wand shaken: its rattle and the drips that leave it.
  shake: v.mix([
    v.mix([v.knock(760 + 40 * (i % 2), 0.04) { gain: 0.5 }, v.bubbles(0.08, 1400, 40) { gain: 0.35 }]) { at: 0.12 * i }
    for i in std.range(0, 5)
  ]) { level: -10 },
  // The ring goes into the soap: a gulp and a slosh.
  dip: v.mix([
    v.bubbles(0.35, 600, 30),
    v.noise(0.3, [300, 900, 400], 1.1) { envelope: [0, 0.1, 1, 0.5, 0.3, 0], gain: 0.6 },
  ]) { level: -9, lowpass: 5000 },
}
