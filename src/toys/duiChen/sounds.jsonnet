local v = import 'voices.libsonnet';

{
  // A wet brush drawn over paper: a soft, smooth swish without grit.
  paint: v.mix([
    v.noise(0.45, [500, 1100, 800], 1.1) { gain: 0.8 },
    v.grains(0.45, [30, 90, 40], 1500, spread=0.8, ring=0.01) { gain: 0.2 },
  ]) { envelope: [[0, 0], [0.2, 1], [0.6, 0.75], [1, 0]], lowpass: 4500, room: 0.06, roomSize: 0.35, level: -8 },
}
