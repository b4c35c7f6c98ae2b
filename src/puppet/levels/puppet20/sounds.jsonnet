local v = import 'voices.libsonnet';

{
  river: v.steady(v.mix([
    v.noise(8, [420, 360, 480], 0.7, 'low') { tremolo: [0.25, 0.3] },
    v.noise(8, 2200, 0.8) { gain: 0.3, tremolo: [0.7, 0.4] },
    v.bubbles(8, 520, 9) { gain: 0.35 },
  ]), 6) { level: -9 },
  splash: v.mix([
    v.thud(95, 0.3),
    v.noise(0.7, [3200, 900], 0.8) { attack: 0.01, decay: 0.6, gain: 0.8 },
    v.bubbles(0.6, 340, 30) { gain: 0.7 },
  ]) { room: 0.15, level: -3 },
}
