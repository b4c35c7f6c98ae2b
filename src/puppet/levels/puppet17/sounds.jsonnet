local v = import 'voices.libsonnet';

{
  bonfire: v.steady(v.mix([
    v.noise(6, [180, 240, 160], 0.8, 'low') { tremolo: [0.8, 0.25] },
    v.noise(6, 900, 1.5) { gain: 0.3, tremolo: [2.3, 0.4] },
  ]), 5) { level: -8 },
  crackle: v.steady(v.mix([v.crackle(6, 2600, [12, 40, 8, 55, 20]), v.crackle(6, 1200, [6, 20, 4]) { gain: 0.6 }]), 5) { level: -10 },
}
