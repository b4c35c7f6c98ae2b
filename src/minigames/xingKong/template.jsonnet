local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// Chance in [0, 1), the same for the same two numbers.
local chance(i, salt) = local wave = std.sin(i * 12.9898 + salt * 78.233 + 1) * 43758.5453; wave - std.floor(wave);
local pi = 3.14159265, rad = pi / 180;
local clamp(x, low, high) = std.max(low, std.min(high, x));
local atan2(y, x) =
  if x > 0 then std.atan(y / x)
  else if x < 0 then std.atan(y / x) + (if y >= 0 then pi else -pi)
  else if y > 0 then pi / 2
  else -pi / 2;

// Everything below stands round the eye at the origin, which only turns (the game puts the camera and its pivot
// there when it starts): a quad that faces it is seen square from every side.
// A direction `up` (-1 to 1) above the horizon and `round` of the way round from +z, towards +x.
local onSky(up, round, radius) =
  local flat = std.sqrt(std.max(0, 1 - up * up));
  [radius * flat * std.sin(round * 2 * pi), radius * up, radius * flat * std.cos(round * 2 * pi)];
local towards(elevation, yaw, radius) = onSky(std.sin(elevation * rad), yaw / 360, radius);
local length(p) = std.sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
local plus(p, q) = [p[i] + q[i] for i in [0, 1, 2]];
local scaled(p, radius) = [radius * p[i] / length(p) for i in [0, 1, 2]];

// A colour times a brightness, with an alpha of its own when given.
// Written out by hand: formatting and parsing hex through the standard library is slow enough to be felt in a
// template with hundreds of colours.
local digits = '0123456789abcdef';
local valueOf = { [digits[i]]: i for i in std.range(0, 15) } + { [std.asciiUpper(digits[i])]: i for i in std.range(10, 15) };
local byte(x) = local b = clamp(std.floor(x + 0.5), 0, 255); digits[b >> 4] + digits[b & 15];
local hex(c) = byte(c[0]) + byte(c[1]) + byte(c[2]);
local rgb(color) = [16 * valueOf[color[k]] + valueOf[color[k + 1]] for k in [1, 3, 5]];
local dim(color, by) = '#' + hex([by * x for x in rgb(color)]);

// A square that faces the eye from `at`, turned `roll` degrees about the line of sight.
// Numbers to a hundredth, which keeps the template small enough to load at once.
// The lists below leave out what is not drawn as null; this drops those, and only those.
local present(list) = [x for x in list if x != null];
local fine(x) = std.floor(x * 100 + 0.5) / 100;
local fines(list) = std.map(fine, list);
// A square that faces the eye from `at`, turned `roll` degrees about the line of sight. A plane faces up: turned a
// quarter over first, it faces along -z.
local facing(at, size, color, roll=0) =
  local aim = stage.aim([0, 0, 0], at), sides = fines(if std.isArray(size) then size else [size, size]);
  if roll == 0 then
    m.plane(sides) { position: fines(at), rotation: fines([aim[0] - 90, aim[1], 0]), color: color }
  else
    m.quad(sides) { position: fines(at), rotation: fines([aim[0], aim[1], roll]), color: color };
// The lights of the sky are added to it, and shine whatever the light.
local adding(picture) = stage.glowing('#ffffff') { texture: 'xingKong/' + picture, blend: 'Add' };
local lights(name, mesh, picture, order) = stage.solid(name, mesh, adding(picture)) {
  MeshRenderer+: { castsShadows: false, receivesShadows: false, sortingOrder: order },
};
local flat(name, mesh, order=0) = stage.solid(name, mesh, stage.glowing('#ffffff') { twoSided: true }) {
  MeshRenderer+: { castsShadows: false, receivesShadows: false, sortingOrder: order },
};

local stars = 178, water = -8;
local tints = ['#ffffff', '#fff1d0', '#d6e4ff', '#ffffff', '#ffdcbc', '#c8dcff'];

