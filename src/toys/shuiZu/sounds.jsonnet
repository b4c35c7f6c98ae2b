local v = import 'voices.libsonnet';

// A fingertip on the glass: a hard little knock with the pane ringing faintly behind it. The food: dry flakes
// rattling in a tin and pattering onto the water. Under it all, the pump and its bubbles.
{
  knock: v.mix([
    v.knock(820, 0.07) { gain: 0.9 },
    v.click(3200, 0.02) { gain: 0.35 },
    v.modes(1900, [[1, 1, 0.25], [2.3, 0.5, 0.18], [3.9, 0.25, 0.1]]) { gain: 0.22 },
    v.thud(160, 0.08) { gain: 0.35 },
  ]) { level: -6 },
  pour: v.mix([
    v.crackle(0.55, 3600, [90, 40]) { gain: 0.8 },
    v.rustle(0.5, 2600) { gain: 0.35 },
    v.bubbles(0.4, 900, 14) { at: 0.2, gain: 0.25 },
  ]) { level: -9 },
  water: v.steady(v.mix([
    v.effect('bubbles', 9) { gain: 0.5, lowpass: 2600 },
    v.effect('stream', 9) { gain: 0.3, lowpass: 1500 },
  ]), 7) { level: -18 },
}
