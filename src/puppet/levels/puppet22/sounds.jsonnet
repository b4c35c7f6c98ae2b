local v = import 'voices.libsonnet';

{
  site: v.steady(v.mix([
    v.noise(8, [260, 220, 300], 0.6, 'low') { gain: 0.5, tremolo: [0.3, 0.3] },
    v.knock(900, 0.05) { at: 1.1, gain: 0.2 },
    v.knock(900, 0.05) { at: 1.5, gain: 0.2 },
    v.knock(760, 0.05) { at: 4.6, gain: 0.18 },
  ]), 6) { level: -12 },
  tie: v.mix([
    v.tone(0.9, [820, 800], [1, 0.6, 0.4, 0.3, 0.2], [40, 0.3]) { decay: 0.8 },
    v.knock(1400, 0.06),
  ]) { room: 0.25, level: -4 },
  shi: v.mix([
    v.thud(70, 0.35),
    v.crackle(0.3, 2200, [80, 10]) { gain: 0.5 },
  ]) { room: 0.15, level: -3 },
}
