local v = import 'voices.libsonnet';

// A page lifts with a papery swish and lands with a soft slap of paper on paper.
v.variants('page', 4, v.mix([
  v.whoosh(0.28, [500, 2600, 900]) { gain: 0.7 },
  v.rustle(0.3, 3600) { at: 0.03, gain: 0.55 },
  v.thud(260, 0.06) { at: 0.24, gain: 0.35 },
]) { length: 0.42, level: -3 }, 0.08)
