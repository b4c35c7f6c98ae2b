local v = import 'voices.libsonnet';

// Thin boards: the smaller the piece, the higher it rings. A little below the common loudness, since a knock often
// meets the fingertip and a rustle in the mix.
local tick(freq) = v.mix([v.knock(freq, 0.1), v.knock(freq * 2.3, 0.04) { gain: 0.4 }]) { level: -1.5 };

{ large: tick(520), medium: tick(700), small: tick(940) } + v.variants('slide', 2, v.rustle(0.3, 2300) { lowpass: 5500 })
