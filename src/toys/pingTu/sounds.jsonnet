local v = import 'voices.libsonnet';

{
  // The countdown's tick: a small wooden block, bright and dry.
  tick: v.mix([v.knock(1250, 0.05) { gain: 0.8 }, v.click(3600, 0.015) { gain: 0.35 }]) { level: -2 },
  // A card piece pressed home into its hollow: a soft thump of card on board and the click of the tab going in.
  snap: v.mix([
    v.thud(190, 0.08) { gain: 0.7 },
    v.click(2300, 0.02) { at: 0.025, gain: 0.6 },
    v.knock(720, 0.06) { at: 0.02, gain: 0.5 },
  ]) { room: 0.08 },
  // The whole picture done: a rising run on the glockenspiel over a harp chord.
  win: v.mix([
    v.melody('C5 E5 G5 C6 E6:4', 'glockenspiel', beat=0.1) { gain: 0.8 },
    v.melody('C4+E4+G4+C5:10', 'harp', beat=0.1) { gain: 0.6 },
  ]) { room: 0.3, roomSize: 0.6 },
  // A camera's shutter: the blade's snap and the wind-on after it.
  shutter: v.mix([
    v.click(4200, 0.012) { gain: 0.9 },
    v.noise(0.05, [5200, 2600], 1.4) { decay: 0.03, gain: 0.5 },
    v.click(2600, 0.02) { at: 0.07, gain: 0.7 },
    v.grains(0.18, [[0, 240], [1, 120]], 1800, spread=0.6, ring=0.006) { at: 0.12, gain: 0.3 },
  ]) { room: 0.05 },
}
