local v = import 'voices.libsonnet';

// The snap of thin board leaving the felt, and the slap of its far edge coming down.
local turn(take) = v.mix([
  v.click(2900 + 260 * take, 0.012) { gain: 0.45 },
  v.noise(0.07, [5200, 2600], 1.1) { decay: 0.05, gain: 0.55 },
  v.rustle(0.09, 3600 + 300 * take) { gain: 0.35 },
  v.noise(0.04, 1400, 0.9) { at: 0.075, decay: 0.03, gain: 0.5 },
]) { lowpass: 11000 };

{
  // Not a pair: two soft wooden notes that step down.
  miss: v.mix([v.knock(392, 0.16), v.knock(311, 0.22) { at: 0.13 }]) { level: -3 },
} + v.variants('turn', 4, turn)
