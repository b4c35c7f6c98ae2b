local v = import 'voices.libsonnet';

{
  // Into the hole: a hollow drop, then a bright little run up.
  victory: v.mix([
    v.thud(160, 0.14),
    v.knock(330, 0.1) { at: 0.06, gain: 0.6 },
    v.melody('G5 C6 E6 G6:3', 'marimba', 0.08) { at: 0.14, room: 0.25 },
  ]),
} + v.variants('knock', 4, v.mix([v.knock(760, 0.05), v.click(3200, 0.012) { gain: 0.35 }]) { length: 0.14 })
