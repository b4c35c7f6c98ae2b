local v = import 'voices.libsonnet';

{
  // Thick wax lurching in the glass: a low gulp and a couple of bubbles.
  slosh: v.mix([
    v.noise(0.35, [220, 520, 260], 3) { envelope: [0, 1, 0.6, 0] },
    v.bubbles(0.4, 520, 12) { gain: 0.4, at: 0.05 },
  ]) { lowpass: 2400, level: -4 },
  // The lamp's soft warm murmur while the wax moves.
  murmur: v.steady(v.mix([
    v.tone(4, 110) { gain: 0.25, tremolo: [0.8, 0.3] },
    v.noise(4, 300, 2) { gain: 0.6, tremolo: [1.3, 0.4] },
    v.bubbles(4, 420, 4) { gain: 0.18 },
  ]) { lowpass: 1800 }, 3) { level: -10 },
  switch: v.mix([v.click(2200, 0.02), v.knock(700, 0.05) { gain: 0.6 }]) { level: -4 },
}
