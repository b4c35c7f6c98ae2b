// The pictures to colour, each a list of parts drawn in order, in picture coordinates (y down, the middle at 0,
// 880 across). A part is one or more closed outlines; a tap colours the part whose drawing is on top there.
local pi = 3.14159265;
local turn(p, a) = [p[0] * std.cos(a) - p[1] * std.sin(a), p[0] * std.sin(a) + p[1] * std.cos(a)];
local at(p, c) = [p[0] + c[0], p[1] + c[1]];

local ellipse(c, rx, ry, tilt=0, n=56) = [at(turn([rx * std.cos(2 * pi * k / n), ry * std.sin(2 * pi * k / n)], tilt), c) for k in std.range(0, n - 1)];
local circle(c, r, n=56) = ellipse(c, r, r, 0, n);
local rect(x, y, w, h) = [[x, y], [x + w, y], [x + w, y + h], [x, y + h]];
// A rectangle with corners of radius r.
local rounded(x, y, w, h, r) =
  local corner(cx, cy, from) = [[cx + r * std.cos(from + pi / 2 * k / 6), cy + r * std.sin(from + pi / 2 * k / 6)] for k in std.range(0, 6)];
  corner(x + w - r, y + r, -pi / 2) + corner(x + w - r, y + h - r, 0) + corner(x + r, y + h - r, pi / 2) + corner(x + r, y + r, pi);
// A petal from radius r0 to r1 along the angle a around c, `width` at its widest; `tip` sharpens its outer end.
local petal(c, a, r0, r1, width, tip=0.8, n=16) =
  local side(s) = [
    local t = k / n, half = width / 2 * std.pow(std.sin(pi * t), tip) * (1 - 0.25 * t);
    at(turn([r0 + (r1 - r0) * t, s * half], a), c)
    for k in std.range(0, n)
  ];
  side(1) + std.reverse(side(-1))[1:n];
// A round shape with `bumps` bulges, as a cloud or a tree's crown.
local bumpy(c, rx, ry, bumps, depth, n=120) = [
  local t = 2 * pi * k / n, s = 1 - depth + depth * std.abs(std.sin(bumps * t / 2));
  at([rx * s * std.cos(t), ry * s * std.sin(t)], c)
  for k in std.range(0, n - 1)
];
// From x0 to x1 along a curve y(x), then down to `bottom`.
local band(x0, x1, top, bottom, n=40) = [[x0 + (x1 - x0) * k / n, top(x0 + (x1 - x0) * k / n)] for k in std.range(0, n)] + [[x1, bottom], [x0, bottom]];
local star(c, r, points=5, inner=0.45, a=0) = [
  local radius = if k % 2 == 0 then r else r * inner, t = a - pi / 2 + pi * k / points;
  at([radius * std.cos(t), radius * std.sin(t)], c)
  for k in std.range(0, 2 * points - 1)
];
local part(name, outlines) = { name: name, outlines: if std.isArray(outlines[0][0]) then outlines else [outlines] };

local garden = [
  part('Sky', rect(-440, -440, 880, 880)),
  part('Sun', circle([250, -280], 78)),
  part('Rays', [petal([250, -280], pi / 4 * k + 0.2, 96, 140, 30, 1.2, 8) for k in std.range(0, 7)]),
  part('Cloud', bumpy([-230, -300], 130, 56, 7, 0.28)),
  part('SmallCloud', bumpy([40, -340], 80, 34, 5, 0.3)),
  part('FarHill', band(-440, 440, function(x) -30 - 70 * std.cos((x + 150) / 170), 440)),
  part('Meadow', band(-440, 440, function(x) 120 + 30 * std.sin(x / 140), 440)),
  part('Wall', rect(-300, -40, 300, 250)),
  part('Roof', [[-340, -40], [-150, -200], [40, -40]]),
  part('Chimney', rect(-80, -190, 46, 90)),
  part('Door', rounded(-180, 70, 84, 140, 30)),
  part('Knob', circle([-110, 145], 9, 20)),
  part('Window1', rect(-270, 10, 40, 40)),
  part('Window2', rect(-226, 10, 40, 40)),
  part('Window3', rect(-270, 54, 40, 40)),
  part('Window4', rect(-226, 54, 40, 40)),
  part('RoundWindow', circle([-150, -100], 30, 32)),
  part('Path', band(-180, -96, function(x) 210, 440) + []),
  part('Trunk', [[205, 230], [195, 40], [175, -10], [205, 0], [230, -40], [245, 0], [272, -8], [250, 40], [245, 230]]),
  part('Crown', bumpy([225, -70], 150, 120, 9, 0.16)),
  part('Apples', [circle([160, -90], 18, 24), circle([270, -30], 18, 24), circle([210, -160], 18, 24), circle([300, -120], 18, 24)]),
  part('Flower1', [petal([-360, 300], pi / 3 * k, 8, 44, 34, 0.6, 10) for k in std.range(0, 5)]),
  part('Heart1', circle([-360, 300], 14, 24)),
  part('Flower2', [petal([60, 330], pi / 3 * k + 0.5, 8, 40, 30, 0.6, 10) for k in std.range(0, 5)]),
  part('Heart2', circle([60, 330], 13, 24)),
  part('Flower3', [petal([330, 320], pi / 3 * k + 0.2, 8, 44, 34, 0.6, 10) for k in std.range(0, 5)]),
  part('Heart3', circle([330, 320], 14, 24)),
  part('Bush', bumpy([-30, 215], 90, 48, 7, 0.22)),
];
// The path must start at the door, so its first point is the door's foot: replace the band's top with a taper.
local gardenPath = [[-170, 210], [-104, 210], [-40, 440], [-250, 440]];

