local v = import 'voices.libsonnet';

{
  // The panel plays it at a third of its volume.
  win: v.mix([
    v.melody('G4 C5 E5 G5:2 E5 G5+C6:6', 'brass', 0.11),
    v.melody('G5 C6 E6 G6:2 E6 C7:6', 'glockenspiel', 0.11) { gain: 0.5 },
    v.pop(420, 0.12) { gain: 0.7 },
    v.applause(2) { at: 0.5, gain: 0.4 },
  ]) { room: 0.2, level: 7 },
  lose: v.mix([v.melody('E4:2 Eb4:2 D4:2 Db4:5', 'bassoon', 0.14), v.melody('E5:2 Eb5:2 D5:2 Db5:5', 'marimba', 0.14) { gain: 0.5 }]) { room: 0.15, level: -3 },
}
