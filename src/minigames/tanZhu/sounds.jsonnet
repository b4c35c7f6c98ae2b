local v = import 'voices.libsonnet';

{
  // A coiled spring lets go under the marble.
  booster: v.mix([v.boing(150, 0.45), v.thud(90, 0.15) { gain: 0.7 }, v.whoosh(0.3, [500, 1800, 900]) { gain: 0.4, at: 0.04 }]) { level: -4 },
  // The flower: a little rising chime.
  flower: v.melody('C6 E6 G6 C7:3', 'celesta', 0.07) { room: 0.3, level: -3 },
}
// The flipper's solenoid clacks.
+ v.variants('flipper', 3, v.mix([v.knock(260, 0.05), v.click(1900, 0.02) { gain: 0.6 }, v.thud(120, 0.08) { gain: 0.5 }]) { level: -4 })
// Steel on a rubber ring: a bright knock with a ring to it.
+ v.variants('knock', 4, v.mix([v.knock(880, 0.06), v.chime(1760, 0.12) { gain: 0.3 }, v.click(3400, 0.015) { gain: 0.4 }]) { level: -4 })
