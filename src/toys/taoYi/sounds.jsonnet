local v = import 'voices.libsonnet';

// The wheel turns a little more than once in two seconds, and both loops swell with it.
{
  hum: v.steady(v.mix([
    v.tone(5, 84, [1, 0.7, 0.35, 0.2, 0.06]),
    v.noise(5, 320, 0.8) { gain: 0.6, tremolo: [0.5, 0.5], lowpass: 1400 },
  ]), 4) { level: -13 },
  rub: v.steady(v.mix([
    v.noise(5, 950, 0.9) { tremolo: [2, 0.35] },
    v.grains(5, 160, 2200, spread=1, ring=0.01) { gain: 0.45 },
    v.bubbles(5, 620, 7) { gain: 0.3 },
  ]) { lowpass: 5000 }, 4) { level: -4 },
}
// A wet sponge meets the clay.
+ v.variants('dab', 4, v.mix([
  v.thud(170, 0.1),
  v.noise(0.16, [2200, 700], 2) { attack: 0.008, decay: 0.2, gain: 0.7 },
  v.bubbles(0.14, 900, 40) { at: 0.02, gain: 0.35 },
]) { level: -2 })
