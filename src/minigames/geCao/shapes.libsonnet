// How each biscuit breaks: its outline and the pieces that a bite takes, in picture coordinates (y down, the
// biscuit's middle at 0). The cuts reach past the outline, which trims them.
local f(n) = '%.1f' % n;
local path(points) = 'M' + std.join('L', [f(p[0]) + ' ' + f(p[1]) for p in points]) + 'Z';

// A wavy line from a to b, as a bite would break it: `steps` + 1 points.
local crack(a, b, seed, amplitude=16, steps=10) = [
  local t = k / steps,
        dx = b[0] - a[0],
        dy = b[1] - a[1],
        length = std.sqrt(dx * dx + dy * dy),
        off = amplitude * std.sin(3.14159 * t) * (0.7 * std.sin(9 * t + 1.7 * seed) + 0.3 * std.sin(17 * t + 3.1 * seed));
  [a[0] + dx * t - dy / length * off, a[1] + dy * t + dx / length * off]
  for k in std.range(0, steps)
];
local reversed(points) = std.reverse(points);
// Joins lines that meet end to start into one closed outline.
local joined(lines) = std.flattenArrays([line[0:std.length(line) - 1] for line in lines]);

local box(points, limit) =
  local xs = [p[0] for p in points], ys = [p[1] for p in points], margin = 30;
  local low(v) = std.foldl(std.min, v, v[0]), high(v) = std.foldl(std.max, v, v[0]);
  local x0 = std.max(low(xs), -limit) - margin, y0 = std.max(low(ys), -limit) - margin;
  local x1 = std.min(high(xs), limit) + margin, y1 = std.min(high(ys), limit) + margin;
  { x: x0, y: y0, w: x1 - x0, h: y1 - y0 };
local pieces(polygons, limit) = [{ points: p, box: box(p, limit) } for p in polygons];

local round =
  local radius = 350, count = 8;
  local angle(k) = 6.28318 * (k % count) / count + 0.3 + 0.12 * std.sin(5.1 * k);
  local inner(k) = local r = 150 + 22 * std.sin(3.7 * k); [r * std.cos(angle(k)), r * std.sin(angle(k))];
  local spoke(k) = crack(inner(k), [420 * std.cos(angle(k) + 0.1), 420 * std.sin(angle(k) + 0.1)], k, 30, 14);
  local ring(k) = crack(inner(k), inner(k + 1), k + 11, 12, 6);
  local rim(k) = [
    local a = angle(k) + 0.1 + (angle(k + 1) - angle(k) + (if k == count - 1 then 6.28318 else 0)) * s / 6;
    [420 * std.cos(a), 420 * std.sin(a)]
    for s in std.range(0, 6)
  ];
  {
    outline: path([
      local a = 6.28318 * k / 120, r = radius * (1 + 0.012 * std.sin(11 * a) + 0.008 * std.sin(17 * a + 1));
      [r * std.cos(a), r * std.sin(a)]
      for k in std.range(0, 119)
    ]),
    pieces: pieces([joined([ring(k) for k in std.range(0, count - 1)] + [[inner(0)]])] + [
      joined([spoke(k), rim(k), reversed(spoke(k + 1)), reversed(ring(k)), [inner(k)]])
      for k in std.range(0, count - 1)
    ], radius + 10),
  };

local square =
  local half = 310, lines = [-420, -108, 100, 420];
  local node(i, j) =
    local inside(n) = n > 0 && n < 3;
    [
      lines[i] + (if inside(i) && inside(j) then 26 * std.sin(4.3 * i + 7.1 * j) else 0),
      lines[j] + (if inside(i) && inside(j) then 24 * std.sin(2.9 * i + 5.3 * j + 1) else 0),
    ];
  local across(i, j) = crack(node(i, j), node(i + 1, j), 3 * i + 7 * j, 34, 14);
  local down(i, j) = crack(node(i, j), node(i, j + 1), 5 * i + 2 * j + 40, 34, 14);
  // Scalloped sides: thirteen bumps each, round at the corners.
  local scallop(t) = 9 * std.abs(std.sin(3.14159 * 13 * t));
  local side(k, t) =
    local along = -half + 2 * half * t, out = half + scallop(t);
    [[along, -out], [out, along], [-along, out], [-out, -along]][k];
  {
    outline: path([side(k, s / 130) for k in std.range(0, 3) for s in std.range(0, 129)]),
    pieces: pieces([
      joined([across(i, j), down(i + 1, j), reversed(across(i, j + 1)), reversed(down(i, j)), [node(i, j)]])
      for j in std.range(0, 2)
      for i in std.range(0, 2)
    ], half + 10),
  };

{ round: round, square: square, path: path }
