local v = import 'voices.libsonnet';

{
  simmer: v.steady(v.mix([v.noise(6, 130, 0.8, 'low') { gain: 0.7 }, v.bubbles(6, 190, 7), v.crackle(6, 2400, 12) { gain: 0.25 }]), 5) { level: -6 },
  plop: v.mix([v.thud(110), v.bubbles(0.4, 260, 30) { gain: 0.8 }, v.noise(0.8, [5000, 3500], 0.8) { attack: 0.08, decay: 0.9, gain: 0.3 }]) { level: -2 },
}
