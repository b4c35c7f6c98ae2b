local v = import 'voices.libsonnet';

// Solid beech in a hollow box; a little below the common loudness, since a knock often meets the fingertip.
local clonk(freq) = v.mix([v.knock(freq, 0.17), v.knock(freq * 1.9, 0.06) { gain: 0.35 }, v.thud(150, 0.1) { gain: 0.3 }]) { room: 0.1, level: -1.5 };

{ low: clonk(300), middle: clonk(420), high: clonk(580), slide: v.rustle(0.32, 950) { lowpass: 3200 } }
