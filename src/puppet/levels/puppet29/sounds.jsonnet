local v = import 'voices.libsonnet';

{
  // Heavy gears turning, tooth over tooth
  grind: v.steady(v.mix([
    v.noise(8, 220, 0.8, 'low') { gain: 0.6, tremolo: [3, 0.5] },
    v.mix([v.knock(180, 0.12) { at: t * 0.333, gain: 0.25 } for t in std.range(0, 23)]),
  ]), 6) { level: -11 },
  // The clock's escapement
  tick: v.steady(v.mix([v.click(if t % 2 == 0 then 2200 else 1800, 0.04) { at: t * 0.5, gain: 0.4 } for t in std.range(0, 15)]), 6) { level: -14 },
  // Wood caught in the teeth
  crunch: v.mix([
    v.crackle(0.3, 1600, [160, 20]),
    v.knock(700, 0.08) { gain: 0.6 },
    v.noise(0.15, [3000, 900], 1) { gain: 0.4 },
  ]) { level: -4 },
}
