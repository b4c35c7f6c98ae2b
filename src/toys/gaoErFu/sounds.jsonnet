local v = import 'voices.libsonnet';

// The putter's face on the ball, a dry tock; the ball knocking on the wooden rails and the posts; and the cheer of a
// few people round the green.
{
  putt: v.mix([
    v.click(3200, 0.012),
    v.knock(900, 0.05) { gain: 0.8 },
    v.knock(420, 0.08) { gain: 0.35 },
  ]) { level: -5 },
  applause: v.applause(2.2) { level: -8 },
}
+ v.variants('knock', 3, function(take) v.mix([
  v.knock(520 + 70 * take, 0.07),
  v.click(2100 + 300 * take, 0.01) { gain: 0.35 },
]) { level: -7 })
