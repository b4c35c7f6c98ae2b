local v = import 'voices.libsonnet';

{
  engine: v.steady(v.mix([
    v.tone(6, 46, [1, 0.7, 0.5, 0.3, 0.2, 0.1], [11, 0.06]) { drive: 2, lowpass: 900, tremolo: [11, 0.5] },
    v.noise(6, 300, 0.6, 'low') { gain: 0.3, tremolo: [5.5, 0.4] },
  ]), 4) { level: -9 },
}
