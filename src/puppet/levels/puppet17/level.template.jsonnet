// A castle's hall by night. The puppet stands on a ledge, chained by the head to a beam, beside a pit of fire.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local ragdoll = import 'ragdoll.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 15.87649;
local floor = 0, ledge = level.groundUnder(standHeight), standX = -7.4;
local links = 10, linkLength = 0.75;
// The top of the head, where the chain holds it.
local headTop = ledge + 8.8;
local pit = [5.6, 13];
local stone = '#8a7fa8', darkStone = '#5a4f78', flame = '#ffb347';

local hall = m.group([
  props.panel([70, 60], [0, 18, 9], props.shaded('#3a2f5a', '#5a4a80')),
  // Courses of stone, flat on the wall: hundreds of rounded blocks cost more to draw than they show
  [props.row(props.panel([3.8, 1.7], [-30 + (row % 2) * 1.9, 1 + row * 1.9, 8.7], if row % 3 == 0 then darkStone else '#6a5f90'), 16, [4, 0, 0]) for row in std.range(0, 15)],
  // An arched window with the moon
  props.block([7, 11, 0.6], [3, 19, 8.2], '#2a2448', 0.3),
  props.disc(3.5, 0.6, [3, 24.5, 8.2], '#2a2448', 20),
  props.panel([5.6, 9.4], [3, 19, 7.8], props.shaded('#3a5aa0', '#7a90d0')),
  props.ball(1.4, [4.2, 23, 7.7], p.cream.light, 14),
  // Banners
  [props.placed([
    props.post(0.12, 7.6, [0, 0, 0], p.wood.dark, 5) { rotation: [0, 0, 90] },
    props.plate([[-2.2, 0], [2.2, 0], [2.2, -7], [0, -8.4], [-2.2, -7]], 0.1, [0, -0.2, 0], [p.coral.dark, p.sky.dark][i]),
    props.plate(m.star(0.9, 0.4, 5), 0.12, [0, -3.6, -0.08], p.honey.mid),
  ], [[-6, 24, 7.8], [11.6, 24, 7.8]][i]) for i in [0, 1]],
  props.block([80, 1, 30], [0, floor - 0.5, -6], props.shaded('#3a3060', '#5a4a80')),
  props.block([120, 1, 60], [0, floor - 0.51, -40], '#3a3060'),
  // A rug, a barrel and a shield in front
  props.block([14, 0.1, 6], [0, floor + 0.05, -12], p.coral.dark, 0.05),
  props.block([13, 0.12, 5], [0, floor + 0.06, -12], p.coral.mid, 0.05),
  props.placed([m.lathe([[0, 0], [1.5, 0], [1.8, 1.6], [1.5, 3.2], [0, 3.2]]) { sides: 12, color: p.wood.mid }, [m.torus(1.62, 0.1) { sides: 12, position: [0, y, 0], color: props.slate } for y in [0.6, 2.6]]], [-10, floor, -14]),
  props.placed([props.disc(1.6, 0.3, [0, 0, 0], p.sky.dark, 16), props.plate(m.star(0.8, 0.35, 5), 0.1, [0, 0, -0.2], p.honey.mid)], [10.5, floor + 1.5, -14]) { rotation: [15, 0, 0] },
]);

local ledgeStones = m.group([
  props.block([9.6, ledge - floor, 6], [-9.6, (ledge + floor) / 2, 0], props.shaded(darkStone, stone), 0.3),
  [props.block([2.3, 1.2, 0.3], [-13.2 + (i % 4) * 2.4 + (std.floor(i / 4) % 2) * 1.2, 1 + std.floor(i / 4) * 1.4, -3.1], if i % 3 == 0 then darkStone else stone, 0.15) for i in std.range(0, 27)],
  props.block([10.4, 0.6, 6.6], [-9.6, ledge - 0.3, 0], '#a89cc8', 0.2),
]);

local beam = m.group([
  props.block([28, 1.6, 1.8], [0, 27.4, 1], p.wood.dark, 0.3),
  props.block([1.6, 28, 1.8], [-12.8, 13.6, 1], p.wood.dark, 0.3),
  props.post(0.5, 1, [standX, 26.2, 0], props.steel, 10),
  m.torus(0.45, 0.14) { sides: 10, position: [standX, 26.3, 0], color: props.slate },
]);

local pitStones = m.group([
  props.block([pit[1] + 1, 1.2, 7], [pit[0], floor + 0.6, 0], darkStone, 0.4),
  [props.block([1.6, 2, 1.4], [pit[0] - pit[1] / 2 + i * 1.7, floor + 1, -3.2], if i % 2 == 0 then stone else darkStone, 0.3) for i in std.range(0, 7)],
  // Logs burning in the pit
  [props.rod([[pit[0] + l[0], floor + 1.4, -1.5], [pit[0] + l[1], floor + 2.4, 1]], 0.55, p.wood.dark) for l in [[-4, -1], [-1, 2.4], [2, 4.5], [-2.6, 3]]],
]);
local embers = m.group([props.ball(0.5, [pit[0] + x, floor + 1.6, -1.2], '#ff7a3a', 6) for x in [-4.5, -2, 0.5, 3, 4.8]]);

