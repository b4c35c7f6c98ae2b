// The sequins' coloured face, which each new cloth paints; their silver back; and the thread in their holes.
{
  face: { color: '#8468cf', gloss: 0.95, metal: 0.55, rim: 0.45, rimColor: '#ffffff' },
  back: { color: '#e6e8f2', gloss: 0.98, metal: 0.8, rim: 0.5, rimColor: '#ffffff' },
  thread: { color: '#3d3a50', gloss: 0, rim: 0 },
}
