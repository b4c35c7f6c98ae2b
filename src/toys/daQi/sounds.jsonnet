local v = import 'voices.libsonnet';

// The pump's stroke, a gasp of air down the hose; and the balloon's bang, a snap of rubber over a low thump.
{
  pump: v.mix([
    v.noise(0.45, [420, 1700, 800], 1.3) { envelope: [0, 0.4, 1, 0.7, 0.3, 0], lowpass: 4500 },
    v.knock(170, 0.1) { gain: 0.4 },
  ]) { level: -8 },
  bang: v.mix([
    v.noise(0.06, [7000, 3000, 1000], 0.7) { attack: 0.001, decay: 0.05 },
    v.noise(0.5, [1200, 420, 150], 0.9) { attack: 0.002, decay: 0.25 },
    v.thud(70, 0.4) { gain: 0.9 },
    v.crackle(0.3, 2600, [350, 30]) { at: 0.04, gain: 0.3 },
  ]) { level: -4 },
}
