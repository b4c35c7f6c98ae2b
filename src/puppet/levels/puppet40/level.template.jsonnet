// A laboratory of doors, on two floors. The puppet stands on the upper floor by a glowing door; three more doors hang
// about the room: over a spinning gear, over a vat of green poison, and beside a beehive on the lower floor.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local upperStand = 47.69649, lowerStand = 27.27649;
local up = level.groundUnder(upperStand), low = level.groundUnder(lowerStand);
local upperEnd = -1.6, lowerStart = 4;
local gearAt = [-7, low - 4.6, 0], gearRadius = 4.6;
local vatX = 1, vatTop = low - 3.4, vatHalf = 3;
local hiveAt = [9.4, low + 15, 2];
// The doors: the entry on the upper floor, then the exits over the gear, over the vat and by the hive
local doors = [[-4.2, up + 4.4, 1.4], [gearAt[0], up - 7.5, 1.4], [vatX, up - 2, 1.4], [9, low + 4.4, 1.4]];
local metal = props.shaded('#4a5270', '#7a86a8'), tile = props.shaded('#d8dce8', '#eef0f6');

// The entry's ring is green, the exits' purple, each with its number in lights.
local portal(pips) = m.group([
  m.torus(3.1, 0.45) { sides: 24, rotation: [90, 0, 0], color: if pips == 0 then props.shaded(p.mint.dark, p.mint.mid) else props.shaded('#6a4ab8', '#a08af0'), detail: 0.8 },
  props.disc(3.3, 0.3, [0, 0, 0.45], '#3a2a6a', 24),
  [props.ball(0.28, [(i - (pips - 1) / 2) * 0.8, 3.8, -0.1], p.honey.light, 6) for i in std.range(0, pips - 1)],
]);
local swirl = m.group([
  props.disc(2.7, 0.06, [0, 0, 0], '#c8b8ff', 24),
  props.disc(1.9, 0.06, [0, 0, -0.05], '#a088f0', 20),
  props.disc(1.1, 0.06, [0, 0, -0.1], '#f0e8ff', 16),
  m.group([props.block([0.3, 2.5, 0.04], [0, 1.3, -0.14], '#f8f4ff', 0.1) { rotation: [0, 0, -25] }]) { repeat: { count: 4, rotation: [0, 0, 90] } },
]);
local door(i) = {
  name: 'Door%d' % i,
  position: doors[i],
  scale: 0.72,
  children: [
    level.prop('Ring', portal(if i == 0 then 0 else i)),
    level.glowing('Swirl', swirl) + level.looping(1.6, { '.': { rotation: anim.spin(1.6, [0, 0, -360]) } }),
  ],
};

local gear = m.group([
  props.disc(gearRadius - 0.5, 1.4, [0, 0, 0], props.shaded(p.honey.dark, p.honey.mid), 28),
  m.group([props.block([1.3, 1.1, 1.4], [0, gearRadius - 0.4, 0], p.honey.mid, 0.1)]) { repeat: { count: 16, rotation: [0, 0, 22.5] } },
  props.disc(1.2, 1.8, [0, 0, 0], metal, 14),
  m.group([props.disc(0.55, 1.5, [0, 2.3, 0], p.honey.dark, 10)]) { repeat: { count: 5, rotation: [0, 0, 72] } },
]);

local bee = m.group([
  props.ball([0.55, 0.45, 0.8], [0, 0, 0], p.honey.mid, 10),
  [m.torus(0.48 - std.abs(i) * 0.06, 0.08) { sides: 12, position: [0, 0, i * 0.28], rotation: [0, 0, 0], color: p.ink } for i in [-1, 0, 1]],
  props.ball(0.34, [0, 0.1, -0.85], p.ink, 8),
  [props.ball(0.1, [side * 0.16, 0.2, -1.12], p.white, 5) for side in [-1, 1]],
  m.cone(0.12, 0.4) { sides: 5, rotation: [90, 0, 0], position: [0, 0, 1], color: p.ink },
]);
local wings = m.group([props.ball([0.45, 0.06, 0.3], [side * 0.5, 0.5, 0], '#f0f8ff', 8) { rotation: [0, 0, side * 20] } for side in [-1, 1]]);
local beeAt = [[-1.8, -1.6, -1.8], [1.6, -2, -1.6], [-2.6, 0.6, -1.4], [2.4, 1, -1.8], [0, -3, -1.2], [-1, 2.6, -1.6], [1.4, 2.8, -1.4]];
local bees = [{
  name: 'Bee%d' % (i + 1),
  position: [hiveAt[0] + beeAt[i][0], hiveAt[1] + beeAt[i][1], hiveAt[2] + beeAt[i][2]],
  rotation: [0, if i % 2 == 0 then 90 else -90, 0],
  Puppet_Level_40_miFeng: {},
  children: [
    level.prop('Look', bee),
    { name: 'Wings', children: [level.distant('Look', wings)] } + level.looping(0.08, { '.': { rotation: [[0, [0, 0, 0]], [0.04, [30, 0, 0]], [0.08, [0, 0, 0]]] } }),
  ],
} for i in std.range(0, 6)];

