// A harbour at dusk. A crane holds the puppet on a chain by the head over the sea, where a shark swims to and fro.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local ragdoll = import 'ragdoll.libsonnet';
local stage = import 'stage.libsonnet';

local surface = 0, seaFloor = -11, feet = 3.2, hangX = -1.5;
local links = 10, linkLength = 0.75;
local headTop = feet + 8.8;
local sharkAt = [14, -5.2, 0];
local steel = props.steel;

local crane = m.group([
  props.block([4, 40, 4], [16, 4, 14], p.honey.mid, 0.3),
  props.rod([[16, 22, 2], [hangX - 1, headTop + links * linkLength + 1.2, 2], [hangX - 2.5, headTop + links * linkLength + 1.2, 2]], 0.8, p.honey.mid),
  props.rod([[16, 26, 2], [hangX + 2, headTop + links * linkLength + 2.6, 2]], 0.25, props.slate),
  props.block([2, 1.2, 2.6], [hangX, headTop + links * linkLength + 0.6, 1.2], props.slate, 0.3),
  props.stripes(5, 0.5, [16, 20, 11.9]),
]);

local harbour = m.group([
  props.panel([120, 40], [0, 18, 40], props.shaded('#ff9f80', '#7a6ab8')),
  props.disc(5, 0.5, [-14, 9, 38], '#ffd890', 26),
  // The far shore with its warehouses and lights
  [props.block([6 + i % 3 * 2, 5 + i % 4 * 2, 4], [-34 + i * 8.5, 2.5 + i % 4, 34], ['#6a5a98', '#5a4a88', '#7a6aa8'][i % 3], 0.2) for i in std.range(0, 8)],
  [props.ball(0.3, [-34 + i * 4.2, 5 + (i * 7) % 5, 31.8], p.honey.light, 5) for i in std.range(0, 16)],
  // The quay on the left, with bollards and a rope
  props.block([10, 4, 14], [-17, surface + 1, 4], props.shaded('#8a80a8', '#c8c0d8'), 0.3),
  props.stripes(6, 0.5, [-17, surface + 2.8, -3.05]) { scale: [1.6, 1, 1] },
  [m.torus(0.8, 0.35) { sides: 10, position: [x, surface + 1.4, -3.2], rotation: [90, 0, 0], color: p.ink } for x in [-20, -14.5]],
  [props.post(0.7, 1.4, [x, surface + 3, -1], p.ink, 10, 0.2) for x in [-19.5, -14.5]],
  props.rod([[-19.5, surface + 4.2, -1], [-17, surface + 3.4, -2], [-14.5, surface + 4.2, -1]], 0.14, p.cream.light, 1),
]);

local underwater = m.group([
  props.block([120, 2, 40], [0, seaFloor - 1, 10], props.shaded('#3a6a88', '#5a8aa0')),
  props.block([120, 30, 2], [0, seaFloor - 16, -5], '#2a4a6a'),
  props.panel([120, 14], [0, (surface + seaFloor) / 2 - 1, 29], props.shaded('#1e4a78', '#3a7ab0')),
  [props.rock([2 + i % 3, 1.4 + i % 2, 2], [-22 + i * 6, seaFloor, 4 + i % 3 * 3], props.shaded('#3a5a78', '#5a7a98'), i) for i in std.range(0, 7)],
  // Weed and a sunken anchor
  [m.tube([[x, seaFloor, 5], [x + 0.6, seaFloor + 2.5, 5], [x - 0.4, seaFloor + 5, 5]], [[0, 0.3], [1, 0.1]], 3) { sides: 5, color: props.shaded(p.mint.dark, p.leaf.mid) } for x in [-15, -14, -6, 7, 8.2, 18]],
  props.placed([props.rod([[0, 0, 0], [0, 4, 0]], 0.3, props.slate), props.rod([[-1.8, 1.4, 0], [0, 0, 0], [1.8, 1.4, 0]], 0.3, props.slate, 1), m.torus(0.6, 0.18) { sides: 8, position: [0, 4.5, 0], color: props.slate }], [10, seaFloor, 6]) { rotation: [0, 0, 20] },
]);

