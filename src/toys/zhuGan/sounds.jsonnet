local v = import 'voices.libsonnet';

// Hollow bamboo struck on bamboo: a woody knock with the tube's short ring.
v.variants('tok', 5, v.mix([v.knock(620, 0.08), v.knock(1240, 0.04) { gain: 0.35 }, v.click(2600, 0.015) { gain: 0.3 }]) { length: 0.18 })
