local v = import 'voices.libsonnet';

{
  // A gold bean slides into the treasure bowl: a bright coin-like ring over a small slide.
  catch: v.mix([
    v.modes(1568, [[1, 1, 0.5], [1.003, 0.5, 0.5], [2.4, 0.35, 0.25], [4.1, 0.15, 0.12]]) { at: 0.03 },
    v.modes(2093, [[1, 0.8, 0.45], [2.6, 0.25, 0.2]]) { at: 0.1, gain: 0.7 },
    v.noise(0.06, [4000, 7000], 1.5) { decay: 0.04, gain: 0.2 },
  ]) { room: 0.18, roomSize: 0.7, level: -3 },
  // The bomb: a deep boom with a crackle of sparks after it.
  boom: v.mix([
    v.effect('explosion', 1.2, -5) { gain: 1 },
    v.thud(70, 0.5) { gain: 0.7 },
    v.crackle(0.6, 2400, [300, 40]) { at: 0.08, gain: 0.3 },
  ]) { level: -2 },
}
