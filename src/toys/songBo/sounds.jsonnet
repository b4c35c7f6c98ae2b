local v = import 'voices.libsonnet';

// A bronze bowl's voice: a low hum with inharmonic partials above it, each split in two close tones that beat
// against each other, as a bowl that is not quite round does.
local f0 = 207.65;
local partials = [
  // ratio, gain, beat in hertz, decay of a strike
  [1, 1, 1.25, 11],
  [2.74, 0.62, 2.5, 7],
  [5.1, 0.3, 3.75, 3.6],
  [8.2, 0.13, 5, 1.8],
  [11.9, 0.05, 6.25, 0.9],
];

{
  // The song of the rim rubbed round: the partials held, a slow swell through them, and the mallet's faint grain.
  sing: v.steady(v.mix([
    v.tone(11, f0 * p[0], [1]) { gain: p[1], tremolo: [0.25 * (i + 1), 0.15] }
    for i in std.range(0, std.length(partials) - 1)
    for p in [partials[i]]
  ] + [
    v.tone(11, f0 * p[0] + p[2], [1]) { gain: p[1] * 0.8 }
    for p in partials
  ] + [
    v.noise(11, [2400, 3100, 2600], 1.6) { gain: 0.035, tremolo: [2.5, 0.6] },
  ]) { room: 0.35, roomSize: 1.4 }, 8) { level: -6 },

  // A strike: the padded mallet's soft knock, then the bowl ringing on for seconds, its upper partials first to go.
  dong: v.mix([
    v.modes(f0, std.flattenArrays([
      [[p[0], p[1], p[3]], [p[0] + p[2] / f0, p[1] * 0.8, p[3] * 0.9]]
      for p in partials
    ])),
    v.thud(160, 0.12) { gain: 0.35 },
    v.noise(0.03, 1800, 0.8) { decay: 0.025, gain: 0.15 },
  ]) { room: 0.35, roomSize: 1.4, stereo: true, level: -3 },
}
