local v = import 'voices.libsonnet';

// The teeth of the knife through a crisp crust, a soft crumb after it, and the blade's knock on the board.
local chop = v.mix([
  v.crackle(0.12, 2600, [700, 120]) { gain: 0.8 },
  v.rustle(0.16, 1800) { at: 0.03, gain: 0.5 },
  v.knock(190, 0.12) { at: 0.09, gain: 0.7 },
]) { level: -7 };

{
  // A loaf set down on the board: a soft, crusty thump.
  loaf: v.mix([v.thud(110, 0.2), v.rustle(0.12, 2200) { gain: 0.3 }]) { level: -8 },
}
+ v.variants('chop', 3, chop)