// The sky itself: a bowl round the eye, darkest overhead, glowing lilac low down, as if the dusk had not quite gone.
local glow = [
  [0, '#7a64ac'],
  [1.5, '#7763aa'],
  [4, '#5f4f9c'],
  [8, '#45408a'],
  [14, '#343478'],
  [22, '#262a68'],
  [32, '#1c2258'],
  [45, '#171d50'],
  [62, '#141a4a'],
  [90, '#121846'],
];
local bowl(radius) = m.lathe([[radius * std.cos(g[0] * rad), radius * std.sin(g[0] * rad)] for g in glow]) {
  inside: true,
  detail: 1.2,
  color: [[std.sin(g[0] * rad), g[1]] for g in glow],
};
local dome = bowl(196);

// What the lake mirrors: the same things turned over about its face, darker.
// It is the same mesh, so it is built once.
local mirrored(solid, shade='#8c90b0') = solid {
  name+: 'InWater',
  position: [0, 2 * water, 0],
  scale: [1, -1, 1],
  MeshRenderer+: { color: shade },
};

// The band of the galaxy: a great circle that rises from the horizon a little left of ahead and passes high
// over the right. `along` 0 to 1 is its visible half; `off` is a share of its width either side.
local bandStart = -14, bandTop = 68;
local onBand(along, off) =
  local a = along * pi, u = towards(0, bandStart, 1), v = towards(bandTop, bandStart + 90, 1);
  local n = [u[1] * v[2] - u[2] * v[1], u[2] * v[0] - u[0] * v[2], u[0] * v[1] - u[1] * v[0]];
  [std.cos(a) * u[i] + std.sin(a) * v[i] + off * n[i] for i in [0, 1, 2]];
// The roll that lays a picture's width along the band where it is drawn.
local bandRoll(along) =
  local p = onBand(along, 0), q = onBand(along + 0.01, 0);
  local t = [q[i] - p[i] for i in [0, 1, 2]];
  local yaw = atan2(p[0], p[2]), up = std.asin(p[1] / length(p));
  local x = [std.cos(yaw), 0, -std.sin(yaw)], y = [-std.sin(up) * std.sin(yaw), std.cos(up), -std.sin(up) * std.cos(yaw)];
  atan2(t[0] * y[0] + t[1] * y[1] + t[2] * y[2], t[0] * x[0] + t[1] * x[1] + t[2] * x[2]) / rad;

// Dimmer near the horizon, where the air is thick.
local clearness(up) = 0.45 + 0.55 * clamp(up / 0.35, 0, 1);

// The stars that stand out, one by one; the many faint ones come in patches of a picture of their own, each turned
// its own way and tinted, so that no two look alike.
local starList = [
  local up = 0.02 + 0.98 * chance(i, 1), bright = chance(i, 3);
  { at: onSky(up, chance(i, 2), stars), size: 1.6 + 2.2 * bright * bright * bright, color: dim(tints[i % std.length(tints)], (0.45 + 0.55 * bright) * clearness(up)) }
  for i in std.range(0, 139)
];
local fieldList = [
  local up = 0.03 + 0.97 * (i + chance(i, 4)) / 110;
  { at: onSky(up, chance(i, 5), stars + 1), size: 31, color: dim(tints[(i * 7) % std.length(tints)], (0.55 + 0.45 * chance(i, 6)) * clearness(up)), roll: 360 * chance(i, 7) }
  for i in std.range(0, 109)
];
local bandList = present([
  local along = -0.04 + 1.08 * (i + chance(i, 11)) / 50, off = (chance(i, 12) + chance(i, 13) - 1) * 0.1;
  local p = onBand(along, off);
  if p[1] < 0.01 then null else
    { at: scaled(p, stars + 2), size: 26, color: dim(if i % 3 == 0 then '#efe4ff' else '#d4e0ff', (0.55 + 0.45 * chance(i, 16)) * clearness(p[1])), roll: 360 * chance(i, 17) }
  for i in std.range(0, 49)
]);
local show(list, shade=1) = [facing(s.at, s.size, dim(s.color, shade), if 'roll' in s then s.roll else 0) for s in list];
local inWater(list) = [s { at: [s.at[0], 2 * water - s.at[1], s.at[2]] } for s in list if s.at[1] < 0.3 * stars];
local skyStars = m.group(show(starList) + show(inWater(starList), 0.6));
local starField = m.group(show(fieldList) + show(inWater(fieldList), 0.5));
local starBand = m.group(show(bandList) + show(inWater(bandList), 0.5));