local owl = [
  part('Night', rect(-440, -440, 880, 880)),
  part('Moon', circle([-260, -270], 92)),
  part('Stars', [star([210, -330], 34), star([340, -220], 22), star([60, -380], 20), star([-330, -60], 24), star([380, -40], 18)]),
  part('Hill', band(-440, 440, function(x) 330 + 40 * std.cos(x / 160), 440)),
  part('Branch', [[-440, 240], [-100, 220], [120, 200], [300, 160], [440, 150], [440, 190], [300, 205], [120, 245], [-100, 262], [-440, 285]]),
  part('Leaf1', petal([320, 175], -0.7, 0, 110, 56, 1)),
  part('Leaf2', petal([-330, 250], 2.4, 0, 100, 50, 1)),
  part('Leaf3', petal([380, 165], 0.6, 0, 90, 46, 1)),
  part('Body', ellipse([0, 30], 190, 220)),
  part('WingL', petal([-150, -20], 1.75, 0, 210, 120, 1.1)),
  part('WingR', petal([150, -20], 1.39, 0, 210, 120, 1.1)),
  part('Belly', ellipse([0, 80], 120, 150)),
  part('Feathers', [petal([x, y], pi / 2, -14, 26, 36, 1, 10) for x in [-60, 0, 60] for y in [40, 110]] + [petal([x, 180], pi / 2, -14, 26, 36, 1, 10) for x in [-30, 30]]),
  part('Head', ellipse([0, -170], 175, 130)),
  part('EarL', [[-160, -230], [-140, -340], [-70, -270]]),
  part('EarR', [[160, -230], [140, -340], [70, -270]]),
  part('EyeRingL', circle([-75, -175], 70)),
  part('EyeRingR', circle([75, -175], 70)),
  part('EyeL', circle([-75, -175], 44, 40)),
  part('EyeR', circle([75, -175], 44, 40)),
  part('PupilL', circle([-65, -170], 20, 28)),
  part('PupilR', circle([65, -170], 20, 28)),
  part('Beak', [[-26, -120], [26, -120], [0, -70]]),
  part('FootL', bumpy([-60, 240], 42, 20, 3, 0.35, 48)),
  part('FootR', bumpy([60, 240], 42, 20, 3, 0.35, 48)),
];

