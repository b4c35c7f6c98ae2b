local v = import 'voices.libsonnet';

local toot(at, length) = v.mix([v.tone(length, hz, [1, 0.7, 0.5, 0.3, 0.2]) for hz in [392, 494]]) { at: at, envelope: [[0, 0], [0.1, 1], [0.85, 1], [1, 0]] };

{
  // It swells as the car comes near, and drops in pitch as it passes.
  engine: v.mix([
    v.tone(8, [[0, 62], [0.62, 84], [0.72, 58], [1, 52]], [1, 0.9, 0.7, 0.5, 0.4, 0.3, 0.2, 0.15]) { tremolo: [19, 0.4] },
    v.noise(8, [[0, 300], [0.66, 1100], [1, 300]], 0.7) { gain: 0.5 },
  ]) { envelope: [[0, 0.1], [0.3, 0.4], [0.52, 0.9], [0.68, 1], [1, 0.1]], level: 8 },
  horn: v.mix([toot(0, 0.13), toot(0.2, 0.3)]) { lowpass: 2800, room: 0.15, level: -6 },
}
