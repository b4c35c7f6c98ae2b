// The doll: a clockwork owl on a tree stump. Her body faces the field and only her head turns. From behind it shows a
// green lamp; from the front, two great red eyes.
local anim = import 'anim.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local stage = import 'stage.libsonnet';

local feathers = palette.lilac.dark;
local darkFeathers = '#6650ad';
local lens(radius, depth, color) = m.dome(1) { sides: 20, scale: [radius, depth, radius], rotation: [90, 0, 0], color: color };

// The head looks along +z.
local eye(pieces) = m.group(pieces) { position: [32, 2, 49], rotation: [0, 17, 0], mirror: true };
local head = m.group([
  m.ellipsoid([76, 58, 62]) { sides: 28, color: feathers },
  m.lathe([[0, -10], [17, 0], [13, 20], [0, 46]], 2) { sides: 10, position: [48, 40, 0], rotation: [0, 0, -32], color: darkFeathers, mirror: true },
  eye([m.torus(33, 5) { sides: 20, position: [0, 0, 7], rotation: [90, 0, 0], color: palette.honey.mid }]),
  m.tube([[8, 30, 66], [34, 45, 58], [66, 44, 40]], [[0, 6], [1, 3]], 2) { sides: 6, color: darkFeathers, mirror: true },
  m.lathe([[0, -24], [9, -6], [11, 4], [0, 12]], 2) { sides: 10, position: [0, -22, 62], rotation: [-16, 0, 0], color: '#f5902f' },
  m.torus(36, 5) { sides: 24, position: [0, 0, -55], rotation: [90, 0, 0], color: palette.cream.light },
]);
local lamps = m.group([
  eye([
    lens(32, 8, palette.cream.light) { position: [0, 0, 7] },
    lens(24, 8, '#ff3d33') { position: [0, 0, 11] },
    lens(12, 6, palette.ink) { position: [0, 0, 17] },
    lens(4.5, 3, palette.white) { position: [6, 7, 21] },
  ]),
  m.group([
    lens(35, 10, '#3fdc84'),
    m.extrusion([[0, 24], [21, 1], [8, 1], [8, -21], [-8, -21], [-8, 1], [-21, 1]], 8) { round: 2, position: [0, 0, 8] },
  ]) { position: [0, 0, -56], rotation: [0, 180, 0] },
]);

local body = m.group([
  m.ellipsoid([66, 62, 56]) { sides: 24, position: [0, 56, 0], color: feathers },
  m.ellipsoid([47, 48, 30]) { sides: 18, position: [0, 50, -32], color: palette.cream.mid },
  [
    m.tube([[-8, 3, 0], [0, -4, -2], [8, 3, 0]], 2.2, 2) { sides: 4, position: at, color: palette.honey.dark }
    for at in [[-11, 70, -59], [11, 70, -59], [-22, 52, -59], [0, 52, -62], [22, 52, -59], [-11, 34, -60], [11, 34, -60]]
  ],
  m.ellipsoid([6, 6, 14]) { sides: 8, position: [13, 3, -46], color: '#f5902f', repeat: { count: 3, position: [11, 0, 0] } },
  m.ellipsoid([6, 6, 14]) { sides: 8, position: [-13, 3, -46], color: '#f5902f', repeat: { count: 3, position: [-11, 0, 0] } },
]);

local wing(side) = stage.solid(if side < 0 then 'WingL' else 'WingR', m.group([
  m.ellipsoid([13, 40 - 6 * i, 20]) { sides: 10, position: [side * (6 + 5 * i), -32 + 6 * i, -8 * i], color: [darkFeathers, palette.lilac.mid][i] }
  for i in [0, 1]
]), stage.rubber(), [side * 58, 88, -8]);

local key = m.group([
  m.cylinder(4, 56) { sides: 8, rotation: [0, 0, 90], position: [22, 0, 0] },
  [m.torus(12, 4.5) { sides: 14, rotation: [90, 0, 0], position: [54, side * 14, 0] } for side in [-1, 1]],
]);

local stump = m.group([
  m.lathe([[98, 0], [84, 8], [78, 22], [80, 30]], 1) { sides: 20, color: palette.wood.dark },
  m.cylinder(81, 5, 2) { sides: 20, position: [0, 30, 0], color: palette.wood.light },
]);

local flap(swing, around, cycles) = {
  WingR: { rotation: anim.wave([0, 0, swing], [0, 0, around], cycles) },
  WingL: { rotation: anim.wave([0, 0, -swing], [0, 0, -around], cycles) },
};
local clips = {
  sing: {
    length: 1.2,
    loop: true,
    objects: flap(14, 22, 2) {
      Boss_01: { rotation: anim.wave([0, 0, 4]) },
      Key: { rotation: anim.spin(1.2, [360, 0, 0]) },
      Notes: { active: [[0, true]] },
    },
  },
  watch: { length: 1, loop: true, objects: flap(2, 78, 3) { Boss_01: { scale: [[0, 1.05]] } } },
  doze: { length: 3, loop: true, objects: flap(3, 6, 1) { Key: { rotation: anim.spin(3, [360, 0, 0]) } } },
};

local notes = {
  name: 'Notes',
  active: false,
  position: [0, 130, 0],
  WorldParticles: {
    sprite: 'muTouRen/note',
    colors: ['#3fc47c', palette.coral.mid, palette.sky.dark, palette.honey.dark],
    loop: true,
    rate: 5,
    radius: 110,
    spread: 80,
    flat: true,
    lifetime: 1.5,
    speed: [55, 80],
    width: [30, 42],
    angle: [-20, 20],
    sizeOverLife: [[0, 0], [0.15, 1], [0.8, 1], [1, 0]],
  },
};

{
  name: 'Boss_MuTouRen',
  Animator: { clips: clips, startState: 'doze' },
  children: [
    stage.solid('Stump', stump, stage.matte()),
    notes,
    stage.solid('Boss_01', body, stage.rubber(), [0, 32, 0]) {
      children: [
        stage.solid('head', head, stage.rubber(), [0, 132, -4]) { children: [stage.solid('Lamps', lamps, stage.glowing(palette.white))] },
        wing(-1),
        wing(1),
        stage.solid('Key', key, stage.plastic(palette.honey.mid), [56, 34, 22]),
        [{ name: 'Sight' + i, position: [(i - 2) * 45, 132, -60] } for i in [1, 2, 3]],
      ],
    },
  ],
}
