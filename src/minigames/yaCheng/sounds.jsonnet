local v = import 'voices.libsonnet';

{
  // A finger on the steel pan: a small metallic tick as the spring gives, and the dish ringing faintly under it.
  press: v.mix([
    v.click(3200, 0.015),
    v.modes(1480, [[1, 1, 0.22], [2.63, 0.45, 0.12], [5.1, 0.2, 0.06]]) { at: 0.004, gain: 0.45 },
    v.thud(140, 0.07) { gain: 0.55 },
  ]) { level: -5 },
  // The switch: a plastic click and the display's short, soft beep.
  switch: v.mix([
    v.click(1700, 0.025),
    v.tone(0.13, 2650) { attack: 0.008, decay: 0.2, at: 0.03, gain: 0.5 },
  ]) { level: -8 },
}
