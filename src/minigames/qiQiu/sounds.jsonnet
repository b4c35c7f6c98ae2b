local v = import 'voices.libsonnet';

// A stroke of the pump: the piston's gasp of air through the hose, and the knock of the handle at the bottom.
local stroke = v.mix([
  v.noise(0.5, [500, 1900, 900], 1.3) { envelope: [0, 0.5, 1, 0.7, 0.3, 0], lowpass: 5000 },
  v.noise(0.32, [2600, 3400, 2200], 3) { at: 0.1, gain: 0.25, decay: 0.3 },
  v.knock(140, 0.12) { at: 0.46, gain: 0.45 },
]) { level: -10 };

{
  // The rubber's snap, the bang of the air, and a low thump in the room.
  burst: v.mix([
    v.noise(0.05, [6000, 2500, 900], 0.7) { attack: 0.001, decay: 0.04 },
    v.noise(0.4, [1400, 500, 180], 0.9) { attack: 0.002, decay: 0.22 },
    v.thud(80, 0.35) { gain: 0.9 },
    v.crackle(0.25, 3000, [400, 40]) { at: 0.03, gain: 0.35 },
  ]) { level: -5 },
}
+ v.variants('pump', 3, stroke)
