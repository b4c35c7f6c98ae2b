local v = import 'voices.libsonnet';

// A bean dropped into a glazed bowl: a tiny hard tick and the bowl's short, bright ring.
local put(take) = v.mix([
  v.click(4200 + 260 * take, 0.012) { gain: 0.7 },
  v.modes(1850 + 90 * take, [[1, 1, 0.12], [2.32, 0.45, 0.07], [3.9, 0.2, 0.04]]) { gain: 0.45 },
]) { level: -6 };

// Beans nudged along the cloth when one is picked up.
local pick(take) = v.mix([
  v.click(2400 + 200 * take, 0.02) { gain: 0.5 },
  v.rustle(0.12, 3800 + 300 * take) { gain: 0.4 },
]) { level: -8 };

{
  // A bean jumps out: the bowl rings and beans rattle across the cloth.
  spill: v.mix([
    v.modes(1700, [[1, 1, 0.2], [2.32, 0.4, 0.1]]) { gain: 0.5 },
    v.grains(0.55, [[0, 60], [1, 10]], 3000, spread=0.8, ring=0.01) { gain: 0.5, at: 0.05 },
  ]) { level: -7 },
  // All the beans go back onto the cloth.
  scatter: v.mix([
    v.grains(0.7, [[0, 20], [0.3, 90], [1, 5]], 2600, spread=1, ring=0.012) { gain: 0.7 },
    v.rustle(0.6, 3000) { gain: 0.3 },
  ]) { level: -7 },
}
+ v.variants('put', 4, put, spread=0.05) + v.variants('pick', 3, pick, spread=0.05)
