local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local linear(id, stops, way='x2="0" y2="1"') =
  '<linearGradient id="%s" %s>%s</linearGradient>' % [id, way, std.join('', ['<stop offset="%s" stop-color="%s"/>' % stop for stop in stops])];
local radial(id, stops, at='cx=".35" cy=".3" r=".8"') =
  '<radialGradient id="%s" %s>%s</radialGradient>' % [id, at, std.join('', ['<stop offset="%s" stop-color="%s"/>' % stop for stop in stops])];
local near = svg.blur('near', 6);
local wide = svg.blur('wide', 22, [0.5, 0.5]);

// The water, lit from the upper left: pale where the light comes in, deep blue below, with shafts of light and the
// far plants as soft shapes in the blue.
local water = svg.picture(1080, 2400, [
  linear('deep', [[0, '#c4eef0'], [0.35, '#8fd3ea'], [0.75, '#5fa9dc'], [1, '#4a8fc9']]),
  '<filter id="haze" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="26"/></filter>',
  '<rect width="1080" height="2400" fill="url(#deep)"/>',
  // The far side of the tank: a row of blue weeds in the haze.
  svg.scatter(14, 3, function(pick, i)
    local x = i * 80 + pick(1, -20, 20), h = pick(2, 260, 640);
    '<path d="M%s 2400Q%s %s %s %s Q%s %s %s 2400Z" fill="#3f7fb8" opacity=".35" filter="url(#haze)"/>'
    % [x - 30, x - 60, 2400 - h / 2, x, 2400 - h, x + 60, 2400 - h / 2, x + 30]),
  // Motes drifting in the light.
  svg.scatter(40, 5, function(pick, i)
    '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#fff" opacity="%.2f"/>' % [pick(1, 0, 1080), pick(2, 300, 2100), pick(3, 2, 6), pick(4, 0.15, 0.45)]),
], 'data-scale="0.5"');

// Shafts of daylight from the surface, a picture of their own that sways slowly from the top.
local rays = svg.picture(1600, 2400, [
  '<filter id="haze2" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="26"/></filter>',
  std.join('', [
    '<path d="M%s 0L%s 0L%s 2400L%s 2400Z" fill="#fff" opacity="%s" filter="url(#haze2)"/>' % [x[0] + 260, x[0] + x[1] + 260, x[0] + x[1] + 780, x[0] + 680, x[2]]
    for x in [[-40, 120, 0.22], [230, 60, 0.16], [420, 150, 0.2], [760, 70, 0.13]]
  ]),
], 'data-scale="0.5"');

// What lies above the water: the room's wall, the tank's mint rim, and the surface seen from below, a bright band
// with a wavy edge that fades into the water.
local surface = svg.picture(1080, 480, [
  linear('wall', [[0, '#fdf1dc'], [1, '#f3e2c6']]),
  linear('rim', [[0, palette.mint.light], [0.5, palette.mint.mid], [1, palette.mint.dark]]),
  linear('shine', [[0, '#f4ffff'], [0.35, '#dff7fb'], [1, '#dff7fb00']]),
  near,
  '<rect width="1080" height="250" fill="url(#wall)"/>',
  '<rect y="236" width="1080" height="40" fill="#3d3a50" opacity=".18" filter="url(#near)"/>',
  '<path d="M0 280Q90 262 180 280T360 280T540 280T720 280T900 280T1080 280V480H0Z" fill="url(#shine)"/>',
  '<path d="M0 280Q90 262 180 280T360 280T540 280T720 280T900 280T1080 280" fill="none" stroke="#fff" stroke-width="6" opacity=".9"/>',
  '<path d="M0 300Q90 290 180 302T360 300T540 304T720 298T900 302T1080 300" fill="none" stroke="#fff" stroke-width="3" opacity=".45"/>',
  svg.rect(-20, 204, 1120, 52, 14, 'fill="url(#rim)"'),
  svg.rect(-20, 208, 1120, 10, 5, 'fill="#fff" opacity=".7"'),
  '<rect y="246" width="1080" height="10" fill="%s"/>' % palette.mint.dark,
]);

