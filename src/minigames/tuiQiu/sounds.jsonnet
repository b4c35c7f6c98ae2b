local v = import 'voices.libsonnet';

{
  // It rolls over the lip and rattles down to the bottom of the cup; then a small tune.
  win: v.mix([
    v.knock(240, 0.08) { repeat: { count: 6, every: [0.11, 0.04], gain: [1, 0.25], speed: [1, 1.3] } },
    v.thud(110, 0.2) { at: 0.05, gain: 0.6 },
    v.melody('E5 G5 C6 E6+G6:4', 'marimba', 0.1) { at: 0.35, room: 0.25 },
  ]) { level: -2 },
}
// A hard ball knocks on a rubber-padded wooden rail.
+ v.variants('knock', 4, v.mix([
  v.knock(520, 0.07),
  v.thud(160, 0.12) { gain: 0.55 },
  v.click(2800, 0.015) { gain: 0.35 },
]) { level: -3 })
