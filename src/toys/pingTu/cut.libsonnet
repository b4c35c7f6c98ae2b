// How the pictures are cut: four columns and three rows of 300-pixel cells, each edge between two pieces a round tab
// on one and the blank that takes it on the other.
local columns = 4, rows = 3, cell = 300;

// Which way each inner edge's tab points: +1 down or right, -1 up or left.
local down = [[1, -1, 1, -1], [-1, 1, -1, 1]];
local right = [[1, -1, 1], [-1, 1, -1], [1, 1, -1]];

// From (ax, ay) to (bx, by), bulging outward by `sign` (0 for a straight border). The outward side of an edge is on
// the left of its way in the picture's y-down axes, as the outline runs clockwise.
local edge(ax, ay, bx, by, sign) =
  local dx = (bx - ax) / cell, dy = (by - ay) / cell;
  local at(u, v) = local w = -v * sign; '%.1f %.1f' % [ax + (u * dx + w * dy) * cell, ay + (u * dy - w * dx) * cell];
  if sign == 0 then 'L%.1f %.1f' % [bx, by]
  else 'L%s C%s %s %s C%s %s %s C%s %s %s C%s %s %s' % [
    at(0.34, 0),
    at(0.42, 0),
    at(0.44, 0.06),
    at(0.39, 0.12),
    at(0.32, 0.22),
    at(0.40, 0.29),
    at(0.50, 0.29),
    at(0.60, 0.29),
    at(0.68, 0.22),
    at(0.61, 0.12),
    at(0.56, 0.06),
    at(0.58, 0),
    at(0.66, 0),
  ] + ' L%.1f %.1f' % [bx, by];

local signs(r, c) = {
  top: if r == 0 then 0 else -down[r - 1][c],
  bottom: if r == rows - 1 then 0 else down[r][c],
  left: if c == 0 then 0 else -right[r][c - 1],
  right: if c == columns - 1 then 0 else right[r][c],
};

{
  columns: columns,
  rows: rows,
  cell: cell,
  count: columns * rows,
  // Room around a cell in a piece's picture, for its tabs.
  margin: 90,
  // The outline of piece i around its cell's top-left corner at (x, y).
  outline(i, x=0, y=0)::
    local r = std.floor(i / columns), c = i % columns, s = signs(r, c);
    'M%d %d ' % [x, y]
    + edge(x, y, x + cell, y, s.top) + ' '
    + edge(x + cell, y, x + cell, y + cell, s.right) + ' '
    + edge(x + cell, y + cell, x, y + cell, s.bottom) + ' '
    + edge(x, y + cell, x, y, s.left) + 'Z',
  column(i):: i % columns,
  row(i):: std.floor(i / columns),
}
