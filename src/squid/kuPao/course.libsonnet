// The course: three maps, each of three sections laid one after the other down the track (towards -z), high above
// a sea of clouds. The track's top is at y 160 and 34 wide; where a section ends, the finish stand is put.
local m = import 'mesh.libsonnet';
local ob = import 'obstacles.libsonnet';
local palette = import 'palette.libsonnet';
local stage = import 'stage.libsonnet';
local svg = import 'svg.libsonnet';

local top = 160;
local half = 17;
local white = palette.cream.light;
local starts = [-1700, -2800, -3700];
local ends = [-2800, -3700, -4600];
local tile = 40;

// A deck from near (the larger z) to far, between two x, in stripes of two colours, with bumpers along its edges.
local deck(near, far, left, right, hues) =
  local length = near - far, width = right - left, count = std.max(1, std.floor(length / tile));
  {
    name: 'Deck',
    position: [(left + right) / 2, top - 2, (near + far) / 2],
    BoxCollider: { size: [width, 4, length], friction: 0 },
    MeshRenderer: { mesh: m.group([
      m.box([width, 4, length / count], 0.9) { position: [0, 0, length / 2 - length / count * (i + 0.5)], color: palette[hues[i % 2]].mid }
      for i in std.range(0, count - 1)
    ] + [
      m.box([0.9, 1.1, length], 0.4) { position: [side * (width / 2 - 0.45), 2.5, 0], color: white }
      for side in [-1, 1]
    ] + [
      m.box([width + 0.6, 1.4, length + 0.6], 0.6) { position: [0, -2.2, 0], color: palette[hues[0]].dark },
      // A deep keel under the deck, so that its edges read as a drop into the sky.
      m.box([width - 1.2, 9, length - 1.2], 1.5) { position: [0, -7.2, 0], color: palette[hues[1]].dark },
    ]), material: stage.plastic(), castsShadows: false },
  };

// A wedge that launches the runners over the pit behind it.
local ramp(ramp, near, far, hue) = [
  stage.backdrop('Ramp', m.group([
    m.extrusion([[0, 0], [near - far, 0], [near - far, 4.5], [0, 0.4]], 2 * half, 0.3) { rotation: [0, 90, 0], position: [-half, 0, 0], color: palette[hue].mid },
    m.box([2 * half, 0.6, 1.4], 0.3) { position: [0, 4.6, -(near - far) + 0.7], color: palette.honey.mid },
    [m.box([3, 0.5, 6], 0.25) { position: [-12 + 8 * i, 2.7, -(near - far) / 2], rotation: [-7, 0, 0], color: white } for i in [0, 1, 2, 3]],
  ]), stage.plastic(), [0, top, near]),
  { name: 'turnUpTriger_' + ramp, position: [0, top + 3, far + 6], BoxCollider: { size: [2 * half + 4, 8, 8], isTrigger: true } },
];

// A cloud of soft puffs.
local cloud(position, size) = m.group([
  m.ellipsoid([puff[2] * size, puff[2] * size * 0.55, puff[2] * size * 0.7]) { sides: 10, position: [puff[0] * size, puff[1] * size, 0] }
  for puff in [[0, 3, 12], [-12, 0, 8], [12, -1, 9], [-21, -3, 5], [21, -3, 6]]
]) { position: position, color: white };
local sky(near, far, salt) = stage.backdrop('Clouds', m.group([
  cloud([(if i % 2 == 0 then -1 else 1) * (60 + svg.chance(i, salt) * 90), top - 70 + svg.chance(i, salt + 1) * 80, near - (near - far) * (i + 0.5) / 10], 1.2 + svg.chance(i, salt + 2))
  for i in std.range(0, 9)
]), stage.matte() { emission: '#8a8ea6' });

// Balloons tied beside the track, for colour.
local balloons(near, far, salt) = stage.solid('Balloons', m.group([
  local x = (if i % 2 == 0 then -1 else 1) * (half + 2), z = near - (near - far) * (i + 0.5) / 6, hue = ['coral', 'honey', 'sky', 'lilac', 'mint'][(i + salt) % 5];
  m.group([
    m.cylinder(0.12, 9) { sides: 3, position: [0, 4.5, 0], color: white },
    m.ellipsoid([2.2, 2.7, 2.2]) { sides: 10, position: [0, 11, 0], color: palette[hue].mid },
    m.cone(0.5, 0.8) { sides: 5, position: [0, 8.2, 0], color: palette[hue].dark },
  ]) { position: [x, top - 4, z] }
  for i in std.range(0, 5)
]), stage.plastic());

