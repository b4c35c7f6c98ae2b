local v = import 'voices.libsonnet';

// Two pads bump on the water: a soft, leafy knock and a little slosh.
local knock(take) = v.mix([
  v.thud(140 + 16 * take, 0.12) { gain: 0.8 },
  v.knock(300 + 30 * take, 0.06) { gain: 0.4 },
  v.noise(0.22, [900, 500], 1.2, 'low') { envelope: [0, 1, 0.4, 0], gain: 0.35, at: 0.02 },
]) { level: -6 };

// A frog leaps: a short croak, then the plop of it going in, timed to the splash of its leap.
local jump(croak, plopAt) = v.mix([
  v.grains(0.16, [[0, 60], [1, 40]], [[0, croak], [1, croak * 0.8]], spread=0.2, ring=0.02, tonal=true) { gain: 0.7 },
  v.pop(560, 0.08) { at: plopAt, gain: 0.7 },
  v.bubbles(0.35, 840, 30) { at: plopAt + 0.03, gain: 0.4 },
]) { level: -5 };

// A fingertip dipped in the water: a small rising plip.
local dip(take) = v.mix([
  v.pop(700 + 80 * take, 0.05) { gain: 0.6 },
  v.bubbles(0.18, 1100 + 90 * take, 40) { gain: 0.3, at: 0.02 },
]) { level: -9 };

v.variants('knock', 4, knock, spread=0.05) + v.variants('dip', 3, dip, spread=0.06) + { jump1: jump(270, 0.95), jump2: jump(240, 1.25) }
