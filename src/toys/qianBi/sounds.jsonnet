local v = import 'voices.libsonnet';

// The blade paring the wood: a dry, stuttering scrape with a crackle of fibres, and a faint tick of lead on steel.
v.variants('sharpen', 4, function(take) v.mix([
  v.noise(0.2, [1800 + 150 * take, 3600, 2400], 1.6) { envelope: [0, 1, 0.7, 0.9, 0.4, 0], tremolo: [38 + 5 * take, 0.7] },
  v.crackle(0.18, 3200 + 200 * take, [260, 90]) { gain: 0.6 },
  v.click(5200 - 300 * take, 0.012) { at: 0.02 + 0.01 * take, gain: 0.35 },
  v.knock(900 + 60 * take, 0.05) { gain: 0.25 },
]) { level: -5 })
