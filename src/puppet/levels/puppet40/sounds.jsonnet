local v = import 'voices.libsonnet';

{
  // The hive's bees, the gear's grinding and whirr, and the poison bubbling in its vat
  buzz: v.steady(v.mix([
    v.tone(4, [220, 232, 214, 226], [1, 0.8, 0.6, 0.5, 0.4, 0.3], [19, 0.03]) { lowpass: 2400, tremolo: [7, 0.3] },
    v.noise(4, 900, 2) { gain: 0.2, tremolo: [23, 0.5] },
  ]), 3) { level: -16 },
  grind: v.steady(v.mix([v.tone(4, 70, [1, 0.7, 0.5, 0.3]) { tremolo: [6.6, 0.5], drive: 1.6 }, v.noise(4, 400, 1) { gain: 0.3, tremolo: [13, 0.5] }]), 3) { level: -11 },
  whirr: v.steady(v.mix([v.noise(4, 2600, 6), v.tone(4, 760, [1, 0.4], [13, 0.004]) { gain: 0.3 }]), 3) { level: -18 },
  bubbling: v.steady(v.mix([v.bubbles(6, 260, 7) { gain: 0.8 }, v.noise(6, 160, 0.7, 'low') { gain: 0.4 }]), 5) { level: -12 },
  clang: v.mix([
    v.tone(0.4, [1500, 900, 1300], [1 / n for n in std.range(1, 8)], [70, 0.07]),
    v.crackle(0.3, 3400, [500, 120]),
  ]) { envelope: [0, 1, 0.7, 0.4, 0], lowpass: 6500, level: -5 },
  plop: v.mix([v.thud(90), v.bubbles(0.6, 300, 30) { gain: 0.8 }, v.noise(0.6, [3800, 1800], 0.8) { decay: 0.8, gain: 0.3 }]) { level: -3 },
  // The door swallows the puppet, and another lets one out
  whoosh: v.mix([v.whoosh(0.5, [300, 1600, 500]), v.tone(0.6, [440, 880, 660], [1, 0.4, 0.2], [9, 0.02]) { gain: 0.4, decay: 0.5 }]) { room: 0.3, level: -4 },
}
