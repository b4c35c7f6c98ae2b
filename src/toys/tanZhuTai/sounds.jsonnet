local v = import 'voices.libsonnet';

{
  // A bumper scores: the coil's thunk under a bright two-note bell.
  bumper: v.mix([
    v.thud(140, 0.12) { gain: 0.8 },
    v.knock(620, 0.05) { gain: 0.7 },
    v.chime(1568, 0.35) { gain: 0.45, at: 0.005 },
    v.chime(2093, 0.3) { gain: 0.3, at: 0.05 },
  ]) { level: -5 },
  // The flipper's solenoid: a hard clack with a little ring of the blade.
  flipper: v.mix([v.knock(300, 0.05), v.click(2200, 0.02) { gain: 0.7 }, v.thud(110, 0.07) { gain: 0.6 }]) { level: -6 },
  // The kicker lets go: a spring's twang and a rush of air.
  launch: v.mix([
    v.boing(210, 0.35) { gain: 0.8 },
    v.thud(80, 0.12) { gain: 0.8 },
    v.whoosh(0.32, [600, 2400, 1000]) { gain: 0.45, at: 0.03 },
  ]) { level: -5 },
  // The ball drops out of sight: a soft falling slide, then a hollow bump below the table.
  drain: v.mix([
    v.tone(0.45, [660, 220], [1, 0.3, 0.1]) { envelope: [0, 1, 0.6, 0], gain: 0.5 },
    v.thud(90, 0.3) { at: 0.38 },
    v.knock(180, 0.12) { at: 0.4, gain: 0.5 },
  ]) { room: 0.2, level: -6 },
  // The goal: a rising chime run.
  goal: v.melody('G5 C6 E6 G6:3', 'celesta', 0.06) { room: 0.3, level: -3 },
  // A nudge of the cabinet: the glass and the loose parts rattle, then the legs knock on the floor. The shake
  // starts it again in every frame that it lasts, so it opens softly on the rattle alone, which then runs on
  // without a seam, and the knock is heard once the shaking stops.
  rattle: v.mix([
    v.crackle(0.3, 2600, [320, 60]) { attack: 0.006 },
    v.noise(0.3, [900, 1400, 700], 2) { attack: 0.006, gain: 0.35 },
    v.thud(75, 0.25) { at: 0.07, gain: 0.9 },
    v.knock(230, 0.08) { at: 0.09, gain: 0.45 },
  ]) { level: -7 },
}
