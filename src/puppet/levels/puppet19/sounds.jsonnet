local v = import 'voices.libsonnet';

{
  garden: v.steady(v.mix([
    v.noise(8, 900, 0.5) { gain: 0.12, tremolo: [0.3, 0.5] },
    v.melody('E7 G7 E7', 'whistle', 0.07) { at: 1.2, gain: 0.18 },
    v.melody('C7 D7', 'whistle', 0.09) { at: 4.6, gain: 0.14 },
  ]), 7) { level: -14 },
  burst: v.mix([
    v.pop(260, 0.12),
    v.noise(1.2, [2400, 700], 0.8) { attack: 0.01, decay: 0.8, gain: 0.9 },
    v.bubbles(0.9, 420, 40) { gain: 0.6 },
    v.thud(90, 0.3),
  ]) { room: 0.2, level: -2 },
}