// The sand, with pebbles, a shell, a starfish and two rocks, over the tank's bottom rim.
local pebble(x, y, rx, ry, color) =
  '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#3d3a50" opacity=".22" filter="url(#near)"/>' % [x + 4, y + ry * 0.6, rx, ry * 0.6]
  + '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"/>' % [x, y, rx, ry, color]
  + '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity=".45"/>' % [x - rx * 0.3, y - ry * 0.4, rx * 0.35, ry * 0.25];
local seabed = svg.picture(1080, 600, [
  linear('sand', [[0, '#f8e2b4'], [0.5, '#efcf95'], [1, '#d9ae6e']]),
  linear('rock', [[0, '#b7b2cf'], [1, '#7d7899']]),
  linear('rim2', [[0, palette.mint.mid], [1, palette.mint.dark]]),
  radial('star', [[0, '#ffc4b6'], [0.6, palette.coral.mid], [1, palette.coral.dark]]),
  near,
  wide,
  // Two grey rocks at the back, half sunk.
  '<path d="M-20 300Q40 170 170 190Q260 200 290 320Z" fill="url(#rock)"/><path d="M30 250Q80 200 150 205" stroke="#fff" stroke-width="10" opacity=".35" fill="none" stroke-linecap="round"/>',
  '<path d="M820 330Q860 210 960 200Q1060 195 1100 300Z" fill="url(#rock)"/><path d="M870 260Q900 225 960 220" stroke="#fff" stroke-width="9" opacity=".35" fill="none" stroke-linecap="round"/>',
  // The dunes: a far one and a near one.
  '<path d="M0 300Q200 250 420 290T800 270T1080 285V600H0Z" fill="#e6c286"/>',
  '<path d="M0 350Q260 300 520 340T1080 320V600H0Z" fill="url(#sand)"/>',
  '<path d="M0 352Q260 302 520 342T1080 322" fill="none" stroke="#fff6e0" stroke-width="6" opacity=".7"/>',
  // Ripples in the sand.
  svg.scatter(16, 7, function(pick, i)
    local x = pick(1, 30, 1050), y = pick(2, 390, 540);
    '<path d="M%.2f %.2fq30 -10 60 0" stroke="#c9995a" stroke-width="4" fill="none" opacity=".45" stroke-linecap="round"/>' % [x, y]),
  pebble(150, 420, 36, 22, '#b6a1ee'),
  pebble(210, 440, 22, 14, '#fffaf0'),
  pebble(620, 400, 30, 18, '#82c4f2'),
  pebble(700, 460, 42, 24, '#ff8f7d'),
  pebble(760, 430, 20, 13, '#fdf1dc'),
  pebble(980, 420, 34, 20, '#8fcb5a'),
  pebble(420, 480, 26, 16, '#ffcb52'),
  // A scallop shell.
  '<g transform="translate(520 420)"><ellipse cx="4" cy="30" rx="54" ry="12" fill="#3d3a50" opacity=".2" filter="url(#near)"/>'
  + '<path d="M-50 20Q-56 -44 0 -50Q56 -44 50 20Q0 36 -50 20Z" fill="#ffe3d8" stroke="#e9a997" stroke-width="4"/>'
  + std.join('', ['<path d="M0 24L%s -40" stroke="#e9a997" stroke-width="4" stroke-linecap="round"/>' % x for x in [-36, -18, 0, 18, 36]])
  + '<path d="M-16 30H16L10 40H-10Z" fill="#e9a997"/><path d="M-34 -20Q-20 -40 0 -42" stroke="#fff" stroke-width="6" fill="none" opacity=".7" stroke-linecap="round"/></g>',
  // A starfish.
  '<g transform="translate(860 470) rotate(-12)"><path d="M0 -50L14 -16L52 -14L22 8L32 46L0 24L-32 46L-22 8L-52 -14L-14 -16Z" fill="#3d3a50" opacity=".2" filter="url(#near)" transform="translate(5 8)"/>'
  + '<path d="M0 -50L14 -16L52 -14L22 8L32 46L0 24L-32 46L-22 8L-52 -14L-14 -16Z" fill="url(#star)" stroke="%s" stroke-width="4" stroke-linejoin="round"/>' % palette.coral.dark
  + svg.times(5, function(i) '<circle cx="0" cy="-26" r="4" fill="#fff" opacity=".7" transform="rotate(%d)"/>' % (72 * i)) + '</g>',
  // The tank's bottom rim.
  svg.rect(-20, 556, 1120, 60, 14, 'fill="url(#rim2)"'),
  svg.rect(-20, 560, 1120, 8, 4, 'fill="#fff" opacity=".55"'),
]);

