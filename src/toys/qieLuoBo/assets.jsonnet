// The knife's stroke, from where it hangs over the next cut: down fast through the carrot onto the board, a moment
// there, and back up. Keys are offsets from that pose.
local up = [0, 0, 0], down = [0, -0.52, 0];
{
  cut: {
    chop: {
      length: 0.26,
      objects: {
        Knife: {
          position: [[0, up], [0.05, down, 'InQuad'], [0.09, down], [0.26, up, 'OutQuad']],
          rotation: [[0, [0, 0, 0]], [0.05, [0, 0, -6], 'InQuad'], [0.26, [0, 0, 0], 'OutQuad']],
        },
      },
    },
  },
}