// The few bright stars, each with its rays.
local flares = m.group([
  local up = 0.12 + 0.85 * chance(i, 21), size = 8 + 9 * chance(i, 23);
  facing(onSky(up, chance(i, 22), stars - 1), size, dim(tints[(i * 5) % std.length(tints)], 0.55 + 0.45 * chance(i, 24)), 8 * (chance(i, 25) - 0.5))
  for i in std.range(0, 25)
]);

// The galaxy's glow, patch after patch along the band, the brightest near its middle.
local galaxy = m.group(present([
  local along = (i + chance(i, 31)) / 36, off = (chance(i, 32) - 0.5) * 0.12;
  local p = onBand(along, off);
  if p[1] < -0.02 then null else
    facing(scaled(p, stars + 4),
           [44 + 30 * chance(i, 33), 22 + 14 * chance(i, 34)],
           dim(if i % 3 == 0 then '#66587e' else '#54548e', (0.45 + 0.55 * std.sin(along * pi)) * (0.6 + 0.4 * chance(i, 35)) * clearness(p[1] + 0.1)),
           bandRoll(along) + 20 * (chance(i, 36) - 0.5))
  for i in std.range(0, 35)
]));
// And the wide, soft light that the band sheds round it.
local galaxyGlow = m.group(present([
  local along = (i + 0.5) / 8, p = onBand(along, 0);
  if p[1] < 0 then null else facing(scaled(p, stars + 6), [96, 56], dim('#2c2a4c', 0.5 + 0.5 * std.sin(along * pi)), bandRoll(along))
  for i in std.range(0, 7)
]));

// The moon, and its glow again in the water.
local moonYaw = 12, moonAt = towards(14, moonYaw, 150), moonBelow = [moonAt[0], 2 * water - moonAt[1], moonAt[2]];
local moon = m.group([facing(moonAt, 15, '#ffffff')]);
local moonHalo = m.group([facing(scaled(moonAt, 149), 64, '#4a4068'), facing(moonBelow, [40, 80], '#221e34')]);

// A ridge all round at `distance`, whose top stands `height(yaw)` degrees above the horizon: upright panels, each
// facing the eye, that meet where they overlap, standing in the water. Dark on top, paler in the mist at its foot.
local ridge(distance, height, top, foot, panels=16, step=1, from=0, to=360) = m.group([
  local middle = 360 * i / panels, half = 180 / panels + 1.2;
  local edge = [
    fines([distance * std.tan(f * rad), std.max(water + 0.2, distance / std.cos(f * rad) * std.tan(height(middle + f) * rad))])
    for k in std.range(0, std.floor(2 * half / step))
    for f in [-half + k * step]
  ];
  m.extrusion([[edge[0][0], water]] + edge + [[edge[std.length(edge) - 1][0], water]], 0.5) {
    position: towards(0, middle, distance),
    rotation: [0, middle, 0],
  }
  for i in std.range(0, panels - 1)
  if 360 * i / panels >= from && 360 * i / panels <= to
]) { color: [[0, foot], [0.3, foot], [1, top]] };

