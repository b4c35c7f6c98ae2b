local v = import 'voices.libsonnet';

// A soft plastic key: the cap bottoms out with a dull tick, and comes back up with a lighter one.
local down(take) = v.mix([
  v.click(1500 + 140 * take, 0.02),
  v.knock(300 + 25 * take, 0.05) { gain: 0.7 },
  v.noise(0.03, 900, 0.8) { decay: 0.02, gain: 0.25 },
]) { level: -4 };
local up(take) = v.mix([
  v.click(2500 + 180 * take, 0.014),
  v.knock(520 + 30 * take, 0.03) { gain: 0.35 },
]) { level: -9 };

{
  // The equals key is broader and bottoms out deeper.
  equalsDown: v.mix([v.click(1200, 0.025), v.knock(210, 0.08) { gain: 0.9 }, v.thud(140, 0.08) { gain: 0.4 }]) { level: -3 },
  equalsUp: v.mix([v.click(2100, 0.016), v.knock(400, 0.04) { gain: 0.4 }]) { level: -8 },
}
+ v.variants('keyDown', 4, down)
+ v.variants('keyUp', 4, up)
