local v = import 'voices.libsonnet';

{
  // Dry sand drawn through by a finger or a rake: a soft, grainy hush.
  sand: v.mix([
    v.grains(1.6, [260, 420, 300, 180], 1900, spread=1.6, ring=0.008),
    v.noise(1.6, [700, 1300, 900], 0.9) { gain: 0.4 },
  ]) { envelope: [[0, 0], [0.12, 1], [0.6, 0.7], [1, 0]], lowpass: 6500, level: -8 },
  // A wave running up the sand and drawing back.
  wave: v.mix([
    v.noise(3, [300, 1400, 900, 500], 0.7, 'low') { envelope: [[0, 0], [0.3, 1], [0.55, 0.8], [1, 0]] },
    v.grains(3, [40, 500, 200, 60], 3800, spread=1.2, ring=0.02) { gain: 0.4 },
  ]) { room: 0.2, roomSize: 0.7, level: -5 },
}
