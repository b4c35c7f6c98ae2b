local v = import 'voices.libsonnet';

// River stones knocking together: a hard, bright clack with a short stony ring, and a dull grind of grit under it.
v.variants('clack', 5, function(take) v.mix([
  v.modes(1500 + 230 * take, [[1, 1, 0.05], [1.73, 0.6, 0.035], [2.9, 0.35, 0.02], [4.4, 0.15, 0.012]]),
  v.noise(0.025, 5200 - 300 * take, 0.9) { decay: 0.018, gain: 0.55 },
  v.crackle(0.05, 2600, [400, 60]) { at: 0.004, gain: 0.2, seed: take + 1 },
  v.thud(210 + 25 * take, 0.06) { gain: 0.4 },
]) { room: 0.1, roomSize: 0.35, level: -4 })
