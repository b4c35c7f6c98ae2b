local v = import 'voices.libsonnet';

{
  // It drops into the cup: a hollow plastic clunk, then a bright little fanfare.
  victory: v.mix([
    v.knock(240, 0.12),
    v.knock(300) { at: 0.1, gain: 0.5 },
    v.melody('C6 E6 G6 C7:3', 'marimba', 0.09) { at: 0.16, room: 0.25 },
  ]),
} + v.variants('bounce', 3, v.mix([v.knock(520, 0.07), v.thud(180, 0.08) { gain: 0.5 }]) { length: 0.16 })
