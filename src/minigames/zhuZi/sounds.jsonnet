local layout = import 'layout.libsonnet';
local v = import 'voices.libsonnet';

// A metal tube hung from one end and struck near the middle. Its modes lie where a free bar's do, each a pair a
// hair apart whose beating is the slow shimmer of a chime; the fundamental rings for seconds, the high modes die
// early. Takes differ in where and how hard the clapper lands: `hard` brings up the upper modes and the tick.
local tube(note, take) =
  local f = v.hz(note), hard = [0.55, 0.85, 0.35][take], beat = [0.0021, 0.0028, 0.0017][take];
  v.mix([
    v.modes(f, [
      [1, 1, 5.5],
      [1 + beat, 0.6, 5],
      [2.756, 0.55 * hard, 2.6],
      [2.756 * (1 + 1.4 * beat), 0.3 * hard, 2.4],
      [5.404, 0.3 * hard * hard, 1.1],
      [8.933, 0.12 * hard * hard, 0.45],
    ]),
    // The wooden clapper meets the metal: a short bright tick.
    v.noise(0.012, 5200 + 2500 * hard, 1.2) { decay: 0.01, gain: 0.1 + 0.15 * hard },
  ]) { room: 0.3, roomSize: 1.4, attack: 0.001, level: -3 + 3 * (hard - 0.55) };

{ [t.note + '-' + (take + 1)]: tube(t.note, take) for t in layout.tubes for take in [0, 1, 2] }
+ {
  // The swipe's answer at once: the wind brushes the tubes lightly, high to low, before the clapper swings in.
  brush: v.mix([
    v.mix([tube(note, 2)]) { at: at, gain: gain }
    for it in [['C6', 0, 0.5], ['A5', 0.07, 0.42], ['G5', 0.15, 0.34], ['E5', 0.24, 0.26]]
    for note in [it[0]]
    for at in [it[1]]
    for gain in [it[2]]
  ]) { level: -9 },
  whoosh: v.whoosh(0.42, [300, 1300, 500]) { level: -8, room: 0.1 },
}
