// The field: a fenced lawn, marked out for a sports day, that leads up to the owl's corner of a toy village.
// Heights count from the grass. A runner is 18 tall.
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local stage = import 'stage.libsonnet';
local svg = import 'svg.libsonnet';

local halfWidth = 200;
local finishZ = 45;
local nearZ = -1000;
local farZ = 160;
local hues = ['coral', 'honey', 'mint', 'sky', 'lilac'];
local hue(i) = palette[hues[i % std.length(hues)]];
local white = palette.cream.light;
local between(low, high, i, salt) = low + (high - low) * svg.chance(i, salt);

local scenery(name, pieces, position=null) = stage.backdrop(name, m.group(pieces), position=position);
local wall(name, position, size) = { name: name, tag: 'Ground', position: position, BoxCollider: { size: size, friction: 0 } };
local disc(radius, color, sides=6) = m.lathe([[radius, 0], [0, 0.05]]) { sides: sides, color: color };

// The lawn

local band = 40;
local bands = (farZ - nearZ) / band;
local greens = ['#93cf66', '#83c359'];
local lawn = scenery('Lawn', [
  [
    m.plane([2 * halfWidth, band]) { position: [0, 0, nearZ + band * (i + 0.5)], color: greens[i % 2] }
    for i in std.range(0, bands - 1)
  ],
  m.plane([1200, farZ - nearZ]) { position: [halfWidth + 600, 0, (nearZ + farZ) / 2], color: '#78bc5c', mirror: true },
  m.plane([2800, 1200]) { position: [0, 0, farZ + 600], color: '#78bc5c' },
  m.plane([1, finishZ - nearZ]) { position: [-160 - 17.8, 0.1, (nearZ + finishZ) / 2], color: '#e9f6d2', repeat: { count: 10, position: [39.5, 0, 0] } },
]);

local daisy(color) = m.group([
  disc(0.85, color, 8) { position: [0, 0.25, 1.15], repeat: { count: 5, rotation: [0, 72, 0] } },
  disc(0.7, palette.honey.mid, 8) { position: [0, 0.4, 0] },
]);
local tuft = m.group([
  m.lathe([[0.5, 0], [0, 3 - std.abs(lean) / 40]]) { sides: 3, position: [-lean / 40, 0, 0], rotation: [0, 0, lean], color: '#62ad4a' }
  for lean in [-28, 0, 28]
]);
local meadow = m.group([
  [daisy([white, white, palette.coral.light, palette.lilac.light][i % 4]), tuft, tuft][i % 3]
  { position: [(i % 4 - 1.5) * 25 + between(-10, 10, i, 1), 0, (std.floor(i / 4) - 1.5) * 25 + between(-10, 10, i, 2)] }
  for i in std.range(0, 15)
]);
local flowers = {
  name: 'Flowers',
  children: [
    stage.backdrop('Patch', meadow, position=[column * 100 - 150, 0, row * 100 - 850], rotation=[0, 90 * (row + 2 * column), 0])
    for row in std.range(0, 8)
    for column in std.range(0, 3)
  ],
};

// A length of fence along x.
local fenceMesh = m.group([
  m.lathe([[2.4, 0], [2.4, 15], [0, 19]]) { sides: 4, faceted: true, scale: [1, 1, 0.5], position: [-45, 0, 0], repeat: { count: 10, position: [10, 0, 0] } },
  m.box([100, 2.2, 1]) { position: [0, 10, 0] },
]) { color: white };
local fence(position, turn=0) = stage.backdrop('Fence', fenceMesh, position=position, rotation=[0, turn, 0]);
local fences = {
  name: 'Fences',
  children: [fence([side * (halfWidth + 2), 0, z * 100 + 10], 90) for side in [-1, 1] for z in std.range(-8, 1)] + [
    wall('Wall', [side * (halfWidth + 20), 20, -400], [40, 80, 1400])
    for side in [-1, 1]
  ],
};

// Trees and stones

