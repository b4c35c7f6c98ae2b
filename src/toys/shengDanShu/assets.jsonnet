// The needles take their colours from the mesh; the glass of the baubles from each bauble's tint.
{
  needles: { color: '#ffffff', gloss: 0.18, rim: 0.3, rimColor: '#e8fff0' },
  star: { color: '#ffd45a', gloss: 0.9, metal: 0.6, rim: 0.5, emission: '#5a3a00' },
  glass: { color: '#ffffff', gloss: 0.97, rim: 0.55, rimColor: '#ffffff' },
  cap: { color: '#e8c160', gloss: 0.9, metal: 0.9, rim: 0.2 },
  shard: { color: '#ffffffe8', transparent: true, twoSided: true, gloss: 0.97, rim: 0.7, rimColor: '#ffffff' },
  wall: { color: '#f3e3ea', gloss: 0.02, rim: 0.05 },
}
