local v = import 'voices.libsonnet';

{
  // A pea pressed out of its pod: a soft squeeze, then a bright little pop as it flies.
  squeeze: v.mix([
    v.squeak(700, 0.08) { gain: 0.35 },
    v.pop(900, 0.06) { at: 0.05 },
    v.click(3000, 0.015) { at: 0.05, gain: 0.4 },
  ]) { length: 0.2, level: -6 },
}
