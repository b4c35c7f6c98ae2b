// The calculator's keys, row by row from the top, with the places that the case and the template share. A key types
// its `text`, except "=", which works the sum out; `label` is what its cap shows.
local pitch = [220, 200];
local top = 230;
local key(text, column, row, hue, label=text, span=1) = {
  text: text,
  label: label,
  hue: hue,
  width: 184 + (span - 1) * pitch[0],
  position: [(column + (span - 1) / 2 - 1.5) * pitch[0], top - row * pitch[1]],
};

{
  // The cap's footprint, from the top of its face to the foot of its side, and how far it sinks.
  height: 168,
  side: 22,
  travel: 18,
  keys: [
    key('(', 0, 0, 'sky'),
    key(')', 1, 0, 'sky'),
    key('^', 2, 0, 'sky', 'x  '),
    key('/', 3, 0, 'honey', '÷'),
  ] + [
    key(std.toString(7 - 3 * row + column), column, row + 1, 'cream')
    for row in [0, 1, 2]
    for column in [0, 1, 2]
  ] + [
    key('*', 3, 1, 'honey', '×'),
    key('-', 3, 2, 'honey', '−'),
    key('+', 3, 3, 'honey', '+'),
    key('0', 0, 4, 'cream', span=2),
    key('.', 2, 4, 'cream'),
    key('=', 3, 4, 'coral'),
  ],
  // The window of the display, from the case's middle.
  display: { position: [0, 480], size: [884, 262] },
}
