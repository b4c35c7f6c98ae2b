// Where everything on the table lies, in units of a hundred pixels, shared by the template and the drawings.
local pi = 3.14159265;
local halfWidth = 4.5, archY = 2.0, bottom = -9.4;
local archSteps = 28;

{
  pi: pi,
  halfWidth: halfWidth,
  archY: archY,
  archTop: archY + halfWidth,
  bottom: bottom,
  // The middle of the drawing of the table.
  fieldY: -1.6,
  fieldHeight: 18,

  // The rail around the play area, from the bottom left up and over the arch and down to the bottom right.
  outline: [[-halfWidth, bottom]]
           + [[-halfWidth * std.cos(t * pi / archSteps), archY + halfWidth * std.sin(t * pi / archSteps)] for t in std.range(0, archSteps)]
           + [[halfWidth, bottom]],

  ballRadius: 0.3,
  launch: [3.7, -2.2],
  drainY: -8.3,

  // The flippers turn about their pivots; at rest they slant down towards the middle.
  pivot: [2.55, -6.3],
  flipperLength: 2.1,
  restSlant: 28,
  swing: 56,

  // The blocks above the flippers: a slanted rubber face leads the ball down onto each flipper.
  block(side): [[side * p[0], p[1]] for p in [[halfWidth, -2.7], [2.8, -5.9], [2.8, -6.7], [halfWidth, -6.7]]],

  bumperRadius: 0.62,
  bumpers: [[-1.5, 3.3], [1.5, 3.3], [0, 1.6]],
  goalPlaces: [[0, -1.4], [-2.9, 0.4], [2.5, 0.7], [-1.9, 5.0], [1.9, 5.0]],

  scoreY: -8.8,
}
