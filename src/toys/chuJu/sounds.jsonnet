local v = import 'voices.libsonnet';

{
  // A petal torn from the flower's heart: a soft fibrous tear with a little snap at its end.
  pluck: v.mix([
    v.rustle(0.16, 3600) { gain: 0.7 },
    v.click(2200, 0.02) { at: 0.11, gain: 0.5 },
  ]) { length: 0.26, level: -8 },
}
