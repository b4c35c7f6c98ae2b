// An inventor's workshop at night. The puppet stands strapped to a board; a metal cap, wired to a humming generator,
// hangs beside it on a chain from the ceiling.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local ragdoll = import 'ragdoll.libsonnet';
local stage = import 'stage.libsonnet';

local floor = 0, standX = -4.5, standZ = 0;
local links = 22, linkLength = 0.75, hookAt = [1.2, floor + 24.5, 0];
local spark = '#9fe0ff';

// The cap: a dome of steel with a rim, a band of copper and a knob where the wire goes in
local capLook = m.group([
  m.lathe([[0, 0], [1.75, 0], [1.7, 0.5], [1.4, 1.2], [0.9, 1.6], [0, 1.75]]) { sides: 18, color: props.shaded('#8a90a8', '#d8dcec') },
  m.torus(1.75, 0.16) { sides: 18, color: '#c8783a' },
  m.torus(1.45, 0.1) { sides: 16, position: [0, 0.9, 0], color: '#c8783a' },
  props.post(0.3, 0.6, [0, 1.6, 0], '#4a4a5a', 8),
  [props.ball(0.14, [1.5 * std.cos(a * 3.14159 / 4), 0.45, 1.5 * std.sin(a * 3.14159 / 4)], p.honey.light, 5) for a in std.range(0, 7)],
]);

// What shows through the puppet's cleared wood: a bone in each limb, and a skull
local xray(bone) =
  local s = bone.shape;
  {
    name: 'XRay',
    active: false,
    children: [level.glowing('Bone', if bone.kind == 'head' then m.group([
      props.ball([s.radius * 0.8, s.radius * 0.85, s.radius * 0.8], [0, s.from[1], 0], '#f4f8ff', 12),
      [props.ball(s.radius * 0.2, [x * s.radius * 0.35, s.from[1] + s.radius * 0.05, -s.radius * 0.6], '#3a4a6a', 6) for x in [-1, 1]],
      props.block([s.radius * 0.7, s.radius * 0.25, s.radius * 0.4], [0, s.from[1] - s.radius * 0.55, -s.radius * 0.3], '#f4f8ff', 0.02),
    ]) else if bone.kind == 'chest' then m.group([
      props.rod([s.from, s.to], s.radius * 0.18, '#f4f8ff'),
      [m.torus(s.radius * 0.75, s.radius * 0.08) { sides: 12, position: [0, y, 0], scale: [1, 1, 0.6], color: '#f4f8ff' } for y in [s.from[1] - 0.06, s.from[1] - 0.01, s.from[1] + 0.04]],
    ]) else props.rod([s.from, s.to], s.radius * 0.3, '#f4f8ff'))],
  } + level.looping(0.2, { '.': { scale: [[0, 1], [0.1, 1], [0.11, 0.001], [0.2, 0.001]] } });

local held(bone) = {
  Body+: { type: 'Kinematic', useGravity: false },
  children+: [xray(bone)] + (if bone.kind == 'head' then [
                               { name: 'Seat', position: [0, 0.82, 0] },
                               { name: 'targetTriger', SphereCollider: { center: [0, 0.62, 0], radius: 0.42, isTrigger: true } },
                             ] else []),
};

