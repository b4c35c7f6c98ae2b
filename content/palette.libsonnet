// The colours of every background and every piece of UI. SVGs reach the same ones as url(#mint) and url(#mint-ball).
local hue(light, mid, dark) = { light: light, mid: mid, dark: dark };

{
  ink: '#3d3a50',
  white: '#ffffff',
  clear: '#ffffff00',
  hues: ['cream', 'mint', 'sky', 'lilac', 'coral', 'honey', 'leaf', 'wood'],
  cream: hue('#fffaf0', '#fdf1dc', '#ecd9b8'),
  mint: hue('#c9f2e0', '#7fd8b6', '#45ad8c'),
  sky: hue('#d3ecfd', '#82c4f2', '#4a94d0'),
  lilac: hue('#e8defc', '#b6a1ee', '#8468cf'),
  coral: hue('#ffd9d0', '#ff8f7d', '#dd5f53'),
  honey: hue('#ffeeb8', '#ffcb52', '#e09c22'),
  leaf: hue('#d9f0b0', '#8fcb5a', '#4f9440'),
  wood: hue('#f6d9a8', '#dfab6b', '#9c6638'),
}