// Plants that sway from their foot, which is the bottom middle of each picture.
local weed(id, width, height, color, light) = svg.picture(width, height, [
  linear(id, [[0, light], [1, color]]),
  std.join('', [
    local x = width / 2 + blade[0], h = height * blade[1], bend = blade[2];
    '<path d="M%s %sC%s %s %s %s %s %sC%s %s %s %s %s %sZ" fill="url(#%s)"/>'
    % [
      x - 14,
      height,
      x - 40 + bend,
      height - h * 0.4,
      x + bend * 1.5 - 30,
      height - h * 0.8,
      x + bend,
      height - h,
      x + bend * 1.5 + 30,
      height - h * 0.8,
      x + 40 + bend,
      height - h * 0.4,
      x + 14,
      height,
      id,
    ]
    + '<path d="M%s %sC%s %s %s %s %s %s" stroke="#fff" stroke-width="5" opacity=".35" fill="none" stroke-linecap="round"/>'
      % [x - 4, height - 20, x - 20 + bend, height - h * 0.4, x + bend * 1.3 - 14, height - h * 0.75, x + bend - 4, height - h + 30]
    for blade in [[-40, 0.75, -40], [30, 1, 30], [0, 0.6, 50], [-10, 0.88, -10]]
  ]),
], 'data-pivot="0.5 0"');

local bush = svg.picture(320, 300, [
  radial('leafball', [[0, '#c9ec8f'], [0.6, palette.leaf.mid], [1, palette.leaf.dark]]),
  '<path d="M160 300Q150 200 120 120M160 300Q170 180 220 110M160 300Q160 220 160 60" stroke="%s" stroke-width="10" fill="none" stroke-linecap="round"/>' % palette.leaf.dark,
  std.join('', [
    '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="url(#leafball)" transform="rotate(%s %s %s)"/>' % [l[0], l[1], l[2], l[3], l[4], l[0], l[1]]
    + '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity=".35" transform="rotate(%s %s %s)"/>' % [l[0] - 6, l[1] - 8, l[2] * 0.4, l[3] * 0.3, l[4], l[0], l[1]]
    for l in [[110, 130, 46, 30, -30], [220, 118, 48, 30, 30], [160, 66, 40, 34, 0], [90, 210, 40, 26, -20], [236, 200, 42, 26, 20], [160, 170, 44, 32, 0]]
  ]),
], 'data-pivot="0.5 0"');

// A branching coral, honey and coral coloured.
local coral = svg.picture(300, 320, [
  linear('coralbody', [[0, '#ffb0a0'], [1, palette.coral.dark]]),
  '<path d="M150 320C150 250 140 200 100 150C70 110 60 80 70 40M140 230C180 190 200 150 210 90C215 60 230 40 250 30M120 180C150 150 160 110 150 60M110 160C80 150 50 150 30 120"'
  + ' stroke="url(#coralbody)" stroke-width="30" fill="none" stroke-linecap="round"/>',
  '<path d="M146 310C146 250 136 205 98 156M136 228C172 192 192 156 202 96" stroke="#fff" stroke-width="7" opacity=".35" fill="none" stroke-linecap="round"/>',
  svg.times(7, function(i)
    local p = [[70, 40], [250, 30], [150, 60], [30, 120], [210, 90], [100, 150], [160, 110]][i];
    '<circle cx="%s" cy="%s" r="6" fill="#fffaf0" opacity=".8"/>' % p),
], 'data-pivot="0.5 0"');

