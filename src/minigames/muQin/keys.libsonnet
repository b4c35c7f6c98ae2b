// The keyboard: a tenth of white keys from middle C, and the five-and-two black keys among them. `x` is the key's
// centre from the middle of the screen; a black key sits on the line after the white key that it follows.
local whiteNotes = ['C4', 'D4', 'E4', 'F4', 'G4', 'A4', 'B4', 'C5', 'D5', 'E5'];
local pitch = 104;
local whiteX(i) = (i - 4.5) * pitch;

{
  pitch: pitch,
  whites: [
    {
      note: whiteNotes[i],
      x: whiteX(i),
      letter: whiteNotes[i][0],
      // Numbered notation: the second octave is marked by a dot above the number.
      number: std.toString(i % 7 + 1),
      high: i >= 7,
    }
    for i in std.range(0, std.length(whiteNotes) - 1)
  ],
  blacks: [
    { note: whiteNotes[i][0] + 's' + whiteNotes[i][1], x: whiteX(i) + pitch / 2 }
    for i in [0, 1, 3, 4, 5, 7, 8]
  ],
}