// A butterfly over a meadow, its wings mirrored.
local butterfly =
  local mirror(points) = [[-q[0], q[1]] for q in std.reverse(points)];
  local upper = petal([-10, -60], pi + 0.55, 0, 350, 340, 0.5, 24), lower = petal([-10, 40], pi - 0.75, 0, 250, 230, 0.55, 20);
  local spotsUpper = [circle([-225, -195], 44, 36), circle([-115, -105], 26, 32)];
  local spotsLower = [circle([-120, 140], 34, 32)];
  [
    part('Sky', rect(-440, -440, 880, 880)),
    part('Cloud', bumpy([250, -330], 120, 50, 6, 0.28)),
    part('Meadow', band(-440, 440, function(x) 250 + 26 * std.sin(x / 90), 440)),
    part('Daisy1', [petal([-320, 330], pi / 4 * k, 10, 56, 30, 0.7, 10) for k in std.range(0, 7)]),
    part('DaisyHeart1', circle([-320, 330], 18, 28)),
    part('Daisy2', [petal([300, 350], pi / 4 * k + 0.3, 10, 50, 28, 0.7, 10) for k in std.range(0, 7)]),
    part('DaisyHeart2', circle([300, 350], 16, 28)),
    part('Stem', [[-8, 440], [-10, 300], [0, 230], [12, 300], [10, 440]]),
    part('Tulip', [[-46, 250], [-60, 180], [-30, 200], [0, 160], [30, 200], [60, 180], [46, 250], [0, 275]]),
    part('UpperLeft', upper),
    part('UpperRight', mirror(upper)),
    part('LowerLeft', lower),
    part('LowerRight', mirror(lower)),
    part('SpotsLeft', spotsUpper + spotsLower),
    part('SpotsRight', [mirror(o) for o in spotsUpper + spotsLower]),
    part('Body', ellipse([0, 10], 30, 170)),
    part('Stripes', [rect(-28, -40 + 50 * k, 56, 14) for k in std.range(0, 3)]),
    part('Head', circle([0, -185], 42, 40)),
    part('AntennaL', [[-10, -220], [-70, -330], [-62, -334], [-2, -224]]),
    part('AntennaR', [[10, -220], [70, -330], [62, -334], [2, -224]]),
    part('TipL', circle([-72, -340], 16, 24)),
    part('TipR', circle([72, -340], 16, 24)),
  ];

local mandala =
  local c = [0, 0];
  [part('Ground', rect(-440, -440, 880, 880))]
  + [part('Corner%d' % (k + 1), petal([440 * (if k % 3 == 0 then -1 else 1), 440 * (if k < 2 then -1 else 1)], pi / 4 + pi / 2 * [2, 3, 1, 0][k], 0, 170, 120, 0.9)) for k in std.range(0, 3)]
  + [part('Disc', circle(c, 420, 96))]
  + [part('Outer%d' % (k + 1), petal(c, 2 * pi * k / 12, 250, 410, 190, 0.9)) for k in std.range(0, 11)]
  + [part('Ring', circle(c, 260, 80))]
  + [part('Dot%d' % (k + 1), circle(at(turn([232, 0], 2 * pi * (k + 0.5) / 12), c), 16, 24)) for k in std.range(0, 11)]
  + [part('Leaf%d' % (k + 1), petal(c, 2 * pi * (k + 0.5) / 16, 120, 215, 62, 1)) for k in std.range(0, 15)]
  + [part('Petal%d' % (k + 1), petal(c, 2 * pi * k / 8, 60, 165, 96, 0.7)) for k in std.range(0, 7)]
  + [part('Bud%d' % (k + 1), petal(c, 2 * pi * (k + 0.5) / 8, 40, 100, 40, 0.8)) for k in std.range(0, 7)]
  + [part('Heart', circle(c, 54, 48)), part('Seed', star(c, 34, 8, 0.55))];

local fix(parts) = [if p.name == 'Path' then part('Path', gardenPath) else p for p in parts];

{
  // Each part's box, with room for its outline, and its outlines as path data.
  local f(n) = '%.1f' % n,
  local low(v) = std.foldl(std.min, v, v[0]),
  local high(v) = std.foldl(std.max, v, v[0]),
  local boxed(p) =
    local points = std.flattenArrays(p.outlines), xs = [q[0] for q in points], ys = [q[1] for q in points], m = 8;
    local x0 = std.max(low(xs), -440) - m, y0 = std.max(low(ys), -440) - m;
    local x1 = std.min(high(xs), 440) + m, y1 = std.min(high(ys), 440) + m;
    p {
      box: { x: x0, y: y0, w: x1 - x0, h: y1 - y0 },
      d: std.join('', ['M' + std.join('L', [f(q[0]) + ' ' + f(q[1]) for q in o]) + 'Z' for o in p.outlines]),
    },
  pictures: {
    garden: std.map(boxed, fix(garden)),
    owl: std.map(boxed, owl),
    butterfly: std.map(boxed, butterfly),
    mandala: std.map(boxed, mandala),
  },
  order: ['garden', 'owl', 'butterfly', 'mandala'],
}
