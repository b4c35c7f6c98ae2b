local v = import 'voices.libsonnet';

local swish(length) = v.noise(length, [1300, 2600, 1700], 1.1) { envelope: [0, 1, 0.8, 0.5, 0], lowpass: 6000 };

{
  // A fingertip on a cold pane.
  touch: v.mix([v.thud(210, 0.07), v.chime(1750, 0.14) { gain: 0.3 }]) { level: -4 },
  // Wet skin sticks and slips on the glass.
  squeak: v.mix([
    swish(0.36),
    v.tone(0.24, [760, 1080, 1180, 1010], [1, 0.4, 0.2, 0.06], [46, 0.03]) { envelope: [0, 1, 0.7, 0], tremolo: [58, 0.5], at: 0.04, gain: 0.5 },
  ]) { room: 0.08, level: -4 },
  // A palm rubbing fogged glass: a soft hiss with a faint squeak in it, as long as the finger keeps moving.
  rub: v.steady(v.mix([
    v.noise(4, 1700, 0.8) { tremolo: [3.5, 0.3] },
    v.noise(4, 4200, 2) { gain: 0.25 },
    v.grains(4, 70, 2400, spread=1, ring=0.008) { gain: 0.18 },
  ]) { lowpass: 7000 }, 3) { level: -8 },
  wipe: v.mix([swish(0.7), v.grains(0.6, 90, 2600) { gain: 0.2, envelope: [0, 1, 0] }]) { level: -3 },
  breathe: v.noise(0.9, [1100, 700], 0.9) { envelope: [0, 1, 0.6, 0.2, 0], lowpass: 3000, level: -10 },
  clean: v.mix([
    v.melody('G5 C6 E6 G6 C7:4', 'celesta', beat=0.09),
    v.chime(2093, 1.4) { at: 0.36, gain: 0.35 },
  ]) { room: 0.3, roomSize: 1.2 },
}
