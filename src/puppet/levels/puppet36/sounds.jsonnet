local v = import 'voices.libsonnet';

{
  // The chains paid out over the pulleys as the wheel turns: a rattle of links with a creak of wood
  rattle: v.mix([
    v.knock(1800, 0.03) { repeat: { count: 9, every: 0.06, gain: [1, 0.4] }, gain: 0.5 },
    v.knock(2600, 0.02) { at: 0.03, repeat: { count: 8, every: 0.07, gain: [0.8, 0.3] }, gain: 0.4 },
    v.squeak(420, 0.35) { gain: 0.3 },
  ]) { level: -6 },
  // A fairground tune going round in the distance
  organ: v.music('C F G C', lead='musicBox', backing='harp', tempo=100, seed=3) { level: -14 },
}