local trunk = m.lathe([[6, 0], [3.6, 4], [3, 28]]) { sides: 7, color: palette.wood.dark };
local bed(radius) = disc(radius, '#6bb04e', 12) { position: [0, 0.2, 0] };
local leafy(light, dark, fruit) = m.group([
  bed(12),
  trunk,
  m.group([
    m.sphere(16) { sides: 12, position: [0, 42, 0] },
    m.sphere(11) { sides: 9, position: [-11, 33, -3] },
    m.sphere(11.5) { sides: 9, position: [11, 34, 2] },
  ]) { color: [[0, dark], [1, light]] },
  [m.sphere(2.2) { sides: 5, position: at, color: fruit } for at in [[-6, 46, -14], [8, 39, -13.5], [-14, 33, -13.5], [16, 36, -8]]],
]);
local trees = [
  leafy('#a5dc6c', '#4f9f48', palette.coral.dark),
  m.group([bed(12), trunk] + [
    m.lathe([[0, 0], [18 - 4.5 * i, 0], [18.5 - 4.5 * i, 2.5], [0, 22 - 2 * i]]) { sides: 11, position: [0, 17 + 12 * i, 0], color: ['#3f9f80', '#52b792', '#6ccda6'][i] }
    for i in [0, 1, 2]
  ]),
  leafy('#ffd3df', '#f58fae', white),
];
local stones = [
  m.group([
    bed(14),
    m.ellipsoid([11, 9, 10]) { sides: 11, rough: { height: 1.2, size: 9, seed: 2 }, position: [0, 4, 0], color: '#b9b5d2' },
    m.ellipsoid([5, 4, 5]) { sides: 7, position: [8, 1.5, -6], color: '#d2cde4' },
  ]),
  m.group([bed(14)] + [
    m.ellipsoid([11 - 2.7 * i, 4.2 - 0.6 * i, 10 - 2.4 * i]) { sides: 10, position: [0.8 * (i % 2), 3 + 5.6 * i, 0], color: ['#a9a6c6', '#e6d5bd', '#c4d0e6'][i] }
    for i in [0, 1, 2]
  ]),
];

local post(radius) = { radius: radius, height: 60, center: [0, 9, 0], friction: 0 };
local obstacleGroup(number) = {
  name: 'obstacle_level_' + number,
  active: false,
  children: [
    {
      name: 'Stones',
      children: [stage.solid('Stone_' + i, stones[i % 2], stage.matte(), rotation=[0, 70 * i, 0]) { CapsuleCollider: post(10) } for i in std.range(1, 6)],
    },
    {
      name: 'Trees',
      children: [
        // The trigger is the crown, for the sight lines to meet.
        stage.solid('Tree_' + i, trees[i % 3], stage.matte()) { CapsuleCollider: post(4.5), SphereCollider: { isTrigger: true, center: [0, 40, 0], radius: 19 } }
        for i in std.range(1, 5)
      ],
    },
  ],
};

local grove = {
  name: 'Grove',
  children: [
    stage.backdrop('Outer', trees[(i + side + 1) % 3], position=[side * between(235, 300, i, side), 0, 260 - i * 105]) { scale: between(1.3, 1.9, i, side + 5) }
    for side in [-1, 1]
    for i in std.range(0, 7)
  ],
};

// Start and finish

local startLine = scenery('lineStart', [m.plane([2 * halfWidth, 4]) { position: [0, 0.15, 0], color: white }], [0, 0, -150]) {
  children: [fence([x, 0, -128]) { scale: [1, 0.7, 1] } for x in [-150, -50, 50, 150]] + [wall('Wall', [0, 20, -148], [440, 80, 40])],
};

local bunting(from, to, height, sag, count) =
  local at(t) = [from + (to - from) * t, height - sag * 4 * t * (1 - t), 0];
  [m.tube([at(i / 8) for i in std.range(0, 8)], 0.5) { sides: 3, color: white }] + [
    m.extrusion([[-5, 0], [5, 0], [0, -12]], 0.4) { position: at((i + 0.5) / count), color: hue(i).mid }
    for i in std.range(0, count - 1)
  ];
local pole(x) = m.group([
  [m.cylinder(2.6, 12) { sides: 7, position: [0, 6 + 12 * i, 0], color: if i % 2 == 0 then palette.coral.mid else white } for i in std.range(0, 5)],
  m.sphere(5) { sides: 8, position: [0, 75, 0], color: palette.honey.mid },
]) { position: [x, 0, 0] };

local finish = scenery('Finish', [
  [
    m.plane([10, 10]) { position: [-195 + 10 * ((row + tone) % 2), 0.2, 10 * row], color: [white, '#5b5878'][tone], repeat: { count: 20, position: [20, 0, 0] } }
    for row in [0, 1]
    for tone in [0, 1]
  ],
  m.plane([2 * halfWidth, farZ - finishZ - 15]) { position: [0, 0.15, (farZ - finishZ + 15) / 2], color: '#e9cc94' },
  [
    m.plane([2.2, 1.3]) { position: [between(-198, 198, i, 7), 0.3, between(20, 110, i, 8)], rotation: [0, 47 * i, 0], color: hue(i).mid }
    for i in std.range(0, 239)
  ],
  m.group([pole(-203), pole(203), bunting(-203, 203, 70, 16, 30)]) { position: [0, 0, 5] },
], [0, 0, finishZ]) {
  children: [
    { name: 'Goal', tag: 'Win', position: [0, 20, 10], BoxCollider: { size: [440, 60, 20], isTrigger: true } },
    stage.backdrop('lineWin', m.box([2 * halfWidth, 2.4, 3], 0.8) { detail: 0.3 }, stage.glowing('#ffd84a'), [0, 0.6, -7]),
  ],
};

// The village

