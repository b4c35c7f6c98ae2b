local v = import 'voices.libsonnet';

{
  // The blade through crisp, wet carrot: a snap, a short crunch of fibres, and the knock of the edge on the board.
  chop: v.mix([
    v.noise(0.015, 4200, 0.9) { decay: 0.012, gain: 0.8 },
    v.crackle(0.07, 3000, [900, 300]) { gain: 0.6 },
    v.knock(210, 0.1) { at: 0.045, gain: 0.8 },
    v.thud(120, 0.12) { at: 0.045, gain: 0.4 },
  ]) { level: -6 },
}
