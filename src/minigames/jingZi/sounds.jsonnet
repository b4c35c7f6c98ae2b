local v = import 'voices.libsonnet';

{
  place: v.mix([v.knock(560), v.click(2100) { gain: 0.35 }, v.knock(610, 0.06) { at: 0.07, gain: 0.2 }]),
  win: v.melody('C5 E5 G5 C6+E6:4', 'marimba', beat=0.1) { room: 0.2 },
  draw: v.melody('G4 - G4+C5:3', 'marimba', beat=0.1) { room: 0.2 },
  lose: v.melody('E4 D4 A3:3', 'marimba', beat=0.16) { room: 0.2 },
}
