local v = import 'voices.libsonnet';

{
  // A hall that murmurs, with a cheer now and then
  crowd: v.steady(v.mix([
    v.noise(8, 420, 0.5) { tremolo: [0.3, 0.4], gain: 0.8 },
    v.noise(8, 1300, 0.9) { tremolo: [0.7, 0.5], gain: 0.3 },
    v.effect('applause', 2.5) { at: 3, gain: 0.25 },
  ]), 8) { level: -12 },
  punch: v.mix([v.thud(90, 0.18), v.effect('punch', 0.4) { gain: 0.8 }, v.noise(0.12, [2400, 600], 1) { gain: 0.4 }]) { level: -2 },
}