local sharkBody = m.group([
  props.ball([4.2, 1.5, 1.5], [0, 0, 0], props.shaded('#e8eef8', '#7a8aa8'), 16),
  m.cone(1.3, 2.2) { sides: 6, position: [0.6, 1.9, 0], rotation: [0, 0, -20], color: '#7a8aa8' },
  [m.cone(0.6, 2) { sides: 5, position: [-0.6, -1.3, side * 0.9], rotation: [side * 60, 0, 30], color: '#7a8aa8' } for side in [-1, 1]],
  [props.ball(0.22, [-2.9, 0.35, side * 1.05], p.ink, 6) for side in [-1, 1]],
  [props.ball(0.09, [-3.0, 0.42, side * 1.2], p.white, 4) for side in [-1, 1]],
  [props.block([0.1, 0.8, 0.05], [-2.1 + i * 0.35, 0.1, -1.25 - i * 0.02], '#5a6a88', 0.02) for i in [0, 1, 2]],
]);
local tail = m.group([m.cone(0.6, 2.6) { sides: 5, position: [1.2, 0.9, 0], rotation: [0, 0, -60], color: '#7a8aa8' }, m.cone(0.5, 2) { sides: 5, position: [1.1, -0.7, 0], rotation: [0, 0, -130], color: '#7a8aa8' }]);
local jaw = m.group([
  props.ball([1.5, 0.45, 1.1], [-0.9, 0, 0], '#d8e0f0', 10),
  [m.cone(0.12, 0.35) { sides: 4, position: [-0.3 - i * 0.38, 0.35, -0.9 + (i % 2) * 0.2], color: p.white } for i in std.range(0, 4)],
]);

local shark = {
  name: 'shaYu',
  position: sharkAt,
  Body: { type: 'Kinematic' },
  CapsuleCollider: { axis: 'x', radius: 1.5, height: 9 },
  Puppet_Level_16_ShaYu: { shaYu: '.', biteSound: 'Chomp' },
  children: [
    {
      name: 'shaYu_1',
      Animator: { startState: 'swim', clips: {
        swim: { length: 1.2, loop: true, objects: { Tail: { rotation: [[0, [0, -18, 0]], [0.6, [0, 18, 0]], [1.2, [0, -18, 0]]] }, Jaw: { rotation: [[0, [0, 0, 0]]] } } },
        bite: { length: 0.4, loop: true, objects: { Jaw: { rotation: [[0, [0, 0, 0]], [0.15, [0, 0, 28]], [0.4, [0, 0, 0]]] }, Tail: { rotation: [[0, [0, -30, 0]], [0.2, [0, 30, 0]], [0.4, [0, -30, 0]]] } } },
      } },
      children: [
        stage.solid('Body', sharkBody),
        level.prop('Tail', tail, [3.8, 0, 0]),
        level.prop('Jaw', jaw, [-2.2, -0.7, 0]),
      ],
    },
    { name: 'Chomp', AudioPlayer: { clip: 'puppet16/chomp', volume: 0.9 } },
  ],
};

local chain = ragdoll.chain(links, linkLength, 2, function(index) {
  Body+: if index < links - 1 then { type: 'Kinematic', useGravity: false } else {},
  CapsuleCollider+: { collidesWith: ['Default'] },
  children: [level.prop('Ring', m.torus(linkLength * 0.42, 0.09) { sides: 8, position: [0, -linkLength / 2, 0], rotation: [0, index % 2 * 90, 90], scale: [1, 1.5, 1], color: steel })],
}) { position: [hangX, headTop + links * linkLength, 0] };

