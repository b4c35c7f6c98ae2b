local v = import 'voices.libsonnet';

{
  // A quiet hall: wind on the paper screens, a far shout, the creak of a board
  hall: v.steady(v.mix([
    v.noise(9, 500, 0.4, 'low') { gain: 0.5, tremolo: [0.2, 0.4] },
    v.knock(300, 0.2) { at: 2.2, gain: 0.12 },
    v.syllable('a', [260, 300, 220], 0.3) { at: 5.1, gain: 0.08 },
  ]), 8) { level: -14 },
  // A snap of cloth, then the foot landing
  kick: v.mix([
    v.whoosh(0.16, [500, 2400, 900]) { gain: 0.6 },
    v.thud(110, 0.16) { at: 0.12 },
    v.effect('punch', 0.4) { at: 0.12, gain: 0.8 },
  ]) { level: -2 },
}