// The glass's edge, with a gleam, on either side of the tank.
local glass = svg.picture(70, 400, [
  linear('pane', [[0, palette.mint.dark], [0.35, palette.mint.mid], [0.6, '#c9f2e0'], [1, '#c9f2e000']], 'x2="1" y2="0"'),
  '<rect width="70" height="400" fill="url(#pane)"/>',
  '<rect x="12" width="6" height="400" fill="#fff" opacity=".6"/>',
  '<rect x="30" width="3" height="400" fill="#fff" opacity=".4"/>',
], 'data-border="0 20 0 20"');

// ---- The fish. Each faces right; its tail and fin are pictures of their own that wave about their roots.

// A body of `length` by 2 * `half`, seen from the side, nose to the right.
local bodyPath(a, h) =
  'M%s 0C%s %s %s %s %s %sC%s %s %s %s %s %sL%s %sC%s %s %s %s %s %sC%s %s %s %s %s 0Z'
  % [
    a,
    a,
    -0.6 * h,
    0.3 * a,
    -h,
    -0.15 * a,
    -h,
    -0.6 * a,
    -h,
    -0.88 * a,
    -0.4 * h,
    -a,
    -0.22 * h,
    -a,
    0.22 * h,
    -0.88 * a,
    0.4 * h,
    -0.6 * a,
    h,
    -0.15 * a,
    h,
    0.3 * a,
    h,
    a,
    0.6 * h,
    a,
  ];

// `look` has length, half (height), hues [light, mid, dark], and marks: extra SVG drawn inside the body, clipped.
local fishBody(id, look) =
  local a = look.length / 2, h = look.half, c = look.colors;
  svg.centred(look.length + 80, 2 * h + 150, [
    radial(id + 'b', [[0, c[0]], [0.55, c[1]], [1, c[2]]], 'cx=".38" cy=".28" r=".85"'),
    linear(id + 'f', [[0, c[1]], [1, c[2]]]),
    '<clipPath id="%sc"><path d="%s"/></clipPath>' % [id, bodyPath(a, h)],
    // The fins on its back and belly, behind the body.
    look.fins % { a: a, h: h, fill: 'url(#%sf)' % id, edge: c[2] },
    '<path d="%s" fill="url(#%sb)"/>' % [bodyPath(a, h), id],
    '<g clip-path="url(#%sc)">' % id,
    // A paler belly, and faint scales.
    '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fffaf0" opacity=".35"/>' % [0.1 * a, 0.75 * h, 0.8 * a, 0.45 * h],
    look.marks % { a: a, h: h, edge: c[2] },
    svg.times(12, function(i)
      local x = -0.5 * a + (i % 4) * 0.28 * a, y = -0.45 * h + std.floor(i / 4) * 0.45 * h;
      '<path d="M%.2f %.2fq10 12 0 24" stroke="%s" stroke-width="3" fill="none" opacity=".22"/>' % [x, y, c[2]]),
    '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#fff" opacity=".45" filter="url(#near)"/>' % [-0.05 * a, -0.55 * h, 0.45 * a, 0.18 * h],
    '</g>',
    near,
    '<path d="%s" fill="none" stroke="%s" stroke-width="5"/>' % [bodyPath(a, h), c[2]],
    // Gill, eye and a small smile.
    '<path d="M%s %sQ%s 0 %s %s" stroke="%s" stroke-width="4" fill="none" opacity=".6" stroke-linecap="round"/>' % [0.38 * a, -0.5 * h, 0.26 * a, 0.38 * a, 0.5 * h, c[2]],
    '<circle cx="%s" cy="%s" r="%s" fill="#fffaf0" stroke="%s" stroke-width="3"/>' % [0.62 * a, -0.2 * h, 0.2 * h + 5, c[2]],
    '<circle cx="%s" cy="%s" r="%s" fill="#3d3a50"/>' % [0.66 * a, -0.18 * h, 0.12 * h + 3],
    '<circle cx="%s" cy="%s" r="%s" fill="#fff"/>' % [0.62 * a, -0.26 * h, 0.05 * h + 2],
    '<path d="M%s %sq%s 8 %s 0" stroke="#3d3a50" stroke-width="4" fill="none" stroke-linecap="round" opacity=".7"/>' % [0.86 * a, 0.22 * h, -0.06 * a, -0.12 * a],
  ]);

