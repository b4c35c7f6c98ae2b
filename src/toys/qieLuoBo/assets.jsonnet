// The knife's stroke: down fast through the carrot onto the board, a moment there, and back up.
local up = [0, 0.5, 0], down = [0, -0.02, 0];
{
  cut: {
    chop: {
      length: 0.26,
      objects: {
        Knife: {
          position: [[0, up], [0.05, down, 'InQuad'], [0.09, down], [0.26, up, 'OutQuad']],
          rotation: [[0, [0, 0, 4]], [0.05, [0, 0, -2], 'InQuad'], [0.26, [0, 0, 4], 'OutQuad']],
        },
      },
    },
  },
}