local wave(yaw, parts) = std.foldl(function(sum, p) sum + p[0] * std.sin(yaw * rad * p[1] + p[2]), parts, 0);
local around(yaw, at) = std.mod(yaw - at + 540, 360) - 180;
local bump(yaw, at, width) = local d = around(yaw, at); std.exp(-d * d / (width * width));
local mountainTop(yaw) = 2.6 + wave(yaw, [[1.4, 3, 1], [0.9, 7, 2], [0.4, 17, 0.5]]) + 7 * bump(yaw, 195, 18) + 3.5 * bump(yaw, 62, 10);
local hillTop(yaw) = 0.7 + wave(yaw, [[0.6, 2, 0.3], [0.5, 5, 1.1], [0.25, 11, 2]]) + 1.6 * bump(yaw, -55, 26) + 2.2 * bump(yaw, 34, 9);
local bankTop(yaw) = -12 + 13 * (bump(yaw, 190, 62) + 0.35 * bump(yaw, 110, 16)) + 0.5 * wave(yaw, [[1, 4, 0.2], [0.6, 9, 1]]);

local mountains = ridge(162, mountainTop, '#332f74', '#5a4c96', 16, 1.5);
local hills = ridge(104, hillTop, '#191a4a', '#2a2762', 24);
local banks = ridge(56, bankTop, '#10133a', '#1a1a4c', 24, 1, 90, 285);

// Mist over the water at the foot of the hills: rings that fade upwards.
local mist(radius, low, high, color) = m.lathe([[radius, low], [radius, high]]) {
  inside: true,
  detail: 1.5,
  color: [[0, color + 'a0'], [0.3, color + '60'], [1, color + '00']],
};

// The moon's path on the water: glints laid flat, across the line of sight, thickest under the moon.
local glints = m.group([
  local down = 3.6 + 17 * std.pow(chance(i, 41), 0.7), far = (-water) / std.tan(down * rad);
  local near = std.exp(-std.pow((down - 19) / 9, 2));
  local yaw = moonYaw + (chance(i, 42) - 0.5) * (3 + 6 * near) * 20 / far;
  m.plane([(1.2 + 2.4 * chance(i, 44)) * far / 25, 0.5 * far / 25 + 0.3]) {
    position: fines(plus(towards(0, yaw, far), [0, water + 0.05, 0])),
    rotation: [0, fine(yaw), 0],
    color: dim('#ffe4a8', 0.2 + 0.55 * near),
  }
  for i in std.range(0, 69)
]);

// A pine in three tiers of boughs on a short trunk.
local pine(tall) = m.extrusion(std.map(fines, [[-0.12, 0], [0.12, 0], [0.12, 0.12 * tall]] + std.flattenArrays([
  local low = 0.12 * tall + k * 0.27 * tall, width = 0.3 * tall * (1 - 0.25 * k);
  [[width, low], [0.35 * width, low + 0.1 * tall]]
  for k in [0, 1, 2]
]) + [[0, tall]] + std.reverse(std.flattenArrays([
  local low = 0.12 * tall + k * 0.27 * tall, width = 0.3 * tall * (1 - 0.25 * k);
  [[-width, low], [-0.35 * width, low + 0.1 * tall]]
  for k in [0, 1, 2]
])) + [[-0.12, 0.12 * tall]]), 0.8);

// Woods of pines along the hills, on the far shore left of the lake and on the near bank behind the eye.
local wood(from, to, count, salt, distance, top, tall) = [
  local yaw = from + (to - from) * (k + 0.9 * chance(k, salt)) / count;
  if chance(k, salt + 1) < 0.12 then null else
    pine(tall * (0.5 + 0.5 * chance(k, salt + 2))) {
      position: fines(plus(towards(0, yaw, distance), [0, distance * std.tan(top(yaw) * rad) - 0.25, 0])),
      rotation: [0, fine(yaw), 0],
    }
  for k in std.range(0, count - 1)
];
local woods = m.group(present(wood(-70, -34, 22, 51, 104, hillTop, 3.6) + wood(105, 128, 10, 53, 104, hillTop, 3)
                              + wood(150, 240, 36, 55, 56, bankTop, 5.5))) { color: '#10133a' };