// The puppet's bones only splash; it ends the level when the shark bites it.
local puppet = level.mannequin(function(bone) {
  Body+: { drag: 0.3, angularDrag: 1 },
  Puppet_Level_16_Player_Part: {},
  [if bone.kind == 'head' then 'Animator']: { clips: 'puppet/face', startState: 'flying' },
  [if bone.kind == 'head' then 'HingeJoint']: { connectedBody: '#link%d' % (links - 1), anchor: [0, 0.6, 0], axis: [0, 0, 1] },
}) {
  position: [hangX, feet, 0],
  rotation: [0, 172, 0],
  Puppet_Level_16_Player_Sum: {},
};

local splash = level.effect('', [
  effects.inWorld.splash(p.white, { colors: [p.white, '#c8ecff', '#8fd4ff'], burst: 24, spread: 35, speed: [3, 7], width: [0.06, 0.12] }),
  effects.inWorld.puff('#e8f8ff', { burst: 4 }),
], 'puppet16/splash', 1.3);

level.root(
  16,
  {
    puppetPlayerMode_Sums: [],
    headRbs: [],
    level_16_audioSource_shaYu_1_youYong: '#Swim',
    puppet_Level_16_Player_Sum: '#Puppet',
    level_16_tx_shuiHuass: level.links('Splash', 4),
    level_16_play_body_center: '#Bip001 Spine1',
    level_16_lianZi_checkObjs: ['#link%d' % i for i in std.range(0, links - 1)],
    level_16_hold: '#Bip001 Head',
  },
  level.camera([0, 4, -58], [0, 3.5, 0], { top: '#6a5aa8', horizon: '#ffb090', bottom: '#ffb090', horizonHeight: 0.55 }),
  level.walls(12.4, 30),
  puppet,
  scenery=[
    level.ground('SeaFloor', [0, seaFloor, 0], [80, 2, 30]),
    chain,
    shark,
    { name: 'shaYu_endPoint', position: [-24, sharkAt[1], 0], BoxCollider: { size: [2, 30, 20], isTrigger: true } },
    { name: 'shuiMian', position: [0, surface, 0], BoxCollider: { center: [0, -7, 0], size: [80, 14, 20], isTrigger: true } },
    stage.solid('Crane', crane),
    level.distant('Harbour', harbour),
    level.prop('Underwater', underwater),
    // The sea, cut open in front so that what swims in it shows
    stage.backdrop('Sea', m.box([80, surface - seaFloor + 1, 0.2]) { position: [0, (surface + seaFloor) / 2, -4], color: '#5ab4e8' }, stage.plastic('#ffffff50')),
    stage.backdrop('Surface', m.plane([80, 60]) { position: [0, surface, 20], color: props.shaded('#3a8ac8', '#6ac4f0') }, stage.plastic('#ffffff')) + level.looping(6, { '.': { position: anim.wave([0, 0.15, 0]) } }),
    level.glowing('Glints', m.group([props.row(props.patch([1.6, 0.12], [-30, surface + 0.05, -3.5 + i * 4], p.white), 14, [4.6, 0, 0]) for i in std.range(0, 4)])) + level.looping(3, { '.': { position: anim.wave([1.2, 0, 0]) } }),
    effects.inWorld.puff('#e8f8ff', { sprite: 'kit/fxDrop', loop: true, duration: 1, burst: 0, rate: 3, box: [20, 0, 2], direction: [0, 1, 0], speed: [0.4, 0.8], lifetime: [2, 4], width: [0.05, 0.1], gravity: [0, 0.3, 0] }) { name: 'Bubbles', position: [0, seaFloor + 1, -2], scale: 7 },
    level.sound('Swim', 'puppet16/swim', 0.5) { AudioPlayer+: { playOnEnable: false } },
    level.sound('Harbour', 'puppet16/harbour', 0.5) { AudioPlayer+: { playOnEnable: true } },
  ] + level.pool('Splash', 4, splash) + [
    level.ground('Quay', [-17, surface + 3, 0], [10, 8, 14]),
  ],
  tools=[],
  paint='#7a8aa8',
  light=level.light(fields={ color: '#ffe0d0', ground: '#6a8ac0' }),
)
