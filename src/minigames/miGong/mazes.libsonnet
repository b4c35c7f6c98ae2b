// The two mazes, from which both their pictures and their walls are made. S is the start and G the goal.
local size = [896, 1024];

local maze(name, wall, plan) =
  local rows = std.split(std.rstripChars(plan, '\n'), '\n');
  local last = [std.length(rows[0]) - 1, std.length(rows) - 1];
  local point(column, row) = [(column / last[0] - 0.5) * size[0], (0.5 - row / last[1]) * size[1]];
  local marked(letter) = [point(column, row) for row in std.range(0, last[1]) for column in std.findSubstr(letter, rows[row])][0];
  // Each unbroken run of `sign` in a line of the plan, as its first and last corner.
  local runs(line, sign) =
    local has(i) = i > 0 && i < std.length(line) && line[i] == sign;
    local end(i) = if has(i + 2) then end(i + 2) else i + 1;
    [[i - 1, end(i)] for i in std.range(1, std.length(line) - 1) if has(i) && !has(i - 2)];
  {
    name: name,
    size: size,
    thickness: wall,
    start: marked('S'),
    goal: marked('G'),
    // [from, to], along each wall's middle, in pixels from the maze's centre.
    walls: [[point(run[0], row), point(run[1], row)] for row in std.range(0, last[1]) for run in runs(rows[row], '-')]
           + [
             [point(column, run[1]), point(column, run[0])]
             for column in std.range(0, last[0])
             for run in runs([row[column] for row in rows], '|')
           ],
  };

[
  maze('map1', 30, |||
    +-+-+-+-+-+-+-+
    |S|           |
    + +-+-+-+ +-+ +
    |       |   | |
    +-+ +-+ +-+ + +
    | | |   |   | |
    + +-+ + + +-+ +
    |   | |   |   |
    + + + +-+-+ + +
    | | |   |   | |
    + +-+ +-+ +-+-+
    |     | |     |
    +-+-+-+ +-+ + +
    |     |     | |
    + +-+-+-+ +-+-+
    |            G|
    +-+-+-+-+-+-+-+
  |||),
  maze('map2', 24, |||
    +-+-+-+-+-+-+-+-+
    |   | |     |  G|
    + +-+ +-+-+ + +-+
    |   |           |
    +-+ +-+-+-+-+-+ +
    |       |   |   |
    +-+-+-+ +-+ + + +
    |         |   | |
    + +-+ +-+-+ +-+ +
    |   |     |   | |
    +-+ +-+-+ +-+ + +
    |     | | | | | |
    + +-+ + + + + +-+
    |   | | | | |   |
    +-+-+ + + + +-+ +
    |   | |       | |
    + + + +-+ +-+-+ +
    |S|     |       |
    +-+-+-+-+-+-+-+-+
  |||),
]
