local v = import 'voices.libsonnet';

// Two metal balls meeting: a sharp click over a short ringing, each take a little apart.
v.variants('clack', 5, v.mix([
  v.click(4200, 0.012),
  v.knock(1900, 0.05) { gain: 0.7 },
  v.chime(3700, 0.12) { gain: 0.22 },
]) { length: 0.2 })
