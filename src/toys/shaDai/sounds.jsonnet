local v = import 'voices.libsonnet';

// A gloved fist into a heavy leather bag: the deep body of the sand inside, the slap of leather on leather, and the
// chain answering faintly above.
local punch(take) = v.mix([
  v.thud(78 + 7 * take, 0.26) { gain: 0.95 },
  v.noise(0.07, [2600 + 200 * take, 900], 0.9) { decay: 0.035, gain: 0.55 },
  v.noise(0.05, [420, 180], 0.8, 'low') { decay: 0.04, gain: 0.5 },
  v.grains(0.35, [[0, 60], [0.4, 25], [1, 0]], 4200 + 350 * take, spread=0.5, ring=0.03, tonal=true) { gain: 0.09 },
]) { envelope: [[0, 1], [0.6, 0.7], [1, 0]], room: 0.1, roomSize: 0.45, level: -4 };

v.variants('punch', 5, punch)
