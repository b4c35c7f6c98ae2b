local v = import 'voices.libsonnet';

{
  rotor: v.mix([
    v.mix([v.thud(70, 0.09), v.noise(0.07, [900, 350], 0.9) { envelope: [0, 1, 0], gain: 0.7 }]) { repeat: { count: 32, every: 0.0625 * 1.5, vary: 0.03 } },
  ]) { loop: 3, level: -5 },
  turbine: v.steady(v.mix([v.noise(4, 520, 0.7), v.tone(4, 880, [1, 0.3], [0.5, 0.01]) { gain: 0.08 }]), 3) { level: -13 },
}
