local v = import 'voices.libsonnet';

{
  // Inside the shaken ball: liquid sloshing round and the answer die knocking on the glass.
  rattle: v.steady(v.mix([
    v.bubbles(2, 420, 16) { gain: 0.6, lowpass: 2400 },
    v.noise(2, [300, 700, 400, 650, 300], 1.2) { tremolo: [5, 0.7], gain: 0.5 },
    v.knock(1300, 0.05) { repeat: { count: 9, every: 0.21, jitter: 0.5, gain: [1, 0.6, 0.9], vary: 0.15 }, gain: 0.35 },
  ]) { length: 3 }, 2) { level: -6 },
  // An answer floats up to the window: a soft glassy pop with a shimmer after it.
  appear: v.mix([
    v.pop(620, 0.12),
    v.chime(1760, 0.9) { at: 0.05, gain: 0.35 },
    v.chime(2637, 0.7) { at: 0.1, gain: 0.2 },
  ]) { room: 0.35 },
}
