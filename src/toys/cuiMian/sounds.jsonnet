local v = import 'voices.libsonnet';

{
  // A slow, soft drone that breathes: two close tones that beat against each other over a breathy wash.
  loop: v.steady(v.mix([
    v.tone(8, 110, [1, 0.5, 0.25]) { gain: 0.5, tremolo: [0.25, 0.35] },
    v.tone(8, 110.7, [1, 0.3]) { gain: 0.4 },
    v.tone(8, 165, [1]) { gain: 0.18, tremolo: [0.5, 0.5] },
    v.noise(8, 600, 1.5) { gain: 0.25, tremolo: [0.125, 0.6] },
  ]) { lowpass: 2200 }, 6) { level: -8 },
}
