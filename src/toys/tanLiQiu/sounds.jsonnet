local v = import 'voices.libsonnet';

// A rubber ball landing: a soft thump with a short springy wobble.
v.variants('boing', 4, v.mix([v.thud(150, 0.12), v.boing(330, 0.2) { gain: 0.45 }]) { length: 0.3 })
