local v = import 'voices.libsonnet';

// The wet tearing of flesh, and the drops that follow.
local squelch(freq, length) = v.mix([
  v.noise(length, [freq * 2.4, freq, freq * 0.6], 2.2) { attack: 0.004, decay: length * 1.3, tremolo: [46, 0.55] },
  v.grains(length, [380, 60], freq * 2.2, spread=1.2, ring=0.012) { gain: 0.55, lowpass: 7000 },
  v.bubbles(0.26, freq, 26) { at: 0.07, gain: 0.2 },
]);

{
  swipe: v.whoosh(0.2, [700, 3400, 1300]) { level: -6 },
  toss: v.mix([v.thud(150, 0.14) { gain: 0.6 }, v.whoosh(0.5, [220, 700, 1100]) { at: 0.03 }]) { level: -9 },
}
+ v.variants('crisp', 3, v.mix([v.crackle(0.1, 2300, [900, 200]), v.knock(210, 0.1) { gain: 0.7 }, squelch(900, 0.2) { at: 0.02, gain: 0.7 }]))
+ v.variants('juicy', 3, v.mix([v.pop(380, 0.06) { gain: 0.5 }, squelch(1400, 0.26)]))
+ v.variants('soft', 3, v.mix([v.thud(170, 0.1) { gain: 0.6 }, squelch(750, 0.22)]))
