local v = import 'voices.libsonnet';

{
  swim: v.steady(v.mix([v.noise(4, [500, 700, 450], 0.9) { tremolo: [1.6, 0.6] }, v.bubbles(4, 300, 6) { gain: 0.4 }]), 3) { level: -12 },
  harbour: v.steady(v.mix([
    v.noise(8, [260, 200, 300], 0.5, 'low') { tremolo: [0.2, 0.5] },
    v.noise(8, 1400, 0.7) { gain: 0.15, tremolo: [0.15, 0.6] },
    v.melody('A5 F5', 'whistle', 0.3) { at: 3, gain: 0.08 },
  ]), 7) { level: -13 },
  splash: v.mix([v.noise(0.7, [3200, 900], 0.8) { attack: 0.01, decay: 0.7 }, v.bubbles(0.5, 380, 30) { gain: 0.6 }, v.thud(100, 0.2)]) { level: -3 },
  chomp: v.mix([v.knock(180, 0.12), v.crackle(0.2, 1800, [300, 60]), v.thud(70, 0.25) { at: 0.05 }]) { level: -2 },
}
