local v = import 'voices.libsonnet';

// The lid of a flip-top lighter rings as it is flicked open; the wheel rasps on the flint and the wick catches with
// a soft breath. Shut, the lid only clacks.
local clink(freq) = v.modes(freq, [[1, 1, 0.28], [1.52, 0.5, 0.2], [2.41, 0.35, 0.12], [3.9, 0.2, 0.06]]);

{
  // A flame's steady breath, with a flutter that comes and goes and the odd tick of the burning wick.
  burning: v.steady(v.mix([
    v.noise(8, [380, 460, 340, 420], 0.7, 'low') { tremolo: [5.3, 0.25] },
    v.noise(8, 900, 1.4) { gain: 0.25, tremolo: [11.7, 0.4] },
    v.crackle(8, 2600, 3) { gain: 0.2 },
  ]), 6) { level: -10 },
}
+ v.variants('open', 3, function(take) v.mix([
  v.click(3400 + 200 * take, 0.012),
  clink(2300 + 140 * take) { gain: 0.8 },
  v.crackle(0.09, 4200, [500, 200]) { at: 0.06, gain: 0.5 },
  v.noise(0.35, [300, 900, 500], 0.8, 'low') { at: 0.1, envelope: [0, 1, 0.5, 0], gain: 0.5 },
]) { level: -4 })
+ v.variants('close', 3, function(take) v.mix([
  v.click(2100 + 160 * take, 0.02),
  v.knock(520 + 40 * take, 0.05) { gain: 0.7 },
  clink(1700 + 120 * take) { gain: 0.25 },
]) { level: -4 })
