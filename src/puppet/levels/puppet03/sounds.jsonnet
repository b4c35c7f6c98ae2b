local v = import 'voices.libsonnet';

{
  motor: v.steady(v.mix([v.tone(4, 80, [1, 0.8, 0.4, 0.3, 0.15]) { tremolo: [5, 0.35] }, v.noise(4, 700, 1) { gain: 0.4 }]), 3) { level: -8 },
  whine: v.steady(v.mix([v.noise(4, 2600, 7), v.tone(4, 640, [1, 0.4, 0.3], [5, 0.006]) { gain: 0.3 }]), 3) { level: -16 },
  bite: v.mix([
    v.tone(0.35, [700, 430, 620], [1 / n for n in std.range(1, 9)], [80, 0.08]),
    v.crackle(0.35, 3600, [600, 150]),
  ]) { envelope: [0, 1, 0.8, 0.5, 0], lowpass: 6500, level: -4 },
}
