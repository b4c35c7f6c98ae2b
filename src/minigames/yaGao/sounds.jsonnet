local v = import 'voices.libsonnet';

// Foam rushing from the horn: a broad hiss that swells at once and dies with the burst.
local spray(take) = v.mix([
  v.noise(1.1, [2600 + 200 * take, 3600, 3000], 0.5) { envelope: [[0, 0], [0.06, 1], [0.8, 0.85], [1, 0]] },
  v.noise(1.1, [900, 1200], 0.8) { envelope: [[0, 0], [0.05, 1], [0.85, 0.6], [1, 0]], gain: 0.4 },
  v.click(1500, 0.03) { gain: 0.35 },
]) { lowpass: 9000 };

{
  // The two loops of the fire: the crackle of the wood, and the flames' low roar.
  crackle: v.steady(v.crackle(6.5, 2200, [70, 40, 90, 50, 80]) { gain: 1 }, 5) { level: -6 },
  roar: v.steady(v.noise(7, [220, 320, 260, 300], 0.8, 'low') { tremolo: [3, 0.35] }, 6) { level: -10 },
  // The fire going out: a hiss, a soft thump of steam and the last crackles.
  out: v.mix([
    v.noise(1.4, [5000, 2000], 0.6) { envelope: [[0, 0], [0.04, 1], [1, 0]] },
    v.thud(110, 0.3) { gain: 0.6 },
    v.crackle(0.6, 2400, [60, 5]) { at: 0.2, gain: 0.3 },
  ]) { room: 0.15 },
  // And catching again.
  ignite: v.mix([
    v.whoosh(0.6, [200, 900, 300]) { gain: 0.9 },
    v.crackle(0.5, 2000, [20, 120]) { at: 0.15, gain: 0.4 },
  ]),
}
+ v.variants('spray', 3, spray, spread=0.04)
// The lever's squeeze.
+ v.variants('lever', 3, function(take) v.mix([v.click(1700 + 150 * take, 0.04), v.knock(600, 0.03) { gain: 0.4 }]))
