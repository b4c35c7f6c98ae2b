// The crater of a volcano at dusk. The puppet stands on a stone slab that lies on the crater's crust; a moment after
// the start the volcano erupts, the crust breaks up and the slab, thrown up, comes down floating on the lava.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

// The lava's top, the crust on it and the slab on the crust; the slab floats between its two heights.
local lavaTop = 30.5, crustTop = 31.2, slabThick = 2.4, slabWidth = 8, slabX = 3;
local slabRest = crustTop + slabThick / 2;
local floatTop = 32, lowY = 30.5;
local standHeight = slabRest + slabThick / 2 + 5.72 - 0.4;
local rim = 9.5, vent = -5.5;
local basalt = '#4a3a4a', rock = '#6e5660', glow = '#ffb040', lava = '#ff7a2a';

local mountains = m.group([
  props.panel([200, 120], [0, 40, 90], props.shaded('#ff9a5a', '#4a2a5a')),
  // The far side of the crater and other peaks in the haze
  m.cone(60, 34) { sides: 10, position: [-70, 10, 80], color: props.shaded('#6a3a5a', '#8a4a60') },
  m.cone(50, 26) { sides: 9, position: [80, 6, 85], color: props.shaded('#6a3a5a', '#8a4a60') },
  props.block([90, 30, 20], [0, lavaTop - 12, 30], props.shaded('#3a2a3a', '#6a4a5a'), 2),
  // A far volcano, and bands of ash across the sky
  m.cone(30, 26) { sides: 12, position: [20, 24, 75], color: props.shaded('#4a2a44', '#7a3a50') },
  [props.panel([120, 3 + i], [i * 6 - 10, 62 + i * 6, 88], ['#7a4a6a', '#5a3a5a', '#4a3050'][i]) for i in [0, 1, 2]],
]);

// The crater's walls on both sides and in front, rough rock lit from below.
local walls = m.group([
  [props.rock([6, 16, 8], [side * (rim + 5), lavaTop - 6, 0], props.shaded(basalt, rock), 3 + side) for side in [-1, 1]],
  [props.rock([4, 8, 5], [side * (rim + 3.2), lavaTop + 1.4, -2], props.shaded(basalt, rock), 5 + side) for side in [-1, 1]],
  props.rock([24, 5, 3], [0, lavaTop - 10.5, -6], props.shaded(basalt, rock), 9),
  [props.rock([3, 2, 3], [x, lavaTop - 7.5, -7.5], rock, 11 + x) for x in [-14, -6, 4, 12]],
]);

local lavaLake = m.group([
  props.block([2 * rim + 10, lavaTop - 18, 14], [0, (lavaTop + 18) / 2, 0], props.shaded('#e8401a', lava)),
  // Bright seams on the surface, and dark crust that drifts on it
  [props.patch([1.4 + i % 3, 0.5], [-8 + i * 2.7, lavaTop + 0.02, -2 + (i % 4) * 1.3], '#ffd060') for i in std.range(0, 6)],
]);
local lavaCrust = m.group([props.patch([1.8 + i % 2, 1], [-9 + i * 4.3, lavaTop + 0.03, 1 + (i % 3)], '#a0301a') for i in std.range(0, 4)]);

local slab = m.group([
  props.block([slabWidth, slabThick, 5], [0, 0, 0], props.shaded('#6a6470', '#a49cac'), 0.3),
  props.block([slabWidth - 0.6, 0.2, 4.4], [0, slabThick / 2, 0], '#b4acbc', 0.1),
  [props.rod([[x, slabThick / 2 + 0.02, -2.2], [x + 0.6, slabThick / 2 + 0.02, 0], [x - 0.3, slabThick / 2 + 0.02, 2]], 0.05, '#6a6470') for x in [-2.4, 1.8]],
  props.rod([[-slabWidth / 2, 0.3, -2.52], [-1, -0.2, -2.52], [1.5, 0.4, -2.52], [slabWidth / 2, 0, -2.52]], 0.06, '#5a5460'),
]);

// The crust over the lava before the eruption: plates of basalt with glowing cracks between them.
local crustPieces = 7;
local pieceWidth = 2 * rim / crustPieces;
local piece(i) = {
  name: 'Piece%d' % i,
  position: [-rim + pieceWidth * (i + 0.5), crustTop - 0.4, 0],
  rotation: [0, 0, (i % 3 - 1) * 3],
  BoxCollider: { size: [pieceWidth - 0.15, 0.8, 6] },
  children: [level.prop('Plate', props.rock([pieceWidth / 2 - 0.1, 0.45, 3.2], [0, 0, 0], props.shaded('#3a2a34', '#5a4650'), i))],
};

