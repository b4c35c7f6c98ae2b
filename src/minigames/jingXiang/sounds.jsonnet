local v = import 'voices.libsonnet';

// Graphite on paper: a dry, grainy hiss that swells and fades with the stroke.
local scribble(take) = v.mix([
  v.grains(0.42, [180, 320, 220], 2600 + 300 * take, spread=1.3, ring=0.006),
  v.noise(0.42, [2200, 3600, 2800], 1.4) { gain: 0.35 },
]) { envelope: [[0, 0], [0.12, 1], [0.6, 0.8], [1, 0]], highpass: 900, lowpass: 8000, level: -6 };

v.variants('pen', 3, scribble)
