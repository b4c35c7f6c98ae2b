local v = import 'voices.libsonnet';

// The lever snapping over its spring in the slot, and the plate knocking on the wall; then the crickets outside,
// two of them a little apart, for the dark.
v.variants('click', 4, function(take) v.mix([
  v.click(2600 + 240 * take, 0.016),
  v.click(1300 + 90 * take, 0.035) { at: 0.008, gain: 0.65 },
  v.knock(260 + 30 * take, 0.07) { at: 0.008, gain: 0.6 },
]) { level: -3 })
+ {
  crickets: v.steady(v.mix([
    v.grains(9, 24, 4500, spread=0.2, ring=0.03, tonal=true) { gain: 0.5, tremolo: [3.1, 0.9], pan: -0.35 },
    v.grains(9, 17, 3800, spread=0.2, ring=0.03, tonal=true) { gain: 0.38, tremolo: [2.2, 0.85], pan: 0.45 },
    v.noise(9, [240, 380, 300], 0.7) { gain: 0.12 },
  ]), 8),
}