local fountain = {
  name: 'Fountain',
  active: false,
  position: [vent, lavaTop, 0],
  children: [
    effects.inWorld.puff(lava, {
      sprite: 'kit/fxGlow',
      loop: true,
      duration: 1,
      burst: 20,
      rate: 55,
      radius: 0.15,
      spread: 7,
      speed: [2.3, 3.1],
      drag: 0,
      gravity: [0, -1.5, 0],
      lifetime: [1.4, 2.2],
      width: [0.22, 0.42],
      blend: 'Add',
      colors: ['#fff0a0', '#ffc040', '#ff7a2a', '#ff5a20'],
      sizeOverLife: [[0, 0.6], [0.2, 1], [1, 0.4]],
      alphaOverLife: [[0.8, 1], [1, 0]],
    }) { scale: 6 },
    effects.inWorld.sparkle(glow, { sprite: 'kit/fxGlow', loop: true, duration: 1, burst: 0, rate: 14, spread: 40, speed: [1.2, 2.2], lifetime: [1, 1.8], width: [0.06, 0.12], gravity: [0, -0.8, 0] }) { scale: 6 },
    effects.inWorld.puff('#5a4a5a', { loop: true, duration: 1, burst: 0, rate: 5, speed: [0.5, 0.9], gravity: [0, 0.4, 0], lifetime: [2, 3], width: [0.5, 0.9], drag: 0.5 }) { name: 'Smoke', position: [0, 18, 2], scale: 8 },
    level.glow([0, 8, -1], [9, 26], '#ff904090'),
  ],
};

local splash = level.effect('LavaSplash', [
  effects.inWorld.splash(lava, { colors: ['#ffd060', lava, '#ff5a20'], burst: 16, spread: 70, blend: 'Add', sprite: 'kit/fxGlow' }),
  effects.inWorld.puff('#6a5a6a', { burst: 5, speed: [0.4, 1], lifetime: [0.6, 1] }),
], scale=0.9);

level.root(
  26,
  {
    standHeight: standHeight,
    level_26_yanJiangPen_tx: '#Fountain',
    level_26_shiBan_tang: '#shiBan_tang',
    level_26_shiBan_sui: '#shiBan_sui',
    level_26_yanJiangPen_break_0: '#yanJiangPen_break_0',
    level_26_yanLiu_break_0: '#yanLiu_break_0',
    level_26_touch_fuLi: '#touch_fuLi',
    level_26_huoShanPenFa: 'puppet26/eruption',
    level_26_yanJiang: '#Bubbling',
    level_26_splashes: level.links('LavaSplash', 4),
    slabTop: slabRest + 2,
    slabRest: slabRest + 1,
  },
  level.camera([0, 41, -58], [0, 37, 0], { top: '#3a2450', horizon: '#ff9a5a', bottom: '#6a3050', horizonHeight: 0.35 } + stage.haze(80, 260)),
  level.walls(12.4, 62),
  level.puppet([slabX, crustTop + slabThick, 0], -15),
  scenery=[
    level.ground('RimLeft', [-rim - 4, lavaTop + 2.5, 0], [8, 14, 10]),
    level.ground('RimRight', [rim + 4, lavaTop + 2.5, 0], [8, 14, 10]),
    level.ground('LavaBed', [0, 18, 0], [40, 2, 10]),
    level.distant('Mountains', mountains),
    level.prop('CraterWalls', walls),
    level.glowing('Lava', lavaLake) + level.looping(2.4, { '.': { color: [[0, '#ffffff'], [1.2, '#ffd2b0'], [2.4, '#ffffff']] } }),
    level.distant('LavaCrust', lavaCrust),
    level.glow([0, lavaTop + 3, -4.5], [30, 10], '#ff904070') { name: 'LavaGlow' },
    {
      name: 'touch_fuLi',
      position: [0, (floatTop + 18) / 2, 0],
      BoxCollider: { size: [2 * rim, floatTop - 18, 10], isTrigger: true },
    },
    {
      name: 'shiBan_tang',
      position: [slabX, slabRest, 0],
      Body: { type: 'Kinematic', drag: 1.6, angularDrag: 4, freezeRotation: 'xyz', freezePosition: 'z', canSleep: false },
      BoxCollider: { size: [slabWidth, slabThick, 5], friction: 0.9 },
      Puppet_Level_26_shiBan_tang:: { highY: 33, lowY: lowY },
      children: [level.prop('Stone', slab)],
    },
    { name: 'shiBan_sui', children: [piece(i) for i in std.range(0, crustPieces - 1)] },
    fountain,
    level.pool('LavaSplash', 4, splash),
    level.sound('Bubbling', 'puppet26/bubbling', 0.7),
  ],
  tools=[
    { name: 'yanLiu_break_0', position: [0, 18, 0], BoxCollider: { center: [0, (lavaTop - 0.2 - 18) / 2, 0], size: [2 * rim, lavaTop - 0.2 - 18, 10], isTrigger: true } },
    { name: 'yanJiangPen_break_0', position: [vent, lavaTop, 0], BoxCollider: { center: [0, 11, 0], size: [2.6, 22, 8], isTrigger: true } },
  ],
  paint='#3a3440',
  light=level.light(fields={ color: '#ffd0a0', ground: '#ff8040' }),
)
