local v = import 'voices.libsonnet';

// Short, because a die does not knock again until its last knock has ended.
v.variants('knock', 6, v.mix([v.click(2700, 0.025), v.knock(880, 0.05) { gain: 0.8 }, v.thud(210, 0.05) { gain: 0.45 }]) { length: 0.08, envelope: [1, 1, 1, 0] })
