local v = import 'voices.libsonnet';

// The bearings' hum: a low whirr with a faint ring, and the rush of the arms through the air.
{
  hum: v.steady(v.mix([
    v.tone(5, 150, [1, 0.5, 0.3, 0.12, 0.06], [7, 0.004]) { tremolo: [3, 0.25] },
    v.noise(5, 900, 0.7) { gain: 0.45, tremolo: [9, 0.4] },
    v.grains(5, 240, 3800, spread=0.6, ring=0.004) { gain: 0.18 },
  ]) { lowpass: 6000 }, 4) { level: -6 },
}