// A cabin on the far shore, its window lit, and both again in the water.
local cabinYaw = -9, cabinFar = 92;
local cabin = m.group([
  m.extrusion([[-2.2, 0], [2.2, 0], [2.2, 2.2], [2.7, 2.2], [0, 4.2], [-2.7, 2.2], [-2.2, 2.2]], 1.5),
  m.extrusion([[1, 3], [1.6, 3], [1.6, 4.6], [1, 4.6]], 0.6),
  pine(7) { position: [-4.2, 0, 0.3] },
  pine(5.5) { position: [4, 0, 0.3] },
  pine(4.2) { position: [5.6, 0, 0.6] },
]) {
  color: '#131338',
  position: plus(towards(0, cabinYaw, cabinFar), [0, water, 0]),
  rotation: [0, cabinYaw, 0],
};
local windowAt = plus(towards(0, cabinYaw, cabinFar - 0.9), [0, water + 1.3, 0]);
local window = m.group([m.quad([1.1, 0.9]) { position: windowAt, rotation: [0, cabinYaw, 0], color: '#ffd98a' }]);
local windowGlow = m.group([
  facing(windowAt, 9, '#b07a3a'),
  facing([windowAt[0], 2 * water - windowAt[1], windowAt[2]], [5, 12], '#8a5a2a'),
]);

// The hill the eye stands on, falling away to the water, in grass, from its foot up.
local knollProfile = [[15, -9.5], [14, -8.2], [12, -6.3], [9.5, -4.3], [7, -2.9], [4, -1.95], [0, -1.7]];
local knoll = m.lathe(knollProfile) { detail: 1.4, project: 'y', color: [[0, '#8088b0'], [1, '#ffffff']], along: 'z' };

// Grass along the brow, dark against the water: a fringe of blades, one strip for each short stretch of it.
local tufts = m.group([
  local round = k / 24, blades = 16, across = 2 * 7 * std.tan(7.6 * rad);
  m.extrusion([[-across / 2, -0.1]] + std.flattenArrays([
    local x = -across / 2 + across * (j + 0.5) / blades, tall = 0.06 + 0.22 * std.pow(chance(j, 111 + k), 2);
    std.map(fines, [[x - 0.05, 0.02], [x + 0.12 * (chance(j, 131 + k) - 0.5), tall], [x + 0.05, 0.02]])
    for j in std.range(0, blades - 1)
  ]) + [[across / 2, -0.1]], 0.02) {
    position: fines(plus(onSky(0, round, 7), [0, -2.95, 0])),
    rotation: [0, fine(round * 360), 0],
  }
  for k in std.range(0, 23)
]) { color: '#0c1030' };

// Ripples that catch the glow of the sky, all over the lake.
local ripples = m.group([
  local yaw = 360 * chance(i, 121), down = 2.5 + 20 * std.pow(chance(i, 122), 1.4), far = (-water) / std.tan(down * rad);
  m.plane([(2 + 5 * chance(i, 123)) * far / 25, 0.18 * far / 25 + 0.15]) {
    position: fines(plus(towards(0, yaw, far), [0, water + 0.04, 0])),
    rotation: [0, fine(yaw), 0],
    color: dim(if i % 2 == 0 then '#6a5c9c' else '#58609c', 0.3 + 0.4 * chance(i, 124)),
  }
  for i in std.range(0, 89)
]);

// Fireflies over the grass and the water below it.
local fireflies = m.group([
  local round = chance(i, 101), far = 2.5 + 27.5 * std.pow(chance(i, 102), 1.5);
  local ground = if far < 14 then -1.7 - 6.5 * std.pow(far / 14, 2) else water;
  facing(plus(onSky(0, round, far), [0, std.min(-0.4, ground + 0.3 + 2.2 * chance(i, 103)), 0]),
         0.05 + 0.011 * far,
         dim(if i % 3 == 0 then '#fff3a0' else '#d8ff9a', 0.6 + 0.4 * chance(i, 104)))
  for i in std.range(0, 69)
]);