local flames(scale, rate=40) = effects.inWorld.puff(flame, {
  sprite: 'kit/fxGlow',
  loop: true,
  duration: 1,
  burst: 0,
  rate: rate,
  radius: 0.3,
  box: [1.8, 0, 0.5],
  spread: 10,
  speed: [1.2, 2.4],
  drag: 1,
  gravity: [0, 2.5, 0],
  lifetime: [0.35, 0.7],
  width: [0.26, 0.46],
  blend: 'Add',
  colors: ['#ffd866', '#ffa040', '#ff7a30'],
  sizeOverLife: [[0, 0.7], [0.3, 1], [1, 0.1, 'InQuad']],
}) { scale: scale };
local torch(x, y) = {
  name: 'Torch',
  position: [x, y, 7],
  children: [
    level.prop('Holder', m.group([props.rod([[0, -1.4, 0.6], [0, 0, 0]], 0.18, props.slate), m.cone(0.5, 0.9) { sides: 8, rotation: [180, 0, 0], position: [0, 0.2, 0], color: props.slate }])),
    flames(1.4, 12) { position: [0, 0.8, 0] },
    level.glow([0, 1.2, -0.5], [5, 5], '#ff903070'),
  ],
};

local chain = ragdoll.chain(links, linkLength, 2, function(index) {
  Body+: if index < links - 1 then { type: 'Kinematic', useGravity: false } else {},
  // No link is tied to the beam: once every link is loose, the chain falls with the puppet.
  HingeJoint: if index > 0 then { axis: [0, 0, 1], connectedBody: '../link%d' % (index - 1) },
  CapsuleCollider+: { collidesWith: ['Default'] },
  children: [level.prop('Ring', m.torus(linkLength * 0.42, 0.09) { sides: 8, position: [0, -linkLength / 2, 0], rotation: [0, index % 2 * 90, 90], scale: [1, 1.5, 1], color: props.slate })],
}) { position: [standX, headTop + links * linkLength, 0] };

local chained(bone) =
  if bone.kind == 'head' then { HingeJoint: { connectedBody: '#link%d' % (links - 1), anchor: [0, 0.6, 0], axis: [0, 0, 1] } } else {};

level.root(
  17,
  {
    standHeight: standHeight,
    level_17_lianZi_checkObjs: ['#link%d' % i for i in std.range(0, links - 1)],
    level_17_bgAudioSource_fire_1: '#Fire1',
    level_17_bgAudioSource_fire_2: '#Fire2',
  },
  level.camera([0, 13, -58], [0, 12.5, 0], { top: '#241d40', horizon: '#3a2f5a', bottom: '#3a2f5a', horizonHeight: 0.4 }),
  level.walls(12.4, 27),
  level.puppet([standX, ledge, 0], 18, chained),
  scenery=[
    level.ground('Ground_1', [-9.6, ledge, 0], [9.6, 1, 6]),
    level.ground('Ledge', [-9.6, ledge - 1, 0], [9.6, ledge - 1, 8]),
    level.ground('Floor', [0, floor, 0], [60, 2, 30]),
    chain,
    level.backdrop('Hall', hall),
    stage.solid('LedgeStones', ledgeStones),
    stage.solid('Beam', beam, stage.wood(p.white, 3)),
    level.prop('Pit', pitStones),
    level.glowing('Embers', embers),
    torch(-3, 17),
    torch(11.5, 14),
    level.glow([pit[0], floor + 4, -3.6], [15, 8], '#ff904080'),
    effects.inWorld.sparkle(flame, { sprite: 'kit/fxGlow', loop: true, duration: 1, burst: 0, rate: 8, box: [10, 0, 2], direction: [0, 1, 0], spread: 15, speed: [1, 2.5], lifetime: [1, 2], width: [0.05, 0.1], gravity: [0, 0.5, 0] }) { position: [pit[0], floor + 3, -1], scale: 6 },
    level.sound('Fire1', 'puppet17/bonfire', 0.8),
    level.sound('Fire2', 'puppet17/crackle', 0.6),
  ],
  tools=[level.tool {
    name: 'fire_break_0',
    position: [pit[0], floor, 0],
    BoxCollider: { center: [0, 2.6, 0], size: [pit[1], 5.2, 8], isTrigger: true },
    Puppet_Level_17_fire: {},
    // One wide fire rather than several that overlap: every flame is drawn over what is behind it.
    children: [flames(6, 32) { position: [0, 2, -1] }],
  }],
  paint='#5a5470',
  light=level.light(fields={ color: '#ffe0c0', ground: '#b07090' }),
)
