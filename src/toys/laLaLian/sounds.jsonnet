local v = import 'voices.libsonnet';

// One tooth of the zipper clicking past the slider: a tiny metal tick with a little rasp of the tape. And the
// zipper springing open: a fast run of teeth, a rasp of cloth, and the pin leaving its box.
{
  tooth: v.mix([
    v.click(3600, 0.012),
    v.noise(0.025, 5200, 1.5) { decay: 0.02, gain: 0.35 },
  ]) { level: -10 },
  open: v.mix([
    v.crackle(0.3, 3800, [260, 90]) { gain: 0.8 },
    v.noise(0.34, [[0, 2400], [0.6, 4800], [1, 3000]], 1.1) { envelope: [0, 1, 0.7, 0], gain: 0.45 },
    v.click(2200, 0.04) { at: 0.3, gain: 0.8 },
    v.knock(700, 0.1) { at: 0.31, gain: 0.5 },
  ]) { level: -5 },
}
