// A shell game at a fair by night: three great cups stand upside down on a red cloth, and behind them on a shelf a
// cork gun waits on its swivel. The puppet is hidden under one of the cups.
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 8.086485;
local table = level.groundUnder(standHeight);
local cupHeight = 11.2, cupRadius = 3.15, cupTop = 2.6, cupXs = [-8, 0, 8];
local gunAt = [7.5, table + 19.4, 7];
local cloth = props.shaded('#a82c3a', '#d84a58');

// An upside-down cup, open at the bottom, with its gilded bands
local cupLook(hue) = m.group([
  m.lathe([[cupRadius - 0.3, 0], [cupRadius, 0], [cupRadius + 0.15, 0.4], [cupTop + 0.1, cupHeight - 0.2], [cupTop - 0.3, cupHeight], [0, cupHeight], [0, cupHeight - 0.3], [cupTop - 0.5, cupHeight - 0.3], [cupRadius - 0.45, 0.3]]) { sides: 24, color: props.shaded(hue.dark, hue.mid) },
  m.torus(cupRadius - 0.05, 0.14) { sides: 24, position: [0, 0.9, 0], color: p.honey.mid },
  m.torus(cupTop + 0.3, 0.12) { sides: 24, position: [0, cupHeight - 1.6, 0], color: p.honey.mid },
  [props.ball([0.45, 0.45, 0.1], [0, 5.6, -2.9], p.honey.light, 8) { rotation: [-4, 0, 0] }],
]);
// Eight walls round it and a lid on top: a hollow that a puppet stands in.
local cupWalls = [{
  name: 'Wall%d' % i,
  layer: 'puppet',
  position: [(cupRadius - 0.35) * std.sin(i * 0.785398), cupHeight / 2, (cupRadius - 0.35) * std.cos(i * 0.785398)],
  rotation: [0, i * 45, 0],
  BoxCollider: { size: [2.45, cupHeight, 0.3], friction: 0.5 },
} for i in std.range(0, 7)] + [{ name: 'Top', layer: 'puppet', position: [0, cupHeight - 0.2, 0], BoxCollider: { size: [2 * cupTop, 0.4, 2 * cupTop], friction: 0.5 } }];

local cup(i, hue) = {
  name: 'Bei%d' % i,
  layer: 'puppet',
  position: [cupXs[i - 1], table, 0],
  Body: { mass: 4, drag: 0.6, angularDrag: 3, continuous: true },
  children: [level.prop('Look', cupLook(hue)), { name: 'pos', position: [0, 0.05, 0] }] + cupWalls,
};

// The cork gun, its barrel pointing at the camera
local gunLook = m.group([
  props.post(0.5, 6, [0, 0, 0], props.shaded(props.slate, props.steel), 12) { rotation: [90, 0, 0], position: [0, 0, -2] },
  props.post(0.7, 0.8, [0, 0, 0], p.honey.mid, 12) { rotation: [90, 0, 0], position: [0, 0, -5] },
  props.block([1.2, 1.6, 3.6], [0, -0.3, 2.2], props.shaded(p.wood.dark, p.wood.mid), 0.4),
  props.block([0.3, 1.2, 0.3], [0, -1.2, 1], p.ink, 0.1),
  props.ball([0.45, 0.45, 0.3], [0, 0, -5.5], p.wood.light, 8),
]);
local gun = {
  name: 'Gun',
  position: gunAt,
  scale: 1.5,
  children: [{
    name: 'mode',
    Animator: { startState: 'idle', clips: {
      idle: { length: 2, loop: true, objects: { Barrel: { position: [[0, [0, 0, 0]], [1, [0, 0.05, 0]], [2, [0, 0, 0]]] } } },
      Shoot: { length: 0.6, objects: { Barrel: { position: [[0, [0, 0, 0]], [0.05, [0, 0, 1]], [0.3, [0, 0, 0]], [0.35, [0, 0, 1]], [0.6, [0, 0, 0]]] } } },
    } },
    children: [
      { name: 'Barrel', children: [level.prop('Look', gunLook)] },
      level.effect('tx_fire', [
        effects.inWorld.puff(p.cream.light, { burst: 8, spread: 30, direction: [0, 0, -1], speed: [2, 5], lifetime: [0.4, 0.8], width: [0.3, 0.6] }),
        effects.inWorld.sparkle(p.honey.light, { burst: 8 }),
      ], scale=0.8) { position: [0, 0, -6] },
    ],
  }],
};

