local v = import 'voices.libsonnet';

// A soft brush drawn over paper: a breathy swish with a little fibre in it.
local swish(take) = v.mix([
  v.noise(0.55, [900 + 80 * take, 1700, 1100], 0.9) { gain: 0.8 },
  v.grains(0.55, [60, 160, 80], 2400 + 200 * take, spread=1.2, ring=0.005) { gain: 0.3 },
]) { envelope: [[0, 0], [0.15, 1], [0.55, 0.7], [1, 0]], lowpass: 6000, room: 0.05, roomSize: 0.3, level: -7 };

v.variants('swish', 3, swish)
