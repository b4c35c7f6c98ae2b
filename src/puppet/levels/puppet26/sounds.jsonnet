local v = import 'voices.libsonnet';

{
  // Thick lava that bubbles and plops, over a low roar
  bubbling: v.steady(v.mix([
    v.noise(9, 160, 0.7, 'low') { gain: 0.7, tremolo: [0.4, 0.4] },
    v.bubbles(9, 180, 4) { gain: 0.5 },
    v.pop(240, 0.12) { at: 1.3, gain: 0.3 },
    v.pop(190, 0.14) { at: 4.2, gain: 0.3 },
    v.pop(260, 0.1) { at: 6.8, gain: 0.25 },
  ]), 8) { level: -10 },
  // A deep boom and the rush of the fountain going up
  eruption: v.mix([
    v.thud(45, 1.2) { gain: 1 },
    v.noise(2.4, [120, 900, 400], 0.8) { envelope: [0, 0.1, 1, 0.4, 0.6, 0], gain: 0.8 },
    v.crackle(1.6, 1800, [120, 20]) { at: 0.2, gain: 0.4 },
  ]) { room: 0.3, level: -1 },
}
