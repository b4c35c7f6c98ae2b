local v = import 'voices.libsonnet';

// Chalk on slate: a dry, grainy scratch with a thin squeal in it that rises a little as the stroke goes on.
local scratch(take) = v.mix([
  v.grains(0.42, [[0, 380], [0.3, 620], [1, 200]], 3000 + 260 * take, spread=1.3, ring=0.006) { gain: 0.7 },
  v.noise(0.42, [1800 + 120 * take, 3400, 2600], 1.4) { gain: 0.35 },
  v.tone(0.42, [[0, 2150 + 90 * take], [1, 2300 + 90 * take]], [1, 0.3]) { gain: 0.035 },
]) { envelope: [[0, 0], [0.06, 1], [0.7, 0.8], [1, 0]], lowpass: 9000, room: 0.06, roomSize: 0.3, level: -6 };

// The felt of the board eraser: a soft, breathy rub, low and without grain.
local rub(take) = v.mix([
  v.noise(0.5, [700 + 60 * take, 1300, 900], 0.8) { gain: 0.8 },
  v.grains(0.5, [[0, 90], [0.5, 140], [1, 60]], 1600, spread=1, ring=0.004) { gain: 0.25 },
]) { envelope: [[0, 0], [0.12, 1], [0.7, 0.85], [1, 0]], lowpass: 4200, room: 0.05, roomSize: 0.25, level: -8 };

v.variants('scratch', 4, scratch) + v.variants('rub', 3, rub)
