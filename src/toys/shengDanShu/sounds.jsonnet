local v = import 'voices.libsonnet';

// A bauble hooked on a branch: a thin glass ring with a higher partial, and the needles brushing past.
// A bauble shattering: a bright crack, a spray of tinkling splinters, and the pieces skittering on the floor.
{
  clink: v.mix([
    v.chime(2093, 0.7) { gain: 0.7 },
    v.chime(3520, 0.35) { at: 0.006, gain: 0.35 },
    v.click(5200, 0.012) { gain: 0.4 },
    v.rustle(0.22, 2600) { gain: 0.3 },
  ]) { level: -7 },
}
+ v.variants('shatter', 4, function(take) v.mix([
  v.noise(0.05, [9000, 5200, 2400], 0.8) { attack: 0.001, decay: 0.035 },
  v.click(4200 + 300 * take, 0.02) { gain: 0.8 },
  v.grains(0.55, [420, 60], 5200 + 400 * take, spread=0.7, ring=0.05, tonal=true) { at: 0.01, gain: 0.55 },
  v.chime(2600 + 220 * take, 0.4) { at: 0.004, gain: 0.25 },
  v.crackle(0.35, 3400, [160, 20]) { at: 0.18, gain: 0.3 },
]) { level: -4 }, spread=0.04)
