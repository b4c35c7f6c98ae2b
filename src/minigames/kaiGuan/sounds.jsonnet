local v = import 'voices.libsonnet';

// A wall switch: the snap of the rocker going over its spring, and the knock of the plate and the wall behind it.
// Turning it on and off are struck alike, so the takes only differ a little in pitch and weight.
v.variants('switch', 4, function(take) v.mix([
  v.click(3000 + 260 * take, 0.014),
  v.click(1500 + 120 * take, 0.03) { at: 0.006, gain: 0.7 },
  v.knock(300 + 25 * take, 0.06) { at: 0.006, gain: 0.55 },
]) { level: -3 })
