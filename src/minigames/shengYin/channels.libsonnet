// The mixer's seven channels, left to right: the loop that each plays, its name and the hue of its fader.
[
  { name: 'Rain', clip: 'rain', chinese: '雨声', english: 'Rain', hue: 'sky', volume: 0.5 },
  { name: 'Stream', clip: 'stream', chinese: '溪流', english: 'Stream', hue: 'mint', volume: 0 },
  { name: 'Wind', clip: 'wind', chinese: '微风', english: 'Wind', hue: 'lilac', volume: 0 },
  { name: 'Birds', clip: 'birds', chinese: '鸟鸣', english: 'Birds', hue: 'leaf', volume: 0 },
  { name: 'Waves', clip: 'waves', chinese: '海浪', english: 'Waves', hue: 'sky', volume: 0 },
  { name: 'Fire', clip: 'fire', chinese: '篝火', english: 'Campfire', hue: 'coral', volume: 0 },
  { name: 'Chimes', clip: 'chimes', chinese: '风铃', english: 'Chimes', hue: 'honey', volume: 0 },
]
