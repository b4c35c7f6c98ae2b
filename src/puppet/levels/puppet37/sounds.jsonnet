local v = import 'voices.libsonnet';

{
  // The saw's motor, and the high whirr of its teeth
  motor: v.steady(v.mix([v.tone(5, 96, [1, 0.7, 0.45, 0.3, 0.15]) { tremolo: [8, 0.25], drive: 1.4 }, v.noise(5, 520, 1) { gain: 0.35 }]), 4) { level: -9 },
  whirr: v.steady(v.mix([v.noise(5, 3400, 6) { tremolo: [17, 0.4] }, v.tone(5, 1140, [1, 0.5, 0.25], [17, 0.004]) { gain: 0.25 }]), 4) { level: -17 },
  zing: v.mix([
    v.tone(0.4, [1900, 1200, 1600], [1 / n for n in std.range(1, 7)], [90, 0.06]),
    v.crackle(0.3, 4200, [500, 120]) { gain: 0.8 },
  ]) { envelope: [0, 1, 0.7, 0.4, 0], lowpass: 7000, level: -5 },
}