// A tail: its root is at the picture's right edge, where it meets the body.
local fishTail(id, width, height, colors, forked) = svg.picture(width, height, [
  linear(id + 't', [[0, colors[0]], [1, colors[1]]], 'x1="1" x2="0" y2="0"'),
  local m = height / 2, notch = if forked then width * 0.55 else width * 0.85;
  '<path d="M%s %sC%s %s %s %s 6 8Q%s %s 6 %sC%s %s %s %s %s %sZ" fill="url(#%st)" stroke="%s" stroke-width="4" stroke-linejoin="round"/>'
  % [width, m - 10, width * 0.6, m - 14, width * 0.3, 6, notch, m, height - 8, width * 0.3, height - 6, width * 0.6, m + 14, width, m + 10, id, colors[1]]
  + svg.times(4, function(i) '<path d="M%s %sL%s %s" stroke="#fff" stroke-width="3" opacity=".35" stroke-linecap="round"/>' % [width - 8, m, width * 0.2, 14 + i * (height - 28) / 3]),
], 'data-pivot="1 0.5"');

// A side fin: its root is at the picture's left middle.
local fishFin(id, colors) = svg.picture(80, 60, [
  linear(id + 'p', [[0, colors[0]], [1, colors[1]]]),
  '<path d="M4 30Q30 4 74 14Q56 36 4 30Z" fill="url(#%sp)" stroke="%s" stroke-width="3" opacity=".9"/>' % [id, colors[1]],
], 'data-pivot="0 0.5"');

local plainFins = '<path d="M-30 -60Q0 -110 60 -64Z" fill="%(fill)s" stroke="%(edge)s" stroke-width="4"/>'
                  + '<path d="M-20 50Q10 96 40 52Z" fill="%(fill)s" stroke="%(edge)s" stroke-width="4"/>';

