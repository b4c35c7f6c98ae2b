local v = import 'voices.libsonnet';

{
  // A dry wind through the quarry, a far-off clink and a bird
  wind: v.steady(v.mix([
    v.noise(10, 380, 0.5) { tremolo: [0.2, 0.5] },
    v.noise(10, 1600, 1.2) { tremolo: [0.35, 0.6], gain: 0.25 },
    v.knock(2200, 0.05) { at: 2.2, gain: 0.12 },
    v.knock(2300, 0.05) { at: 2.6, gain: 0.1 },
    v.effect('birds', 1.2) { at: 5, gain: 0.15 },
  ]), 8) { level: -14 },
  // Steel on stone: a ringing clank and falling grit
  strike: v.mix([
    v.thud(95, 0.25),
    v.modes(1480, [[1, 1, 0.3], [2.7, 0.5, 0.18], [4.1, 0.3, 0.1]]) { gain: 0.45 },
    v.crackle(0.5, 3000, [260, 20]) { at: 0.03, gain: 0.5 },
  ]) { room: 0.25, level: -3 },
  split: v.mix([
    v.thud(60, 0.6),
    v.crackle(0.9, 1800, [500, 30]),
    v.noise(1.2, [1200, 300], 0.7) { envelope: [0, 1, 0.5, 0.2, 0], gain: 0.6 },
    v.knock(300, 0.12) { at: 0.3, repeat: { count: 5, every: [0.08, 0.2], gain: [1, 0.3], vary: 0.3 } },
  ]) { room: 0.3, level: -2 },
}
