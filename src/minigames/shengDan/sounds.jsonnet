local v = import 'voices.libsonnet';

// A glass ornament hooked on a branch: a small bright ring, a second glassy partial, and the rustle of needles.
local hang(take) = v.mix([
  v.chime(1568 * [1, 1.122, 1.26, 1.335][take], 0.9) { gain: 0.8 },
  v.chime(2637 * [1, 1.122, 1.26, 1.335][take], 0.4) { at: 0.01, gain: 0.35 },
  v.rustle(0.18, 2400) { gain: 0.35 },
]) { level: -8 };

{
  // Slow and quiet, a music box over a harp, looped without a seam.
  music: v.music('F Dm7 Bbmaj7 Csus4 F Am7 Bb C', lead='musicBox', backing='harp', tempo=56, seed=12),
}
+ v.variants('hang', 4, hang, spread=0.02)
