local v = import 'voices.libsonnet';

// A wooden knock with a bright snap where a finger lands on the wheel or leaves it; the little plastic ticks of the
// pegs flicking the pointer, five takes; and the air and the axle as the wheel runs.
{
  click: v.mix([
    v.knock(520, 0.08),
    v.click(2800, 0.02) { gain: 0.55 },
    v.thud(150, 0.12) { gain: 0.35 },
  ]) { level: -4 },
  whir: v.steady(v.mix([
    v.noise(6, [500, 650, 560], 0.8) { gain: 0.6, tremolo: [9, 0.35] },
    v.tone(6, 140, [1, 0.5, 0.25]) { gain: 0.18, tremolo: [18, 0.5] },
  ]), 4) { level: -8 },
}
+ v.variants('tick', 5, function(take) v.mix([
  v.click(3400 + 260 * take, 0.012),
  v.knock(900 + 70 * take, 0.035) { at: 0.003, gain: 0.5 },
]) { level: -6 })
