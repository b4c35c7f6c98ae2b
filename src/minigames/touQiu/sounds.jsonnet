local v = import 'voices.libsonnet';

{
  // Pin on pin: a bright clink that rings a little.
  zhuang: v.mix([v.chime(2350, 0.35), v.click(5200, 0.01) { gain: 0.6 }, v.chime(3120, 0.25) { gain: 0.5 }]) { level: -4 },
}
// The pin leaves with a quick zip of air.
+ v.variants('shoot', 3, v.mix([v.whoosh(0.22, [900, 2600, 1400]), v.click(3600, 0.01) { gain: 0.3 }]) { level: -6 })
// Steel into a stuffed cushion: a soft thump and a little prick.
+ v.variants('chaQiu', 3, v.mix([v.thud(180, 0.12), v.click(2600, 0.02) { gain: 0.45 }, v.knock(700, 0.05) { gain: 0.3 }]) { level: -3 })
