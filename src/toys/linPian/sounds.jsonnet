local v = import 'voices.libsonnet';

// Scales of thin foil flicking over one after another: a shower of tiny metal ticks over a soft swish of fabric.
local rustle(take) = v.mix([
  v.grains(0.75, [[0, 90], [0.3, 260], [1, 30]], 5200 + 300 * take, spread=0.9, ring=0.02, tonal=true, glide=1.04) { gain: 0.55 },
  v.grains(0.75, [[0, 200], [0.35, 520], [1, 60]], 3600, spread=1.2, ring=0.008) { gain: 0.6 },
  v.noise(0.75, [2400, 4200, 2800], 0.7) { gain: 0.22 },
]) { envelope: [[0, 0], [0.08, 1], [0.5, 0.75], [1, 0]], lowpass: 11000, room: 0.08, roomSize: 0.3, level: -4 };

v.variants('rustle', 4, rustle, spread=0.06)
