// The seven pieces, and things that can be laid with them. Every figure lists its outlines in the order of `pieces`,
// measured in sides of the small square.
local r = std.sqrt(2), h = r / 2;
local scaled(figure, x, y) = [[[point[0] * x, point[1] * y] for point in outline] for outline in figure];

{
  pieces: [
    { name: 'Large1', color: '#ff8270' },
    { name: 'Large2', color: '#6cb8f0' },
    { name: 'Medium', color: '#ffc63f' },
    { name: 'Small1', color: '#ad93ee' },
    { name: 'Small2', color: '#ff9fc0' },
    { name: 'Square', color: '#62d0a8' },
    { name: 'Rhomboid', color: '#ffa04d' },
  ],

  // Anticlockwise, around (0, 0).
  square: scaled([
    [[0, 0], [2, 2], [-2, 2]],
    [[0, 0], [-2, 2], [-2, -2]],
    [[2, -2], [2, 0], [0, -2]],
    [[1, 1], [2, 0], [2, 2]],
    [[0, 0], [-1, -1], [1, -1]],
    [[0, 0], [1, -1], [2, 0], [1, 1]],
    [[-2, -2], [0, -2], [1, -1], [-1, -1]],
  ], h, h),

  house: scaled([
    [[-0.7, r], [2 * r - 0.7, r], [r - 0.7, 2 * r]],
    [[0, 0], [2 * r, 0], [r, r]],
    [[0, 0], [r, r], [0, r]],
    [[2 * r, 0], [2 * r, r], [r + h, h]],
    [[r, r], [2 * r, r], [r + h, h]],
    [[1.65, r + h], [2.65, r + h], [2.65, r + h + 1], [1.65, r + h + 1]],
    [[2 * r - 0.7, r], [3 * r - 0.7, r], [3 * r - 0.7 - h, r + h], [2 * r - 0.7 - h, r + h]],
  ], -1, 1),

  boat: scaled([
    [[2, 1], [4, 1], [2, 3]],
    [[2, 1], [2, 1 + 2 * r], [2 - r, 1 + r]],
    [[0, 1], [1, 0], [2, 1]],
    [[2, 0], [3, 0], [3, 1]],
    [[3, 0], [4, 1], [3, 1]],
    [[2, 3], [3, 3], [3, 4], [2, 4]],
    [[1, 0], [2, 0], [3, 1], [2, 1]],
  ], -1, 1),

  cat: [
    [[0, 0], [r, -r], [0, -2 * r]],
    [[r, -r], [r, -r - 2], [r - 2, -r - 2]],
    [[0, 0], [0, -2], [-1, -1]],
    [[-h, h], [0, r], [-h, r + h]],
    [[h, h], [0, r], [h, r + h]],
    [[0, 0], [h, h], [0, r], [-h, h]],
    [[r, -r - 2], [2 * r, -r - 2], [2 * r + h, h - r - 2], [r + h, h - r - 2]],
  ],
}
