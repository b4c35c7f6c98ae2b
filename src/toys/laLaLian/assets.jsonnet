// The jacket's cloth, which every new jacket dyes afresh, and the T-shirt's stripes under it.
{
  fabric: { color: '#82c4f2', gloss: 0.12, rim: 0.3, rimColor: '#ffffff' },
  shirt: { color: '#ffffff', texture: 'laLaLian/stripes', tiling: [6, 9.4], gloss: 0.05, rim: 0.1 },
}
