local v = import 'voices.libsonnet';

{
  // The car's fire: a low roar that breathes, and the crackle of what burns in it
  roar: v.steady(v.mix([
    v.noise(6, [140, 210, 150], 0.8, 'low') { tremolo: [0.6, 0.3] },
    v.noise(6, 700, 1.2) { gain: 0.35, tremolo: [1.7, 0.45] },
  ]), 5) { level: -8 },
  crackle: v.steady(v.mix([v.crackle(6, 2400, [14, 45, 10, 60, 22]), v.crackle(6, 1000, [6, 24, 4]) { gain: 0.6 }]), 5) { level: -11 },
  // The car goes up: a deep boom, a crash of metal and glass, and pieces coming down
  blast: v.mix([
    v.thud(45, 1.1),
    v.drum('crash', 80) { gain: 0.4 },
    v.noise(1.6, [2600, 160], 0.6) { envelope: [0, 1, 0.4, 0.15, 0], gain: 0.9 },
    v.crackle(0.9, 3200, [500, 20]) { at: 0.1, gain: 0.5 },
    v.knock(300, 0.2) { at: 0.7, repeat: { count: 3, every: 0.35, gain: [0.6, 0.3] } },
  ]) { room: 0.4, level: -1 },
}
