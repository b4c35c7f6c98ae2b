// The bars from the lowest note at the bottom to the highest at the top: each its colour, its length in units and
// its note.
[
  { note: 'C5', hue: ['#ffb3a6', '#ff7a66', '#d0503f'], length: 7.4 },
  { note: 'D5', hue: ['#ffc9a0', '#ff9c55', '#d2702c'], length: 7.0 },
  { note: 'E5', hue: ['#ffe6a3', '#ffcb52', '#d69a1c'], length: 6.6 },
  { note: 'F5', hue: ['#d9f0b0', '#8fcb5a', '#4f9440'], length: 6.2 },
  { note: 'G5', hue: ['#c9f2e0', '#5fcfa6', '#2f9c7a'], length: 5.8 },
  { note: 'A5', hue: ['#d3ecfd', '#6fb8ee', '#3f86c6'], length: 5.4 },
  { note: 'B5', hue: ['#dcd8fb', '#8f8cea', '#5c58c2'], length: 5.0 },
  { note: 'C6', hue: ['#f4dcf6', '#cf8ce0', '#9c56b4'], length: 4.6 },
]
