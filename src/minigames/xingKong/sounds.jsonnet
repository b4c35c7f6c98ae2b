local v = import 'voices.libsonnet';

// A still summer night: a breath of wind, crickets near and far, and now and then a soft bell from the stars.
local night = v.mix([
  v.noise(13, [260, 420, 300, 380, 260], 0.7) { gain: 0.5, tremolo: [0.15, 0.5] },
  v.grains(13, 26, 4600, spread=0.2, ring=0.03, tonal=true) { gain: 0.28, tremolo: [3.2, 0.9], pan: -0.4 },
  v.grains(13, 18, 3900, spread=0.2, ring=0.03, tonal=true) { gain: 0.2, tremolo: [2.3, 0.85], pan: 0.5 },
  v.melody('E6:8 -:4 B5:8 -:5 G6:8', 'celesta', beat=0.5, velocity=50) { gain: 0.25, at: 0.5, room: 0.6, roomSize: 1 },
]) { lowpass: 7000, stereo: true };

{
  night: v.steady(night, 12) { level: -12 },
}
