local v = import 'voices.libsonnet';

{
  // A stick of chalk set to the slate: a dry scratch and a little tap.
  mark: v.mix([v.noise(0.16, [2800, 4200, 2200], 1.4) { decay: 0.09, gain: 0.6 }, v.knock(900, 0.04) { gain: 0.5 }]) { length: 0.22 },
  win: v.melody('C5 E5 G5 C6:3', 'marimba', beat=0.1) { room: 0.25 },
  draw: v.melody('E5 - E5+G5:3', 'marimba', beat=0.1) { room: 0.2 },
  lose: v.melody('G4 E4 C4:3', 'marimba', beat=0.15) { room: 0.2 },
}