local land = { Mountains: mountains, Hills: hills, Banks: banks, Woods: woods, Cabin: cabin };

kit.game('ab2_', 'enterGame_xingKong') {
  enterGame_xingKong: { teachHand: '#Hand', cameraTrans: '#Camera' },
  CameraGyroController: {
    pernoCamera: '#Pivot',
    telecameraTrans: '#Camera',
    txt: '#Txt',
    txtOriginPar: '#Sky',
    mainCamera: '#Camera',
    objectRenderer: '#Txt/HintStar',
  },
  AudioPlayer: { clip: 'xingKong/night', loop: true, playOnEnable: true },
  children: [
    kit.group('Pivot', [
      stage.camera([0, 0, 0], at=[0, 0.42, 1], fieldOfView=62, hue='lilac') {
        position: null,
        Sky: { top: '#0b1036', horizon: '#7a64ac', bottom: '#0b0e2c', horizonHeight: 0.5 },
        children: [
          { name: 'Eye' },
          {
            name: 'Txt',
            active: false,
            position: [0, 5, 34],
            scale: [0.02, 0.02, 0.02],
            Canvas: { space: 'World' },
            children: [
              kit.motionHint(['转动手机，看看四周的星空', 'Turn your phone to look round the sky'],
                             ['拖动屏幕或按方向键看星空', 'Drag, or press the arrows, to look round'],
                             cap='←→',
                             width=860) { MotionHint+: { bouncesOnTouch: false } },
              // A little star above the words; once it is out of sight, so is the hint.
              stage.solid('HintStar', m.extrusion(m.star(46, 20), 12, 4) { color: '#ffd76a' }, stage.glowing('#ffffff'), [0, 100, 0]) {
                MeshRenderer+: { castsShadows: false, receivesShadows: false },
              },
            ],
          },
        ],
      },
    ]),
    kit.group('Sky', [
      flat('Dome', dome),
      // The lake is its mirror: darker than the sky, as water is.
      mirrored(flat('Dome', dome), '#9090ac'),
      [mirrored(flat(name, land[name])) for name in std.objectFields(land)],
      lights('GalaxyGlow', galaxyGlow, 'halo', 1),
      lights('Galaxy', galaxy, 'cloud', 1),
      lights('Stars', skyStars, 'dot', 2),
      lights('StarField', starField, 'field', 2),
      lights('StarBand', starBand, 'band', 2),
      lights('Flares', flares, 'flare', 3),
      lights('MoonHalo', moonHalo, 'halo', 3),
      lights('WindowGlow', windowGlow, 'halo', 3),
      stage.solid('Moon', moon, stage.glowing('#ffffff') { texture: 'xingKong/moon', transparent: true }) {
        MeshRenderer+: { castsShadows: false, receivesShadows: false, sortingOrder: 4 },
      },
      [flat(name, land[name]) for name in std.objectFields(land)],
      flat('Window', window),
      stage.solid('Mist',
                  m.group([mist(100, water - 0.5, water + 5, '#6a5aa4'), mist(155, water - 0.5, water + 12, '#7563ab')]),
                  stage.glowing('#ffffff') { transparent: true }) {
        MeshRenderer+: { castsShadows: false, receivesShadows: false, sortingOrder: 7 },
      },
      lights('Glints', m.group([glints, ripples]), 'dot', 8),
      flat('Tufts', tufts),
      stage.solid('Knoll', knoll, stage.glowing('#ffffff') { texture: 'xingKong/grass', tiling: [14, 14], twoSided: true }) {
        MeshRenderer+: { castsShadows: false, receivesShadows: false },
      },
      lights('Fireflies', fireflies, 'dot', 9),
    ]),
    kit.canvas('GameCanvas', [
      kit.image('Hand', 'moKuai/hand', [-100, -420], [190, 190]) { active: false },
    ]),
  ],
}
