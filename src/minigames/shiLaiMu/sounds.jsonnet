local v = import 'voices.libsonnet';

// A finger sinks into the slime: a wet, low squish with little pops of air under it.
{
  squelch: v.mix([
    v.noise(0.32, [260, 900, 420], 2.2) { envelope: [[0, 0], [0.08, 1], [0.45, 0.55], [1, 0]] },
    v.thud(110, 0.18) { gain: 0.45 },
    v.bubbles(0.26, 520, 30) { at: 0.05, gain: 0.5 },
    v.syllable('u', [240, 190, 160], 0.22) { gain: 0.2, at: 0.02 },
  ]) { lowpass: 3000, level: -4 },
}
