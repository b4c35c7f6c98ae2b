local v = import 'voices.libsonnet';

{
  // The lava's deep bubbling, and the robot's little rotor above it
  rumble: v.steady(v.mix([
    v.noise(10, 110, 0.8, 'low') { gain: 0.8 },
    v.bubbles(10, 170, 6) { gain: 0.7 },
    v.tone(10, 320, [1, 0.4, 0.2], [6, 0.01]) { tremolo: [16, 0.5], gain: 0.12 },
  ]), 8) { level: -6 },
  plop: v.mix([v.thud(100), v.bubbles(0.5, 240, 30) { gain: 0.8 }, v.noise(0.8, [4800, 3000], 0.8) { attack: 0.08, decay: 0.9, gain: 0.3 }]) { level: -2 },
}