local stall = m.group([
  // The table, draped in red cloth with a gold fringe
  props.block([30, 14, 9], [0, table - 7, 1], cloth, 0.3),
  props.block([160, 2, 80], [0, table - 15, 10], props.shaded('#5a4030', '#7a5a40')),
  [props.block([1.6, 0.1, 80], [-40 + i * 1.8, table - 13.95, 10], '#6a4a36') for i in std.range(0, 44) if i % 3 == 0],
  props.patch([30, 9], [0, table + 0.01, 1], '#c83a48'),
  props.row(props.ball([0.22, 0.4, 0.22], [-14.6, table - 0.4, -3.6], p.honey.mid, 6), 37, [0.8, 0, 0]),
  // The booth behind: a striped back wall, a shelf and a row of tin ducks
  [props.block([3, 40, 0.4], [-27 + i * 3, table + 18, 16], if i % 2 == 0 then '#f0e4c8' else '#d84a58') for i in std.range(0, 18)],
  props.block([30, 0.8, 3], [0, gunAt[1] - 2.8, gunAt[2] + 0.5], p.wood.dark, 0.1),
  props.post(0.7, 2.4, [gunAt[0], gunAt[1] - 2.6, gunAt[2]], props.slate, 10),
  [props.placed([
    props.ball([0.9, 0.8, 0.6], [0, 0.8, 0], p.honey.mid, 8),
    props.ball(0.55, [0.6, 1.8, 0], p.honey.mid, 8),
    m.cone(0.25, 0.5) { sides: 6, rotation: [0, 0, -90], position: [1.3, 1.8, 0], color: p.coral.mid },
  ], [x, table + 22.5, 15.2]) for x in [-12, -8, -4, 0, 4, 8, 12]],
  props.block([30, 0.4, 1.2], [0, table + 22.4, 15.2], p.wood.dark, 0.1),
  // The awning, its scalloped edge and a string of bulbs
  [props.block([3, 0.5, 8], [-27 + i * 3, table + 30, 10], if i % 2 == 0 then '#f0e4c8' else '#d84a58', 0.1) for i in std.range(0, 18)],
  [props.ball([1.5, 0.8, 0.3], [-27 + i * 3, table + 29.6, 6], if i % 2 == 0 then '#f0e4c8' else '#d84a58', 8) for i in std.range(0, 18)],
  // The fair beyond, by night
  props.panel([160, 80], [0, table + 20, 70], props.shaded('#1e1a40', '#3a2e6a')),
  [props.placed([props.post(0.3, 14, [0, 0, 0], props.slate, 6), props.ball([4, 4, 0.4], [0, 14, 0], p.honey.light, 16)], [x, table - 8, 60]) for x in [-30, 34]],
]);
local bulbs = m.group([
  [props.ball(0.3, [-13 + i * 2.6, table + 28.4 - (i % 2) * 0.3, 5.6], [p.honey.light, p.coral.light, p.mint.light][i % 3], 6) for i in std.range(0, 10)],
  [props.ball(0.25, [-40 + i * 4, table + 6 + (i * 7) % 9, 64], [p.honey.light, p.coral.light, p.sky.light][i % 3], 6) for i in std.range(0, 20)],
]);

local beHit = level.effect('BeHit', [
  effects.inWorld.splash(p.sky.mid, { burst: 24, spread: 120, speed: [4, 9] }),
  effects.inWorld.sparkle(p.honey.light, { burst: 12 }),
  effects.inWorld.confetti([p.wood.light, p.wood.mid], { burst: 10, spread: 160, speed: [2, 5], lifetime: [0.6, 1.2] }),
], scale=1.2);

level.root(
  39,
  {
    standHeight: standHeight,
    level_39_bei_1: '#Bei1',
    level_39_bei_2: '#Bei2',
    level_39_bei_3: '#Bei3',
    level_39_tx_BeHit: '#BeHit',
    level_39_gun: '#Gun',
    level_39_body_cneter: '#Bip001 Spine1',
    level_39_clip_shoot: 'puppet39/pop',
    level_39_bg_audio: '#Fair',
    level_39_tipUI: '#TipUI',
  },
  level.camera([0, table + 12, -58], [0, table + 8, 0], { top: '#1e1a40', horizon: '#4a3a7a', bottom: '#2a2450', horizonHeight: 0.5 }),
  level.walls(12.4, table + 30),
  level.puppet([0, table, 0], 0, function(bone) if bone.kind == 'head' then { Puppet_Level_39_head: { tarCollisionLayer: ['puppet'], y_offset: 1.5 } } else {}) { active: false },
  scenery=[
    level.ground('Ground_1', [0, table, 1], [30, 2, 9]),
    level.prop('Stall', stall),
    level.glowing('Bulbs', bulbs),
    level.glow([0, table + 14, 8], [36, 30], '#fff0c050'),
    gun,
    cup(1, p.sky),
    cup(2, p.lilac),
    cup(3, p.mint),
    beHit,
    level.sound('Fair', 'puppet39/fair', 0.6),
    kit.canvas('TipCanvas', [
      kit.group('TipUI', [kit.hint('Advice', '木偶藏在一个杯子下面：把杯子拎起来', 'The puppet is under one of the cups: lift them', 860, [0, -560])]),
    ]),
  ],
  tools=[],
  paint=p.sky.mid,
  light=level.light(0, { color: '#fff0dd' }),
)
