local v = import 'voices.libsonnet';

// Paper drawn out of paper: a dry rustle that rises, the swish of the note through the air, and a soft flick at its end.
local slide(take) = v.mix([
  v.rustle(0.3, 2600 + 300 * take) { gain: 0.8, envelope: [0, 0.7, 1, 0.3, 0] },
  v.whoosh(0.32, [900, 2400 + 200 * take, 1500]) { at: 0.06, gain: 0.6 },
  v.click(3200 + 150 * take, 0.02) { at: 0.3, gain: 0.2 },
]) { level: -6 };

{
  // An envelope laid on the cloth.
  arrive: v.mix([v.thud(140, 0.16) { gain: 0.7 }, v.rustle(0.22, 2200) { at: 0.01, gain: 0.5 }]) { level: -8 },
}
+ v.variants('slide', 4, slide, spread=0.04)