local species = {
  coral: {
    length: 210,
    half: 66,
    colors: ['#ffd2c2', palette.coral.mid, palette.coral.dark],
    tail: ['#ffcb52', palette.coral.dark],
    forked: false,
    fins: plainFins,
    marks: '<path d="M-30 -80Q-40 0 -30 80" stroke="%(edge)s" stroke-width="32" fill="none"/><path d="M-30 -80Q-40 0 -30 80" stroke="#fffaf0" stroke-width="24" fill="none"/>'
           + '<path d="M30 -80Q22 0 30 80" stroke="%(edge)s" stroke-width="26" fill="none"/><path d="M30 -80Q22 0 30 80" stroke="#fffaf0" stroke-width="18" fill="none"/>',
  },
  sky: {
    length: 250,
    half: 52,
    colors: ['#e3f4ff', palette.sky.mid, palette.sky.dark],
    tail: ['#ffe08a', palette.honey.dark],
    forked: true,
    fins: '<path d="M-60 -40Q-10 -96 70 -46Z" fill="%(fill)s" stroke="%(edge)s" stroke-width="4"/><path d="M-30 40Q0 80 30 44Z" fill="%(fill)s" stroke="%(edge)s" stroke-width="4"/>',
    marks: '<path d="M-140 -6Q0 -30 140 -14" stroke="#ffcb52" stroke-width="18" fill="none"/><path d="M-140 -6Q0 -30 140 -14" stroke="#fff" stroke-width="4" fill="none" opacity=".6" transform="translate(0 -6)"/>',
  },
  honey: {
    length: 170,
    half: 72,
    colors: ['#fff4c8', palette.honey.mid, palette.honey.dark],
    tail: ['#ffb0a0', palette.coral.dark],
    forked: false,
    fins: '<path d="M-40 -56Q-10 -104 40 -66Z" fill="%(fill)s" stroke="%(edge)s" stroke-width="4"/><path d="M-30 56Q0 96 30 60Z" fill="%(fill)s" stroke="%(edge)s" stroke-width="4"/>',
    marks: svg.times(7, function(i) '<circle cx="%d" cy="%d" r="%d" fill="#e0845f" opacity=".55"/>' % [[-50, -20, 10, -60, -30, 20, -5][i], [-30, -48, -20, 10, 20, 30, 50][i], [9, 7, 8, 7, 10, 6, 7][i]]),
  },
  lilac: {
    length: 180,
    half: 70,
    colors: ['#f3edff', palette.lilac.mid, palette.lilac.dark],
    tail: ['#e8defc', palette.lilac.dark],
    forked: true,
    fins: '<path d="M-60 -40Q-30 -140 50 -60Z" fill="%(fill)s" stroke="%(edge)s" stroke-width="4"/><path d="M-60 40Q-30 140 50 60Z" fill="%(fill)s" stroke="%(edge)s" stroke-width="4"/>',
    marks: '<path d="M-40 -90Q-60 0 -40 90" stroke="%(edge)s" stroke-width="14" fill="none" opacity=".55"/><path d="M10 -90Q-8 0 10 90" stroke="%(edge)s" stroke-width="12" fill="none" opacity=".45"/>',
  },
  mint: {
    length: 220,
    half: 58,
    colors: ['#e0fbef', palette.mint.mid, palette.mint.dark],
    tail: ['#d9f0b0', palette.leaf.dark],
    forked: true,
    fins: plainFins,
    marks: std.join('', ['<path d="M%d -70L%d 0L%d 70" stroke="%s" stroke-width="10" fill="none" opacity=".5" stroke-linejoin="round"/>' % [x, x + 24, x, palette.leaf.dark] for x in [-90, -50, -10, 30]]),
  },
};

local fishPictures = std.foldl(function(so, name)
  local look = species[name];
  so {
    ['fish-' + name]: fishBody(name, look),
    ['tail-' + name]: fishTail(name, std.floor(look.half * 1.3), std.floor(look.half * 2.1), look.tail, look.forked),
    ['fin-' + name]: fishFin(name, [look.colors[0], look.colors[2]]),
  }, std.objectFields(species), {});

// The net, seen as it drops over a fish: a honey hoop with a white mesh, and its wooden handle going up and away.
local net = svg.centred(460, 460, [
  linear('handle', [[0, '#f6d9a8'], [0.5, palette.wood.mid], [1, palette.wood.dark]], 'x2="1" y2="0"'),
  linear('hoop', [[0, '#fff4c8'], [0.5, palette.honey.mid], [1, palette.honey.dark]]),
  '<clipPath id="mesh"><circle r="146"/></clipPath>',
  near,
  '<g transform="rotate(-45)">' + svg.rect(-13, -232, 26, 100, 12, 'fill="url(#handle)"') + svg.rect(-7, -228, 6, 90, 3, 'fill="#fff" opacity=".4"') + '</g>',
  '<circle r="146" fill="#fff" opacity=".14"/>',
  '<g clip-path="url(#mesh)" stroke="#fff" stroke-width="3.5" opacity=".75">',
  svg.times(15, function(i) '<path d="M%d -160L%d 160" transform="rotate(45)"/><path d="M%d -160L%d 160" transform="rotate(-45)"/>' % [-154 + 22 * i, -154 + 22 * i, -154 + 22 * i, -154 + 22 * i]),
  '</g>',
  '<circle r="152" cy="6" fill="none" stroke="%s" stroke-width="18" opacity=".6"/>' % palette.honey.dark,
  '<circle r="150" fill="none" stroke="url(#hoop)" stroke-width="18"/>',
  '<path d="M-120 -80A146 146 0 0 1 -20 -146" stroke="#fff" stroke-width="6" fill="none" stroke-linecap="round" opacity=".8"/>',
]);