// Where each kind of section keeps its obstacles, its revive points and its falls, in units from its start.
local layouts = {
  first: {
    start: starts[0],
    decks: [[-60, 680], [800, 1100]],
    ramp: [1, 640, 680],
    slots: [150, 270, 390, 510, 900, 1010],
    points: [60, 210, 330, 450, 600, 850, 955, 1070],
    falls: [[-60, 210, 60], [210, 450, 210], [450, 640, 450], [640, 1100, 600]],
  },
  laned: {
    start: starts[1],
    decks: [[0, 280], [500, 900]],
    lane: [280, 500],
    slots: [100, 200, 580, 690, 800],
    points: [40, 150, 250, 540, 635, 745, 860],
    falls: [[0, 250, 40], [250, 540, 250], [540, 720, 540], [720, 900, 745]],
  },
  open: {
    start: starts[1],
    decks: [[0, 900]],
    slots: [100, 200, 310, 420, 580, 690, 800],
    points: [40, 150, 255, 365, 470, 635, 745, 860],
    falls: [[0, 250, 40], [250, 520, 255], [520, 720, 470], [720, 900, 745]],
  },
  last: {
    start: starts[2],
    decks: [[0, 260], [360, 900]],
    ramp: [2, 225, 260],
    slots: [80, 170, 450, 560, 670, 780],
    points: [30, 125, 210, 400, 505, 615, 725, 850],
    falls: [[0, 180, 30], [180, 360, 210], [360, 620, 400], [620, 900, 725]],
  },
};

// One section of a map. `kinds` fills the layout's slots in order, each a function of the slot's z.
local section(map, number, layout, kinds, under, hues) =
  local l = layouts[layout], at(offset) = l.start - offset;
  local first = ((map - 1) * 3 + number - 1) * 4;
  {
    name: 'Level_' + number,
    children: [
                { name: 'FinishPlace', position: [0, top, ends[number - 1]] },
                { name: 'Decks', children: [deck(at(d[0]), at(d[1]), -half, half, hues) for d in l.decks] + (
                  if 'lane' in l then [deck(at(l.lane[0]), at(l.lane[1]), 12.5, 18.5, hues)] else []
                ) },
                // Stepping off the track takes the steering away at once, so that the runner drops rather than glides.
                { name: 'Edges', children: [
                  { name: 'canNotControlTriger_' + side, position: [(if side == 'l' then -1 else 1) * 68.6, top - 2.5, (at(-60) + at(1100)) / 2], BoxCollider: { size: [103, 3, 1160], isTrigger: true } }
                  for side in ['l', 'r']
                ] + [
                  { name: 'canNotControlTriger_under', position: [0, top - 6.5, (at(-60) + at(1100)) / 2], BoxCollider: { size: [220, 3, 1160], isTrigger: true } },
                ] },
                { name: 'Below', children: [
                  { name: 'FallTriger_' + (first + j + 1), position: [0, top - 10, (at(l.falls[j][0]) + at(l.falls[j][1])) / 2], BoxCollider: { size: [220, 8, l.falls[j][1] - l.falls[j][0]], isTrigger: true } }
                  for j in std.range(0, 3)
                ] + [
                  if under == 'lava' then {
                    name: 'ground_yanJiang_triger',
                    position: [0, top - 42, (at(-60) + at(1100)) / 2],
                    BoxCollider: { size: [220, 6, 1160], isTrigger: true },
                    MeshRenderer: { mesh: m.group([
                      m.plane([84, 1160]) { color: '#ff8a3a' },
                    ] + [
                      m.ellipsoid([3 + (i % 3), 0.8, 3 + (i % 2)]) { sides: 8, position: [svg.chance(i, 1 + number) * 70 - 35, 0.3, (svg.chance(i, 2 + map) - 0.5) * 1100], color: '#ffd25e' }
                      for i in std.range(0, 29)
                    ]), material: stage.glowing(palette.white), castsShadows: false },
                    // The lava lies in a tray of its own, floating among the clouds.
                    children: [stage.backdrop('Tray', m.group([
                      m.box([6, 8, 1160], 2.5) { position: [side * 45, -2.5, 0], color: palette.lilac.dark }
                      for side in [-1, 1]
                    ] + [m.box([96, 4, 1160], 2) { position: [0, -5, 0], color: palette.lilac.mid }]), stage.plastic())],
                  } else stage.backdrop('ground_stone', m.group([
                    m.box([90, 10, 1160], 4) { position: [0, -5, 0], color: '#77739c' },
                  ] + [
                    m.ellipsoid([8 + (i % 4) * 2, 3 + (i % 3), 7]) { sides: 9, position: [svg.chance(i, 3 + map) * 70 - 35, 0, (svg.chance(i, 4 + number) - 0.5) * 1100], color: ['#8d89b0', '#9f9bc2', '#67638c'][i % 3] }
                    for i in std.range(0, 21)
                  ]), stage.matte(), [0, top - 42, (at(-60) + at(1100)) / 2]) { BoxCollider: { size: [90, 10, 1160], center: [0, -5, 0] } },
                ] + [
                  { name: 'FallPoint_' + (first + j + 1), position: [0, top + 0.2, at(l.falls[j][2])] }
                  for j in std.range(0, 3)
                ] },
                { name: 'Obstacles', position: [0, top, 0], children: [kinds[i](at(l.slots[i]), map * 10 + number * 3 + i) for i in std.range(0, std.length(kinds) - 1)] },
                { name: 'FuHuoPoints', children: [{ name: 'Point_' + (k + 1), position: [0, top + 0.2, at(l.points[k])] } for k in std.range(0, std.length(l.points) - 1)] },
                sky(at(0), at(900), map * 10 + number),
                balloons(at(0), at(900), map + number),
              ] + (if 'ramp' in l then ramp(l.ramp[0], at(l.ramp[1]), at(l.ramp[2]), hues[1]) else [])
              + (if 'lane' in l then [
                   { name: 'StartAlongWay', position: [0, top + 3, at(l.lane[0]) + 40], BoxCollider: { size: [2 * half + 4, 6, 4], isTrigger: true } },
                   { name: 'EndAlongWay', position: [0, top + 3, at(l.lane[1]) - 15], BoxCollider: { size: [2 * half + 4, 6, 4], isTrigger: true } },
                   { name: 'canNotControlTriger_l', position: [-30, top - 3, (at(l.lane[0]) + at(l.lane[1])) / 2], BoxCollider: { size: [84.9, 3, l.lane[1] - l.lane[0]], isTrigger: true } },
                   { name: 'canNotControlTriger_r', position: [60.5, top - 3, (at(l.lane[0]) + at(l.lane[1])) / 2], BoxCollider: { size: [83.5, 3, l.lane[1] - l.lane[0]], isTrigger: true } },
                 ] else []),
  };