local workshop = m.group([
  props.block([160, 2, 120], [0, floor - 1, 20], props.shaded('#4a4058', '#5a5068')),
  props.panel([80, 44], [0, floor + 22, 10], props.shaded('#3a3050', '#54466e')),
  [props.row(props.panel([2.8, 0.12], [-38 + (r % 2) * 1.5, floor + 0.6 + r * 1.1, 9.9], '#2e2640'), 27, [3, 0, 0]) for r in std.range(0, 26)],
  // A round window with the moon, shelves of jars, a blackboard with sums
  props.disc(4, 0.6, [-11, floor + 19, 9.6], '#2a2238', 24),
  props.disc(3.4, 0.4, [-11, floor + 19, 9.3], props.shaded('#2a4a8a', '#5a7ac0'), 24),
  props.ball(1.1, [-10, floor + 20, 9], p.cream.light, 12),
  props.block([7, 0.3, 1.4], [11, floor + 15, 9.2], p.wood.dark, 0.05),
  [props.post(0.45, 1.2, [8.4 + i * 1.3, floor + 15.15, 9], ['#7ae0a0', '#e07aa0', '#e0d07a', '#7ab0e0', '#b07ae0'][i], 8) for i in std.range(0, 4)],
  props.block([8, 5, 0.3], [11, floor + 9, 9.6], '#2a3a34', 0.1),
  [props.block([w, 0.12, 0.05], [8 + w / 2 + (i % 2) * 0.6, floor + 10.6 - i * 0.8, 9.4], '#e8e8e0', 0) for i in std.range(0, 3) for w in [[3, 2.2, 4, 1.6][i]]],
  // A generator on the floor, its dial and its coil
  props.block([5, 4, 3.6], [8.5, floor + 2, 3], props.shaded('#3a5a7a', '#5a7aa0'), 0.3),
  props.disc(1, 0.2, [7.6, floor + 2.8, 1.15], p.cream.light, 16),
  props.block([0.1, 0.8, 0.05], [7.6, floor + 3.1, 1], '#e04a3a', 0),
  props.post(0.7, 3, [10, floor + 4, 3], '#c8783a', 12),
  props.ball(1, [10, floor + 7.6, 3], props.steel, 12),
  // The wire from the generator up to the pulley
  props.rod([[8.5, floor + 4, 2.6], [6, floor + 14, 2.6], [3, floor + 22, 2.4], [hookAt[0] + 0.6, hookAt[1], 1.6]], 0.12, '#2a2430', 3),
  // The board that the puppet is strapped to, and its straps
  props.block([5.4, 12, 0.6], [standX, floor + 6.4, standZ + 1.8], p.wood.mid, 0.2),
  props.block([7, 1.2, 3.6], [standX, floor + 0.6, standZ + 0.4], p.wood.dark, 0.2),
  // The ceiling's beam and pulley
  props.block([40, 1.4, 2], [0, hookAt[1] + 1.4, 1.5], p.wood.dark, 0.2),
  props.disc(0.8, 0.5, [hookAt[0], hookAt[1] + 0.4, 0], props.steel, 14),
]);
local straps = m.group([props.block([5.8, 0.6, 0.25], [standX, floor + h, standZ - 1.1], '#6a3a2a', 0.05) for h in [5.2, 2.4, 7.3]]);

local chain = ragdoll.chain(links, linkLength, 1.5, function(index) {
  Body+: if index < links - 1 then { type: 'Kinematic', useGravity: false } else {},
  CapsuleCollider+: { collidesWith: ['Default'] },
  children: [level.prop('Ring', m.torus(linkLength * 0.42, 0.09) { sides: 8, position: [0, -linkLength / 2, 0], rotation: [0, index % 2 * 90, 90], scale: [1, 1.5, 1], color: props.slate })],
}) { position: hookAt };

local flicker(color, fields) = effects.inWorld.sparkle(color, { loop: true, duration: 1, burst: 0 } + fields);

