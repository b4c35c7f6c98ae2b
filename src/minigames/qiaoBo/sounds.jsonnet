local v = import 'voices.libsonnet';

// A brass bowl. Each of its modes is a pair a few hertz apart, whose beating is the bowl's slow wobble; the low ones
// ring for many seconds and the high ones die early. `hard` is how much of the upper modes and of the knock of the
// stick a strike has; a soft strike is rounder, darker and quieter.
local fundamental = 233;
local bowl(take, hard) =
  local beat = [0.0042, 0.0051, 0.0036][take];
  local upper = 0.25 + 0.75 * hard;
  v.mix([
    v.modes(fundamental, [
      [1, 1, 11],
      [1 + beat, 0.75, 10.5],
      [2.71, 0.5 * upper, 6.5],
      [2.71 * (1 + 1.3 * beat), 0.35 * upper, 6],
      [5.12, 0.3 * upper * upper, 3],
      [5.12 * (1 + 0.8 * beat), 0.18 * upper * upper, 2.8],
      [8.26, 0.14 * hard * hard, 1.4],
      [12.1, 0.06 * hard * hard, 0.7],
    ]),
    // The suede head meets the rim: a soft thud, with a small knock when it is hit hard.
    v.noise(0.04, 600 + 1400 * hard, 0.8) { decay: 0.035, gain: 0.1 + 0.25 * hard },
    v.knock(fundamental * 5.1, 0.03) { gain: 0.2 * hard },
  ]) { room: 0.28, roomSize: 1.6, attack: 0.002, level: if hard > 0.5 then 0 else -7 };

v.variants('bright', 3, function(take) bowl(take, 1), spread=0)
+ v.variants('mellow', 3, function(take) bowl(take, 0.2), spread=0)
