// The paste and the shade it casts on the counter both fade along their length in the picture `reveal`, so that a
// cut-off shows the ribbon up to where the tube has pushed it.
{
  paste: { color: '#ffffff', texture: 'jiYaGao/reveal', cutoff: 1, gloss: 0.6, rim: 0.35, rimColor: '#e6fff4', twoSided: true },
  shadow: { color: '#dcc39e', texture: 'jiYaGao/reveal', cutoff: 1, gloss: 0, rim: 0 },
  tiles: { color: '#ffffff', texture: 'jiYaGao/tile', tiling: [56, 19.2], gloss: 0.25, rim: 0.05 },
}
