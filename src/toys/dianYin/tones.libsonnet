// The eight columns of the instrument, low on the left: each its colour, its timbre and its note of the scale. The
// scale has five notes to the octave, so that any of them sound well together.
// `dot` is where numbered notation marks a note of the octave below (-1) or above (1) the middle one.
local tone(light, mid, dark, chinese, english, dot=0) =
  { light: light, mid: mid, dark: dark, chinese: chinese, english: english, dot: dot };

{
  colours: [
    tone('#ffd9d0', '#ff8f7d', '#dd5f53', '5', 'G', -1),
    tone('#ffe3c4', '#ffab5e', '#e07d2a', '6', 'A', -1),
    tone('#ffeeb8', '#ffcb52', '#e09c22', '1', 'C'),
    tone('#d9f0b0', '#8fcb5a', '#4f9440', '2', 'D'),
    tone('#c9f2e0', '#7fd8b6', '#45ad8c', '3', 'E'),
    tone('#d3ecfd', '#82c4f2', '#4a94d0', '5', 'G'),
    tone('#e8defc', '#b6a1ee', '#8468cf', '6', 'A'),
    tone('#ffd6ea', '#f59ac6', '#cf5f98', '1', 'C', 1),
  ],
}