level.root(
  35,
  {
    standHeight: floor + 5.72,
    level_35_lianZi_checkObjs: ['#link%d' % i for i in std.range(0, links - 1)],
    level_35_material_fade: stage.glass('#c8e8ff50'),
    level_35_tx_guTou: '#Flash',
    level_35_guTous: ['#%s/XRay' % name for name in ['Bip001 Head', 'Bip001 Spine1', 'Bip001 Spine', 'Bip001 Pelvis', 'Bip001 L UpperArm', 'Bip001 R UpperArm', 'Bip001 L Forearm', 'Bip001 R Forearm', 'Bip001 L Thigh', 'Bip001 R Thigh', 'Bip001 L Calf', 'Bip001 R Calf']],
    level_35_tx_dianLiu: '#Current',
    level_35_tx_dianHuoHua: '#CapSparks',
    level_35_tx_exslion: '#Blast',
    level_35_elect_explsion_soundClip: 'puppet35/bang',
    level_35_elect_audio: '#Zap',
  },
  level.camera([0, floor + 12, -58], [0, floor + 11.5, 0], { top: '#1a1630', horizon: '#3a3050', bottom: '#3a3050', horizonHeight: 0.4 }),
  level.walls(12.4, hookAt[1] + 1),
  level.puppet([standX, floor, standZ], 0, held) { PuppetPlayerMode_Sum+: { needAutoStand: false } },
  scenery=[
    level.ground('Ground_1', [0, floor, 0], [60, 2, 30]),
    level.distant('Workshop', workshop),
    stage.solid('Straps', straps, stage.rubber()),
    level.glow([10, floor + 7.6, 2], [6, 6], '#9fe0ff60') + level.looping(0.7, { '.': { scale: [[0, 1], [0.2, 1.3], [0.35, 0.9], [0.7, 1]] } }),
    chain,
    {
      name: 'Cap',
      layer: 'puppet',
      position: [hookAt[0], hookAt[1] - links * linkLength - 0.1, 0],
      Body: { mass: 3, drag: 0.4, angularDrag: 2 },
      BoxCollider: { center: [0, -0.9, 0], size: [3, 1.7, 3] },
      HingeJoint: { axis: [0, 0, 1], connectedBody: '#link%d' % (links - 1), anchor: [0, 0, 0] },
      Puppet_Level_35_wan: { seat: '#Bip001 Head/Seat' },
      children: [
        level.prop('Look', capLook, [0, -1.75, 0]),
        flicker(spark, { rate: 3, speed: [0.5, 1.5], lifetime: [0.2, 0.4] }) { name: 'Crackle', position: [0, -1, 0], scale: 4 },
      ],
    },
    {
      name: 'Current',
      active: false,
      position: [standX, floor + 5, standZ - 1],
      children: [
        flicker(spark, { rate: 60, box: [4, 8, 0.5], speed: [2, 5], lifetime: [0.1, 0.25], width: [0.05, 0.1] }) { scale: 7 },
        flicker(p.white, { rate: 20, box: [3, 7, 0.5], speed: [1, 3], lifetime: [0.1, 0.2] }) { scale: 7 },
        level.glow([0, 0, -0.5], [14, 18], '#9fe0ff70') + level.looping(0.16, { '.': { scale: [[0, 1], [0.08, 1.25], [0.16, 1]] } }),
      ],
    },
    {
      name: 'CapSparks',
      active: false,
      position: [standX, floor + 10, standZ - 1.5],
      children: [flicker(p.honey.light, { rate: 40, speed: [3, 7], lifetime: [0.2, 0.5], gravity: [0, -4, 0] }) { scale: 7 }],
    },
    level.effect('Flash', [effects.inWorld.puff(p.white, { burst: 4 })], null, 1.5) { position: [standX, floor + 5, standZ - 2] },
    level.effect('Blast', [
      effects.inWorld.puff('#fff0d0', { burst: 12, speed: [1.5, 4], lifetime: [0.6, 1.2], width: [0.6, 1] }),
      effects.inWorld.puff('#3a3040', { burst: 10, speed: [0.5, 1.6], lifetime: [1.6, 2.6], gravity: [0, 0.6, 0], width: [0.8, 1.2] }),
      effects.inWorld.splash(spark, { colors: [spark, p.white, p.honey.light], burst: 30, spread: 160, speed: [5, 9], lifetime: [0.3, 0.7] }),
    ], null, 1.3) { position: [standX, floor + 5, standZ - 2] },
    level.sound('Hum', 'puppet35/hum', 0.4) { AudioPlayer+: { playOnEnable: true } },
    level.sound('Zap', 'puppet35/zap', 0.9),
  ],
  tools=[],
  paint='#9fe0ff',
  light=level.light(-8, { color: '#e0e8ff', ground: '#6a5a90' }),
)
