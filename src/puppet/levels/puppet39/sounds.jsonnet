local v = import 'voices.libsonnet';

{
  // A barrel organ at the fair
  fair: v.music('C G7 C F | C G7 C C', 'E5 G5 C6:2 | D5 F5 B5:2 | C6 E5 G5:2 | F5 A5 C6:2 | E5 G5 C6:2 | D5 G5 B5:2 | C6 G5 E5 | C5:3', lead='musicBox', backing='pizzicato', pad='accordion', tempo=120, beats=3) { level: -14 },
  // The cork gun's pop
  pop: v.mix([
    v.pop(520, 0.12),
    v.noise(0.25, [2400, 900], 1) { decay: 0.5, gain: 0.5 },
    v.thud(140, 0.15) { gain: 0.5 },
  ]) { room: 0.15, level: -2 },
  // A cup set down, or lifted off the table
  lift: v.knock(340, 0.16) { level: -6 },
}
