local v = import 'voices.libsonnet';

{
  // One knock for each swing of the waiting egg, whose loop is as long.
  rattle: v.mix([
    v.mix([v.knock(520 + 60 * (i % 2), 0.06), v.rustle(0.1, 4200) { gain: 0.25 }]) { at: 0.16 * (i + 1), gain: [0.9, 1, 0.8, 0.5, 0.2][i] }
    for i in std.range(0, 4)
  ]) { loop: 2, level: -9 },
  unwrap: v.mix([v.rustle(0.8, 4600), v.crackle(0.7, 5200, [260, 60]) { gain: 0.8 }, v.whoosh(0.4) { at: 0.5, gain: 0.3 }]),
  bounce: v.mix([v.boing(220, 0.3) { at: 0.1 }, v.thud(170, 0.12) { at: 0.44, gain: 0.7 }, v.boing(260, 0.3) { at: 0.65, gain: 0.7 }, v.thud(180, 0.12) { at: 0.99, gain: 0.6 }]) { level: -4 },
  crack: v.mix([v.click(1900), v.crackle(0.18, 2600) { gain: 0.7 }, v.pop(520, 0.12) { at: 0.27, gain: 0.8 }, v.melody('G5 C6', 'kalimba', 0.08) { at: 0.3, gain: 0.4 }]),
  surprise: v.mix([v.pop(380, 0.16), v.melody('C5 E5 G5 C6 E6 G6:4', 'celesta', 0.06) { at: 0.1, gain: 0.7 }, v.squeak(1300) { at: 0.68, gain: 0.3 }]) { room: 0.2 },
}
