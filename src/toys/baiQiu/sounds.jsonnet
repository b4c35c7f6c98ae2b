local v = import 'voices.libsonnet';

// Two steel balls meet: a hard tick and a bright, quickly damped ring. A heard-often sound, so in several takes.
v.variants('clack', 5, v.mix([
  v.noise(0.012, 6500, 1.1) { decay: 0.006, gain: 0.8 },
  v.modes(2650, [[1, 1, 0.05], [1.52, 0.55, 0.035], [2.41, 0.35, 0.022], [3.73, 0.2, 0.014], [0.41, 0.25, 0.03]]) { gain: 0.75 },
]) { room: 0.05, roomSize: 0.2, level: -4 }, spread=0.06)
{
  // The threads creak against their ties as the knocker turns back.
  creak: v.mix([
    v.grains(0.42, [[0, 30], [0.5, 75], [1, 25]], [[0, 520], [0.6, 700], [1, 480]], spread=0.35, ring=0.018, tonal=true, glide=0.9) { gain: 0.8 },
    v.noise(0.42, [600, 900, 500], 5) { gain: 0.25 },
  ]) { envelope: [[0, 0], [0.12, 1], [0.7, 0.7], [1, 0]], lowpass: 3500, room: 0.08, level: -7 },
}
