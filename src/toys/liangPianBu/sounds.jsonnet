local v = import 'voices.libsonnet';

// A hand swept over sequins: a soft hiss of cloth, and a patter of tiny foil ticks that thins out as it ends.
v.variants('rustle', 4, function(take) v.mix([
  v.noise(0.55, [2400 + 300 * take, 5200, 3000], 0.9) { envelope: [0, 0.15, 1, 0.6, 0.3, 0], lowpass: 9000, gain: 0.5 },
  v.grains(0.5, [90 + 15 * take, 25], 6200 + 400 * take, spread=0.5, ring=0.006) { gain: 0.8 },
  v.grains(0.45, [50, 15], 3900 + 300 * take, spread=0.4, ring=0.01, tonal=true) { at: 0.03, gain: 0.35 },
]) { level: -9 })
