local v = import 'voices.libsonnet';

{
  won: v.mix([v.pop(520), v.melody('G5 C6 E6 G6:3', 'marimba', 0.1) { at: 0.35 }]) { room: 0.2, level: -2 },
}
+ v.variants('knock', 5, v.knock(430, 0.11) { level: -3 }, 0.3)
+ v.variants('grab', 3, v.mix([v.knock(720, 0.07), v.squeak(820, 0.13) { at: 0.03, gain: 0.35 }]) { level: -5 })