// A bubble: clear, with a rim that catches the light and a bright window at its upper left.
local bubble = svg.centred(72, 72, [
  radial('bub', [[0, '#ffffff10'], [0.75, '#ffffff30'], [1, '#ffffffc0']], 'cx=".5" cy=".5" r=".5"'),
  '<circle r="32" fill="url(#bub)" stroke="#fff" stroke-width="3" opacity=".95"/>',
  '<path d="M-20 -8A22 22 0 0 1 -6 -22" stroke="#fff" stroke-width="6" fill="none" stroke-linecap="round"/>',
  '<circle cx="12" cy="14" r="4" fill="#fff" opacity=".6"/>',
]);

// The plates under the captions: honey for a catch, sky for a miss.
local plate(id, hue) = svg.picture(640, 150, [
  linear(id, [[0, palette[hue].light], [1, palette[hue].mid]]),
  svg.blur('soft2', 8),
  svg.rect(24, 30, 592, 104, 52, 'fill="#3d3a50" opacity=".25" filter="url(#soft2)"'),
  svg.rect(20, 18, 600, 110, 55, 'fill="%s"' % palette[hue].dark),
  svg.rect(20, 10, 600, 108, 54, 'fill="url(#%s)"' % id),
  svg.rect(28, 16, 584, 96, 48, 'fill="none" stroke="#fff" stroke-width="5" opacity=".8"'),
], 'data-border="60"');

{
  water: water,
  rays: rays,
  surface: surface,
  seabed: seabed,
  'weed-tall': weed('weedA', 220, 620, palette.leaf.dark, '#b7e07a'),
  'weed-short': weed('weedB', 200, 380, '#3f9a7a', palette.mint.mid),
  bush: bush,
  coral: coral,
  glass: glass,
  net: net,
  bubble: bubble,
  'plate-good': plate('good', 'honey'),
  'plate-bad': plate('bad', 'sky'),
}
+ fishPictures
// The menu's icon: two fish, a bubble and the net, in a tile of water.
+ {
  local place(picture, x, y, width, height, extra='') =
    std.strReplace(picture, '<svg ', '<svg x="%s" y="%s" width="%s" height="%s" %s ' % [x - width / 2, y - height / 2, width, height, extra]),
  '/icons/yuGang': svg.picture(400, 320, [
    linear('iconWater', [[0, '#c4eef0'], [1, '#5fa9dc']]),
    '<clipPath id="tile"><rect x="20" y="20" width="360" height="280" rx="48"/></clipPath>',
    '<g clip-path="url(#tile)">',
    '<rect x="20" y="20" width="360" height="280" fill="url(#iconWater)"/>',
    '<path d="M20 270Q120 240 220 262T380 250V300H20Z" fill="#efcf95"/>',
    place(weed('iconWeed', 220, 620, palette.leaf.dark, '#b7e07a'), 340, 220, 70, 200),
    place(fishTail('ic', 66, 104, species.coral.tail, false), 118, 200, 46, 74),
    place(fishBody('ic', species.coral), 190, 200, 160, 148),
    place(fishBody('ic2', species.sky), 250, 110, 150, 104),
    place(fishTail('ic2', 68, 109, species.sky.tail, true), 186, 110, 40, 64),
    place(bubble, 120, 90, 30, 30),
    place(bubble, 100, 130, 18, 18),
    '</g>',
    '<rect x="20" y="20" width="360" height="280" rx="48" fill="none" stroke="%s" stroke-width="10"/>' % palette.mint.mid,
    place(net, 300, 230, 190, 190),
  ]),
}
