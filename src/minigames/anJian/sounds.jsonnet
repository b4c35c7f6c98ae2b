local v = import 'voices.libsonnet';

// Every kind of button has a voice of its own, and the ones that are pressed most have several takes.
{}
// A hollow dome on a spring: a deep plastic thock, and a twangy clack as the spring throws it back.
+ v.variants('arcadeDown', 3, function(take) v.mix([
  v.knock(180 + 20 * take, 0.09),
  v.click(1100 + 90 * take, 0.03) { gain: 0.6 },
  v.thud(110, 0.1) { gain: 0.5 },
]) { level: -3 })
+ v.variants('arcadeUp', 3, function(take) v.mix([
  v.click(1800 + 120 * take, 0.02),
  v.modes(900 + 60 * take, [[1, 0.5, 0.12], [2.7, 0.3, 0.06]], glide=0.9) { at: 0.005, gain: 0.35 },
  v.knock(340, 0.04) { gain: 0.5 },
]) { level: -6 })
// A latch: two quick clicks as the catch goes over and seats.
+ v.variants('latch', 3, function(take) v.mix([
  v.click(2200 + 150 * take, 0.02),
  v.click(1500 + 100 * take, 0.03) { at: 0.045, gain: 0.8 },
  v.knock(420, 0.05) { at: 0.045, gain: 0.45 },
]) { level: -4 })
// A rocker: a broad, hollow clack.
+ v.variants('rocker', 3, function(take) v.mix([
  v.knock(250 + 30 * take, 0.07),
  v.click(1300 + 110 * take, 0.025) { gain: 0.7 },
  v.noise(0.04, 700, 0.8) { decay: 0.03, gain: 0.3 },
]) { level: -3 })
// A metal lever: a sharp snick, and the spring inside rings for a moment.
+ v.variants('lever', 3, function(take) v.mix([
  v.click(3600 + 200 * take, 0.012),
  v.chime(2400 + 170 * take, 0.12) { at: 0.004, gain: 0.25 },
  v.knock(620, 0.03) { gain: 0.4 },
]) { level: -5 })
// A clicky keyboard switch: a bright click at the top of the travel and a clack as it bottoms out; a softer pair back up.
+ v.variants('keyDown', 4, function(take) v.mix([
  v.click(4200 + 220 * take, 0.01),
  v.click(1900 + 100 * take, 0.025) { at: 0.022, gain: 0.8 },
  v.knock(380, 0.04) { at: 0.022, gain: 0.5 },
]) { level: -4 })
+ v.variants('keyUp', 4, function(take) v.mix([
  v.click(2600 + 140 * take, 0.018),
  v.knock(480, 0.03) { gain: 0.3 },
]) { level: -9 })
// Rubber: a muffled squish going down and a soft pop coming back.
+ v.variants('rubberDown', 3, function(take) v.mix([
  v.thud(150 + 20 * take, 0.07),
  v.noise(0.06, [900, 400], 1.2) { decay: 0.05, gain: 0.35 },
]) { level: -4, lowpass: 3000 })
+ v.variants('rubberUp', 3, function(take) v.mix([v.pop(420 + 40 * take, 0.05)]) { level: -8, lowpass: 4000 })
