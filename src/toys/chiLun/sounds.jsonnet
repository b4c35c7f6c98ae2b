local v = import 'voices.libsonnet';

// A plastic tooth drops off its neighbour into the next gap: a short dry tick over a hollow knock.
{
  click: v.mix([
    v.noise(0.01, 5200, 1.3) { decay: 0.005, gain: 0.7 },
    v.modes(1750, [[1, 1, 0.022], [1.63, 0.5, 0.016], [2.9, 0.25, 0.01]]) { gain: 0.7 },
    v.modes(420, [[1, 0.6, 0.05], [2.3, 0.2, 0.03]]) { at: 0.002, gain: 0.55 },
  ]) { room: 0.05, roomSize: 0.25, level: -4 },
}
