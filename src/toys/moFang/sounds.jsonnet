local v = import 'voices.libsonnet';

// Small plastic voices: a button's soft click, the ball's tick, the rocker's clack and the wheel's ratchet; and the
// three loops that follow a finger: the stick scraping in its boot, the dial's detents, and a fingertip on smooth
// plastic. The loops are loud, for the toy turns them down to the finger's speed.
{
  click: v.mix([v.click(2600, 0.025), v.knock(620, 0.05) { gain: 0.6, at: 0.004 }]) { level: -8 },
  roll: v.mix([v.crackle(0.12, 1800, [120, 40]), v.knock(900, 0.03) { gain: 0.3 }]) { level: -12 },
  clack: v.mix([v.click(1900, 0.03), v.knock(340, 0.08) { gain: 0.8, at: 0.006 }, v.thud(140, 0.06) { gain: 0.3 }]) { level: -6 },
  ratchet: v.mix([v.grains(0.14, [70, 40], 2400, spread=0.3, ring=0.004), v.knock(1200, 0.02) { gain: 0.3 }]) { level: -10 },
  scrape: v.steady(v.noise(3, [900, 1100, 900], 1.4) { lowpass: 2600 }, 2) { level: -3 },
  purr: v.steady(v.grains(3, 60, 2000, spread=0.2, ring=0.004) { lowpass: 5000 }, 2) { level: -3 },
  whisper: v.steady(v.noise(3, [2400, 3000, 2400], 0.8) { lowpass: 5000 }, 2) { level: -6 },
}
