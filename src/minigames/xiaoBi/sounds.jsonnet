local v = import 'voices.libsonnet';

{
  // A thin blade through wet cells: a hiss, and the fine crackle of the skin.
  peel: v.steady(v.mix([
    v.noise(3.5, [2600, 3300, 2400, 3100, 2700], 1.3) { tremolo: [31, 0.35], gain: 0.7 },
    v.grains(3.5, 700, 3400, spread=1.1, ring=0.007),
    v.noise(3.5, 620, 2) { tremolo: [57, 0.6], gain: 0.35 },
  ]) { lowpass: 8000 }, 2.4) { level: -4 },
  done: v.melody('E5 G5 C6 E6:4', 'kalimba', 0.1) { room: 0.25, level: -2 },
}
// The strip snaps off, and a moment later flops onto the board.
+ v.variants('drop', 3, v.mix([
  v.crackle(0.05, 2600, [900, 300]),
  v.pop(900, 0.04) { gain: 0.5 },
  v.noise(0.1, [1700, 600], 1.2) { at: 0.8, decay: 0.09, gain: 0.7 },
  v.thud(230, 0.08) { at: 0.8, gain: 0.5 },
]) { level: -4 })