local house(i, position, scale) = m.group([
  m.box([60, 50, 50]) { position: [0, 25, 0], color: [white, palette.honey.light, palette.coral.light][i % 3] },
  m.extrusion([[-38, 0], [38, 0], [0, 34]], 58) { position: [0, 50, 0], color: hue(i).dark },
  m.box([14, 26, 2]) { position: [-13, 13, -25], color: hue(i).dark },
  m.box([15, 15, 2]) { position: [13, 28, -25], color: palette.sky.mid },
]) { position: position, scale: scale, rotation: [0, std.sign(position[0]) * 20, 0] };

local hill(position, radii, color) = m.dome(1) { sides: 24, scale: radii, position: position, color: color };
local cloud(position, scale) = m.group([
  m.ellipsoid([puff[2], puff[2] * 0.8, puff[2] / 2]) { sides: 12, position: [puff[0], puff[1], 0] }
  for puff in [[0, 12, 46], [-52, 0, 32], [50, 0, 36], [-88, -7, 20], [90, -7, 22]]
]) { position: position, scale: scale };

local rainbow = m.group([
  m.lathe([[330 + 20 * (i + 1), 0], [330 + 20 * i, 0.1]]) { sides: 32, arc: 180, color: ['#c9b8f5', '#a5d8fa', '#a8ebc8', '#ffe59a', '#ffb3a5'][i] }
  for i in std.range(0, 4)
]) { rotation: [0, -90, 0] };

local village = {
  name: 'Village',
  children: [
    scenery('Hills', [
      hill([-520, 0, 800], [460, 200, 200], '#8fd2a0'),
      hill([560, 0, 840], [520, 240, 200], '#86ccaa'),
      hill([0, 0, 760], [420, 110, 130], '#9cd782'),
      hill([-1150, 0, 700], [500, 260, 260], '#9cd782'),
      hill([1200, 0, 700], [500, 200, 260], '#9cd782'),
    ]),
    scenery('Houses', [house(0, [-370, 0, 560], 1.3), house(3, [375, 0, 570], 1.4), house(2, [-500, 0, 480], 1.1), house(4, [510, 0, 490], 1.15)]),
    scenery('Hedge', [
      m.group([
        m.dome(1) { sides: 12, scale: [19, between(17, 23, i, 3), 13], color: [[0, '#4f9f48'], [1, '#8bd066']] },
        [disc(2, hue(i + j).light, 7) { position: [[-8, 7, -11.5], [2, 12, -10.8], [9, 5, -12]][j], rotation: [-65, 0, 0] } for j in [0, 1, 2]],
      ]) { position: [-195 + 30 * i, 0, farZ + 8] }
      for i in std.range(0, 13)
    ]),
    stage.backdrop('Rainbow', m.group([rainbow]) { rotation: [-90, 0, 0] }, stage.glowing(palette.white) { twoSided: true }, [0, 30, 900]),
    stage.backdrop('Clouds', m.group([
      cloud([-430, 420, 860], 1.5),
      cloud([470, 330, 860], 1.3),
      cloud([330, 680, 900], 1.2),
      cloud([-250, 820, 900], 1),
    ]), stage.matte() { emission: '#70747c' }),
  ],
};

// The paint cannons, each on a tower of blocks

local turretHeight = 94;
local paints = ['#ff5fa2', '#3fb8ff', '#a06cff', '#ffc21f'];
local turret(i) =
  local paint = paints[i];
  {
    name: 'Turret_' + i,
    position: [[-215, -145, 145, 215][i], turretHeight, [330, 390, 390, 330][i]],
    'TQ::BatteryController': { paint: paint, barrel: 'Barrel' },
    children: [
      scenery('Tower', [
        [m.box([34 - 3 * level, 20, 30], 3) { detail: 0.3, position: [0, 10 + 20 * level - turretHeight, 0], rotation: [0, 14 * level - 12, 0], color: hue(i + 2 * level).mid } for level in [0, 1, 2, 3]],
        m.cylinder(11, 4, 1) { sides: 10, position: [14, -5, 0], rotation: [0, 0, 90], color: palette.wood.mid, mirror: true },
      ]),
      stage.backdrop('Barrel', m.group([
        m.lathe([[0, -14], [9, -11], [12.5, -1], [9, 12], [8, 20]], 1) { sides: 12, color: paint },
        m.torus(8.5, 3) { sides: 12, position: [0, 21, 0], color: white },
        disc(8, palette.ink, 10) { position: [0, 21, 0] },
      ]) { rotation: [90, 0, 0] }, stage.plastic(), rotation=[-8, if i < 2 then 160 else 200, 0]),
      { name: 'line', WorldLine: { worldSpace: true, width: 2.2, widthAlong: [[0, 3], [1, 0.7]], color: paint } },
    ],
  };

{
  scenery: [lawn, flowers, fences, grove, startLine, finish, village] + [obstacleGroup(number) for number in [1, 2, 3]],
  turrets: [turret(i) for i in std.range(0, 3)],
}
