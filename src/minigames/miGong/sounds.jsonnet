local v = import 'voices.libsonnet';

{
  button: v.mix([v.click(1700, 0.025), v.knock(330, 0.06) { gain: 0.6 }]) { level: -4 },
  // Glass rolling over a hollow board.
  roll: v.steady(v.mix([
    v.noise(3, 260, 3) { tremolo: [9, 0.3] },
    v.noise(3, 720, 4) { gain: 0.4 },
    v.grains(3, 90, 1500, ring=0.006) { gain: 0.16 },
  ]) { lowpass: 3000 }, 2) { level: -10 },
  // It drops into the cup and rattles to rest.
  win: v.mix([
    v.knock(300) { repeat: { count: 5, every: [0.13, 0.05], gain: [1, 0.3], speed: [1, 1.25] } },
    v.melody('G5 C6 E6 G6 E6+C7:4', 'marimba', 0.11) { at: 0.3, room: 0.2 },
  ]),
} + v.variants('knock', 4, v.mix([v.knock(560, 0.09), v.click(3300, 0.02) { gain: 0.5 }]) { level: -1.5 })