// The obstacles by the side they block ('r' is +x); each is a function of z and a number that tells it apart.
local hueOf(n) = ['coral', 'honey', 'sky', 'lilac', 'mint'][n % 5];
local kinds = {
  club(side):: function(z, n) {
    name: 'Club_' + n,
    children: [
      ob.marker('biMianCi_%s_%d' % [side, n], if side == 'r' then 7 else -7, z + 16, -12, 12),
      // It slides on its own side only, so that the other always has a way past.
      ob.club('bangZi_%s_%d' % [side, n], if side == 'r' then 7 else -7, z, hueOf(n), if side == 'r' then 0.2 else -0.6, if side == 'r' then 0.6 else -0.2),
    ],
  },
  wheel(side):: function(z, n) ob.wheel('chiLun_shu_' + (if side == 'r' then 'l' else 'r'), if side == 'r' then 10 else -10, z, hueOf(n)),
  swing(side):: function(z, n) ob.hammer('chuiZi_%s_%d' % [side, n], if side == 'r' then 6 else -6, z, hueOf(n), true, if side == 'r' then -11 else 11),
  pound(side):: function(z, n) ob.hammer('chuiZi_%s_%d' % [side, n], if side == 'r' then 9 else -9, z, hueOf(n), false, if side == 'r' then -9 else 9),
  axe:: function(z, n) ob.axe('diaoFu_' + n, 0, z, hueOf(n)),
  spikes(side):: function(z, n) ob.spikes('dingZi_' + side, if side == 'r' then 8 else -8, z, if side == 'r' then -0.4 else 0.4, hueOf(n)),
  flap(side):: function(z, n) ob.flap('luoShuang_' + side, if side == 'r' then 8 else -8, z, hueOf(n), if side == 'r' then -9 else 9),
};

{
  top: top,
  half: half,
  section: section,
  kinds: kinds,
  layouts: layouts,
}
