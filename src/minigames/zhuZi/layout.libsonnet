// Where the chime's parts hang, in world units (a hundred screen pixels to the unit at 1080 wide); the template and the
// drawings share it. Each tube's note sets its length: a tube's pitch falls with the square of its length.
local notes = [['A5', 81], ['E5', 76], ['C5', 72], ['D5', 74], ['G5', 79], ['C6', 84]];
local longest = 5.6;
{
  hook: [0, 6.95],
  capY: 6.0,
  capHalfHeight: 0.34,
  capHalfWidth: 2.75,
  tubeWidth: 0.44,
  tubeString: 0.5,
  // Left to right. The two middle tubes stand either side of the clapper.
  tubes: [
    {
      note: n[0],
      x: [-2.32, -1.46, -0.6, 0.6, 1.46, 2.32][i],
      length: longest * std.sqrt(std.pow(2, (72 - n[1]) / 12)),
      hue: ['sky', 'lilac', 'mint', 'coral', 'honey', 'leaf'][i],
    }
    for i in std.range(0, 5)
    for n in [notes[i]]
  ],
  clapperY: 1.15,
  clapperRadius: 0.27,
  sailTop: -0.95,
  sailSize: [1.45, 2.25],
}
