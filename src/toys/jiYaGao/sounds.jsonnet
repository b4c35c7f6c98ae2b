local v = import 'voices.libsonnet';

// A squeeze of the tube: the soft plastic crackling under the thumb, then the paste squelching through the nozzle
// with a few small wet pops.
v.variants('squeeze', 4, v.mix([
  v.crackle(0.16, 2600, [120, 40]) { gain: 0.35, lowpass: 6000 },
  v.noise(0.38, [[0, 260], [0.4, 700], [1, 420]], 2.2) { envelope: [0, 0.7, 1, 0.8, 0.4, 0], at: 0.03 },
  v.bubbles(0.3, 420, 18) { at: 0.08, gain: 0.45 },
]) { level: -6, lowpass: 5000 }, spread=0.12)