local lab = m.group([
  // The back wall of tiles, pipes, and the room below the lower floor
  props.panel([100, 90], [0, up, 14], props.shaded('#b8c0d8', '#dfe4f0')),
  [props.block([3.8, 3.8, 0.2], [-40 + i % 22 * 4, low - 14 + std.floor(i / 22) * 4, 13.8], if (i + std.floor(i / 22)) % 2 == 0 then '#cfd6e8' else '#e4e8f2', 0.1) for i in std.range(0, 22 * 15 - 1)],
  props.rod([[-30, up + 10, 12], [30, up + 10, 12]], 0.6, metal),
  props.rod([[11, up + 10, 12], [11, low + 8, 12], [30, low + 8, 12]], 0.5, metal, 2),
  // The upper floor, a railing and a lamp
  props.block([40, 2, 12], [upperEnd - 20, up - 1, 4], tile, 0.2),
  props.block([40, 0.4, 12.2], [upperEnd - 20, up - 2.1, 4], metal, 0.1),
  props.stripes(4, 0.4, [upperEnd - 2, up - 1, -2.05]),
  [props.post(0.14, 3, [x, up, 8], metal, 6) for x in [-12, -9, -6, -3]],
  props.rod([[-13, up + 3, 8], [-2, up + 3, 8]], 0.14, metal),
  // The lower floor and its step down
  props.block([30, 2, 12], [lowerStart + 15, low - 1, 4], tile, 0.2),
  props.block([30, 14, 12], [lowerStart + 15, low - 9, 4], props.shaded('#8a90a8', '#aab0c4'), 0.2),
  // The pit of the gear, and the vat on its legs
  props.block([40, 2, 14], [-6, low - 16, 4], props.shaded('#6a7088', '#8a90a8'), 0.2),
  props.post(1.2, 10, [gearAt[0], low - 15, 3.5], metal, 12),
  m.lathe([[vatHalf - 0.3, 0], [vatHalf, 0], [vatHalf + 0.4, 6], [vatHalf + 0.6, 6], [vatHalf + 0.6, 6.5], [vatHalf - 0.1, 6.5], [vatHalf - 0.4, 0.4], [0, 0.4]]) { sides: 20, position: [vatX, vatTop - 6.2, 0], color: metal },
  [props.post(0.35, 6, [vatX + x, low - 15, z], props.slate, 6) for x in [-2, 2] for z in [-2, 2]],
  props.stripes(5, 0.5, [vatX, vatTop - 3, -3.4]),
  props.block([0.6, 4, 8], [lowerStart + 0.3, low + 2, 0], metal, 0.2),
  props.stripes(2, 0.3, [lowerStart + 0.3, low + 1.8, -4.05]),
  // The hive's branch
  props.rod([[hiveAt[0] - 6, hiveAt[1] + 3.5, hiveAt[2] + 1], [hiveAt[0] + 6, hiveAt[1] + 3.2, hiveAt[2] + 1]], 0.45, p.wood.dark),
]);
local poison = m.group([
  props.post(vatHalf + 0.3, 0.1, [vatX, vatTop - 0.1, 0], props.shaded('#5ab040', '#a0f070'), 20),
  [props.ball(0.3 + i % 2 * 0.2, [vatX - 1.6 + i * 0.9, vatTop + 0.05, -1 + i % 3], '#c8ff90', 6) for i in std.range(0, 4)],
]);
local hive = m.group([
  [props.ball([2.4 - std.abs(i - 2) * 0.4, 0.9, 2.2 - std.abs(i - 2) * 0.35], [0, 1.8 - i * 0.9, 0], [p.honey.dark, p.honey.mid][i % 2], 12) for i in std.range(0, 4)],
  props.ball([0.6, 0.5, 0.2], [0, -0.4, -1.9], '#4a2a10', 8),
  props.rod([[0, 2.4, 0], [0, 3.4, 1]], 0.2, p.wood.dark),
]);

local sparks = level.effect('', [
  effects.inWorld.splash(p.honey.mid, { sprite: 'puppet/gust', colors: [p.white, '#ffd070'], burst: 12, rate: 40, duration: 0.3, spread: 80, stretch: 0.008, width: [0.03, 0.05], lifetime: [0.3, 0.6] }),
  effects.inWorld.sparkle(fields={ burst: 3 }),
], 'puppet40/clang');
local splash = level.effect('', [
  effects.inWorld.splash('#a0f070', { colors: ['#c8ff90', '#7ad050', p.white], burst: 16, spread: 40, speed: [3, 7] }),
  effects.inWorld.puff('#d8ffc0', { burst: 4, gravity: [0, 1.5, 0] }),
], 'puppet40/plop', 1.2) { position: [vatX, vatTop + 0.2, -0.5] };

