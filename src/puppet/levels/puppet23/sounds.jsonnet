local v = import 'voices.libsonnet';

{
  hall: v.steady(v.mix([
    v.noise(8, [500, 420, 560], 0.6) { gain: 0.3, tremolo: [0.4, 0.3] },
    v.melody('C6 E6 G6 E6', 'marimba', 0.12) { at: 1.5, gain: 0.12 },
  ]), 6) { level: -15 },
  whoosh: v.mix([
    v.noise(0.35, [900, 3200], 0.7) { attack: 0.05, decay: 0.25, gain: 0.8 },
    v.knock(1800, 0.04) { at: 0.3, gain: 0.4 },
  ]) { level: -4 },
}
