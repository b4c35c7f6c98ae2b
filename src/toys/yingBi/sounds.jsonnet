local v = import 'voices.libsonnet';

// Two coins meet, or a coin meets the rail: a bright, ringing clink, dulled by the felt.
{
  clink: v.mix([
    v.noise(0.01, 7000, 1.2) { decay: 0.005, gain: 0.6 },
    v.modes(3100, [[1, 1, 0.12], [1.41, 0.6, 0.09], [2.27, 0.35, 0.06], [3.05, 0.2, 0.04]]) { gain: 0.6 },
  ]) { room: 0.08, roomSize: 0.3, level: -6 },
}
