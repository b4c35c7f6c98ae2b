local v = import 'voices.libsonnet';

// A deep plastic key: it bottoms out with a round thock and a spring's tick, and comes back with a lighter clack.
local down(take) = v.mix([
  v.knock(210 + 22 * take, 0.06) { gain: 0.9 },
  v.click(3100 + 260 * take, 0.012) { gain: 0.5 },
  v.noise(0.025, 1400, 1.2) { decay: 0.015, gain: 0.3 },
]) { level: -5 };
local up(take) = v.mix([
  v.click(2200 + 210 * take, 0.018) { gain: 0.7 },
  v.knock(460 + 35 * take, 0.03) { gain: 0.4 },
]) { level: -11 };

v.variants('down', 4, down) + v.variants('up', 4, up)
