local v = import 'voices.libsonnet';

// A bite through something dry and baked: the snap of the first crack, a burst of small breaks, and the dull
// crumble in the mouth after it.
v.variants('crunch', 5, function(i) v.mix([
  v.noise(0.03, 3200 + 400 * i, 0.9) { decay: 0.02, gain: 0.8 },
  v.crackle(0.16 + 0.03 * (i % 3), 2400 + 300 * (i % 2), [420, 160]) { gain: 0.9 },
  v.crackle(0.12, 1100, [160, 40]) { at: 0.05 + 0.01 * i, gain: 0.55 },
  v.noise(0.22, [1400, 500], 0.9, 'low') { at: 0.02, decay: 0.16, gain: 0.5 },
  v.thud(150 + 15 * i, 0.07) { gain: 0.35 },
]) { level: -3 })
