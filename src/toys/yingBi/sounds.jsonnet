local v = import 'voices.libsonnet';

// Two brass coins strike: a hard tick and a short bright ring, with the inharmonic partials of a thin disc, dulled
// by the felt under them. Each take is a pair of coins of its own, a little apart in size and in the blow.
local coin(i) =
  local f = [3350, 3620, 3180, 3900, 3480][i];
  v.mix([
    v.noise(0.006, 9000, 1.4) { decay: 0.004, gain: 0.9 },
    v.modes(f, [[1, 1, 0.07], [1.51, 0.55, 0.05], [2.32, 0.4, 0.035], [3.11, 0.22, 0.025]]) { gain: 0.7 },
    v.modes(f * 1.13, [[1, 0.7, 0.05], [1.62, 0.35, 0.03]]) { at: 0.0015, gain: 0.45 },
  ]) { room: 0.06, roomSize: 0.25, lowpass: 12000, level: -4 };

// A coin runs into the rail: the cushion takes the blow and the wood knocks low and short, with a little of the
// coin's own ring on top.
local rail(i) =
  local f = [260, 300, 235, 280][i];
  v.mix([
    v.knock(f, 0.06) { gain: 1 },
    v.thud(f / 2.2, 0.08) { gain: 0.5 },
    v.modes(3400 + 150 * i, [[1, 1, 0.03], [1.51, 0.4, 0.02]]) { at: 0.002, gain: 0.18 },
  ]) { room: 0.07, roomSize: 0.3, lowpass: 7000, level: -5 };

{
  // A coin sliding over the felt: a soft, close hush with the grain of the cloth in it.
  felt: v.steady(v.mix([
    v.noise(5, [1500, 2100, 1700], 0.7) { gain: 0.7, tremolo: [2.3, 0.15] },
    v.grains(5, 160, 2600, spread=0.9, ring=0.006) { gain: 0.35 },
  ]) { lowpass: 5200, highpass: 350 }, 3) { level: -16 },
  // A coin through the goal: two quick bright notes over a soft chime.
  goal: v.mix([
    v.melody('E6 B6:2', 'celesta') { gain: 0.8 },
    v.chime(1975, 0.9) { at: 0.09, gain: 0.35 },
  ]) { room: 0.18, roomSize: 0.6, level: -7 },
} + v.variants('coin', 5, coin) + v.variants('rail', 4, rail)
