local v = import 'voices.libsonnet';

local shot(freq) = v.mix([v.noise(0.14, [3200, 700], 0.9) { decay: 0.8 }, v.thud(freq, 0.12), v.click(1800, 0.02)]);
local burst(freq, gaps) = v.mix([shot(freq + i * 7) { at: std.foldl(function(a, b) a + b, gaps[0:i], 0) } for i in std.range(0, std.length(gaps) - 1)]);

// Rapid fire, which the guns' players repeat while they shoot.
{
  shots1: burst(150, [0.11, 0.12, 0.1, 0.13, 0.11, 0.12]) { room: 0.15, level: -5 },
  shots2: burst(130, [0.13, 0.1, 0.12, 0.11, 0.13, 0.1]) { room: 0.15, level: -6 },
}