local beePoints = { head: 1, chest: 2, waist: 3 };
local waiting(n, at, turn) = level.puppet(at, turn, function(bone)
  if n != 3 then {}
  else if std.objectHas(beePoints, bone.kind) then { children+: [{ name: 'BeePoint%d' % beePoints[bone.kind] }] }
  else if bone.kind == 'arm' then { children+: [{ name: 'BeePoint%d' % (if bone.side < 0 then 4 else 5) }] }
  else if bone.kind == 'thigh' then { children+: [{ name: 'BeePoint%d' % (if bone.side < 0 then 6 else 7) }] }
  else {}) { name: 'TruePuppet%d' % n, active: false };

level.root(
  40,
  {
    standHeights: { Ground_1: upperStand, Ground_2: lowerStand },
    standHeight: upperStand,
    level_40_miFengs: ['#Bee%d' % i for i in std.range(1, 7)],
    level_40_playerBodyPoints: ['#BeePoint%d' % i for i in std.range(1, 7)],
    level_40_chuanSongMengs: ['#Door%d' % i for i in std.range(0, 3)],
    level_40_truePlayers: ['#TruePuppet%d' % i for i in std.range(1, 3)],
    level_40_exitMoves: [[0, -3, 0], [0, -3, 0], [-1.2, 0, 0]],
    level_40_audioSource_bees: ['#Buzz1', '#Buzz2'],
    level_40_audioSource_chiLuns: ['#Grind1', '#Grind2'],
    level_40_audioSource_duYe: '#Bubbling',
    level_40_chiLun: '#chiLun_break_0',
    level_40_tx_shuiHuas: level.links('Splash', 4),
    level_40_huoHuaHitTxs: level.links('Sparks', 5),
  },
  level.camera([0, low + 15, -62], [0, low + 12, 0], { top: '#4a5a8a', horizon: '#8a9ac8', bottom: '#3a4470', horizonHeight: 0.5 }),
  level.walls(12.4, up + 16),
  level.puppet([-9.4, up, 0], -20),
  scenery=[
    level.ground('Ground_1', [upperEnd - 20, up, 0], [40, 2, 30]),
    level.ground('Ground_2', [lowerStart + 15, low, 0], [30, 2, 30]),
    level.ground('Pit', [-6, low - 15, 0], [40, 2, 30]),
    // A low rail along the lower floor's edge, above the vat
    level.ground('Rail', [lowerStart + 0.3, low + 4, 0], [0.6, 4, 8]),
    level.ground('VatFloor', [vatX, vatTop - 5.6, 0], [2 * vatHalf, 1, 8]),
    level.backdrop('Lab', lab),
    level.glowing('Poison', poison),
    level.prop('Hive', hive, hiveAt),
    { name: 'Doors', children: [door(i) for i in std.range(0, 3)] },
    { name: 'Bees', children: bees },
    { name: 'Exits', children: [
      waiting(1, [doors[1][0], doors[1][1] - 3.6, 0], 0),
      waiting(2, [doors[2][0], doors[2][1] - 3.6, 0], 10),
      waiting(3, [doors[3][0], low, 0], -40),
    ] },
    effects.inWorld.puff('#d8ffc0', { loop: true, duration: 1, burst: 0, rate: 4, box: [4, 0, 3], direction: [0, 1, 0], speed: [0.4, 0.9], lifetime: [0.8, 1.6], width: [0.15, 0.3] }) { name: 'Fumes', position: [vatX, vatTop + 0.3, 0], scale: 7 },
    level.glow([vatX, vatTop + 1, -1], [12, 6], '#a0ff7060'),
    level.glow([doors[0][0], doors[0][1], 0.6], [10, 10], '#c8b0ff60'),
    level.sound('Buzz1', 'puppet40/buzz', 0.4),
    level.sound('Buzz2', 'puppet40/buzz', 0.3) { AudioPlayer+: { pitch: 1.12 } },
    level.sound('Grind1', 'puppet40/grind', 0.5),
    level.sound('Grind2', 'puppet40/whirr', 0.3),
    level.sound('Bubbling', 'puppet40/bubbling', 0.5),
    level.pool('Sparks', 5, sparks),
    level.pool('Splash', 4, splash),
  ],
  tools=[
    level.tool {
      name: 'chuangSongMeng_0',
      position: [doors[0][0], doors[0][1], 0],
      BoxCollider: { size: [3.4, 6, 6], isTrigger: true },
    },
    level.tool {
      name: 'tang_break_0',
      position: [vatX, vatTop - 0.6, 0],
      BoxCollider: { size: [2 * vatHalf, 1.6, 6], isTrigger: true },
    },
    level.tool {
      name: 'chiLun_break_0',
      position: gearAt,
      MeshCollider: { mesh: props.disc(gearRadius, 3, [0, 0, 0], p.white, 24), convex: true, friction: 0.1 },
      children: [level.prop('Look', gear)],
    },
  ],
  paint=p.coral.mid,
  light=level.light(4, { color: '#f4f0ff' }),
)
