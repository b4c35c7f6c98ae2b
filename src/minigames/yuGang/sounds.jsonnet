local v = import 'voices.libsonnet';

// The net: a swish through the air, the slap of its hoop on the water and a few bubbles after.
local net(take) = v.mix([
  v.whoosh(0.22, [420 + 40 * take, 1500, 650]) { gain: 0.55 },
  v.noise(0.32, [2200 - 150 * take, 650], 1.1) { at: 0.15, attack: 0.004, decay: 0.28, gain: 0.75 },
  v.bubbles(0.45, 520 + 60 * take, 26) { at: 0.2, gain: 0.4 },
]) { level: -6 };

{
  // The tank's pump and its bubbles, soft under everything.
  water: v.steady(v.mix([
    v.effect('bubbles', 9) { gain: 0.5, lowpass: 3000 },
    v.effect('stream', 9) { gain: 0.35, lowpass: 1800 },
  ]), 7) { level: -15 },
}
+ v.variants('net', 3, net, spread=0.06)
