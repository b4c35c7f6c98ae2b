// A museum at night. A thief hangs by one hand from a chain let down through the broken skylight, the diamond
// already in the other hand, over the pedestal's laser beams and under the eyes of five guns.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local ragdoll = import 'ragdoll.libsonnet';
local stage = import 'stage.libsonnet';

local floor = 0, laserTop = 6.4, feet = 13, skylight = 27;
local links = 12, linkLength = 0.8;
local target = [0, 5];
// Where the right hand is at the start: the puppet swings down from it and hangs with its feet over the beams.
local hand = [-1.5, feet + 3.3];
local marble = '#e9e4f4', shade = '#8d86b8', laser = '#ff4a6a';

local deg(rad) = rad * 180 / 3.14159265;
local aimOf(dx, dy) = if dx == 0 then (if dy < 0 then -90 else 90) else deg(std.atan(dy / dx)) + (if dx < 0 then 180 else 0);
local gunAt = [[-11.2, 20.5], [11.2, 20.5], [-11.2, 11], [11.2, 11], [0, 24.2]];

// A gun on a wall bracket, its barrel along x. "mode" kicks back while it shoots.
local gun(i) =
  local at = gunAt[i], aim = aimOf(target[0] - at[0], target[1] - at[1]);
  {
    name: 'Gun' + i,
    position: [at[0], at[1], 1.5],
    children: [
      level.prop('Bracket', m.group([
        props.disc(1.1, 0.5, [0, 0, 1.2], props.slate, 16),
        props.ball([1, 1, 1], [0, 0, 0.4], props.shaded(props.slate, props.steel), 14),
      ])),
      {
        name: 'mode',
        rotation: [0, 0, aim],
        Animator: { startState: 'idle', clips: {
          idle: { length: 2, loop: true, objects: { Barrel: { position: [[0, [0, 0, 0]], [1, [0, 0.03, 0]], [2, [0, 0, 0]]] } } },
          Shoot: { length: 0.18, loop: true, objects: { Barrel: { position: [[0, [0, 0, 0]], [0.04, [-0.45, 0, 0]], [0.18, [0, 0, 0]]] } } },
        } },
        children: [
          level.prop('Barrel', m.group([
            props.block([2.4, 1, 0.9], [1, 0, 0], props.slate, 0.3),
            m.cylinder(0.26, 2.2) { sides: 10, rotation: [0, 0, 90], position: [3.1, 0.1, 0], color: props.steel },
            props.ball(0.22, [0.5, 0.55, -0.45], laser, 6),
          ])),
          level.effect('tx_fire', [
            effects.inWorld.puff('#ffd27a', { sprite: 'kit/fxGlow', blend: 'Add', loop: true, duration: 0.18, burst: 2, rate: 0, width: [0.35, 0.5], speed: 0, lifetime: 0.08 }),
            effects.inWorld.sparkle('#ffd27a', { loop: true, duration: 0.18, burst: 4, direction: [1, 0, 0], spread: 25, speed: [3, 6], width: [0.04, 0.08] }),
          ], scale=0.8) { position: [4.3, 0.1, 0] },
        ],
      },
    ],
  };

local pedestal = m.group([
  props.block([6, 0.6, 5], [0, floor + 0.3, 0], props.slate, 0.15),
  m.lathe([[2, 0], [1.6, 0.3], [1.4, 3], [2.1, 3.2], [2.1, 3.5], [0, 3.5]]) { sides: 8, position: [0, floor + 0.6, 0], color: props.shaded(shade, marble) },
  props.block([3.6, 0.2, 3.6], [0, floor + 4.2, 0], '#c43a4a', 0.08),
]);
local case = m.group([props.block([3.6, 3, 3.6], [0, floor + 5.8, 0], '#d8f4ff', 0.1)]);

local hall = m.group([
  props.panel([70, 60], [0, 18, 10], props.shaded('#2b2858', '#4a4488')),
  [props.block([3, 34, 2], [x, 17, 9], props.shaded(shade, marble), 0.3) for x in [-16, -6.5, 6.5, 16]],
  [props.block([4, 1.2, 2.6], [x, 33.6, 8.6], marble, 0.3) for x in [-16, -6.5, 6.5, 16]],
  // Two paintings and a vase in the dark
  [props.block([6, 7.4, 0.4], [x, 15, 9.6], '#c89a4a', 0.2) for x in [-11.2, 11.2]],
  props.panel([5, 6.4], [-11.2, 15, 9.35], props.shaded('#4e7ab8', '#9ac4e8')),
  props.panel([5, 6.4], [11.2, 15, 9.35], props.shaded('#b85a6a', '#f0b08a')),
  props.ball([1.4, 1.9, 1.4], [-21, 2.2, 6], props.shaded('#4e7ab8', marble), 12),
  // The skylight's frame
  props.block([12, 1, 6], [0, skylight + 0.5, 2], props.slate, 0.2),
  props.block([70, 8, 20], [0, skylight + 5, 4], '#23204a'),
  props.block([80, 1, 40], [0, floor - 0.5, -6], props.shaded('#3a3670', '#5a5498')),
  props.row(props.patch([0.1, 40], [-20, floor + 0.01, -6], '#4a4488'), 11, [4, 0, 0]),
]);
local night = m.group([
  props.panel([11, 5], [0, skylight + 2.6, 4], props.shaded('#1c2a5a', '#3c5aa0')),
  [props.ball(0.08 + (i % 3) * 0.04, [-4.5 + i * 1.1, skylight + 1.4 + (i * 7 % 5) * 0.7, 3.9], p.white, 4) for i in std.range(0, 8)],
  props.ball(0.9, [3, skylight + 3.6, 3.9], p.cream.light, 12),
]);
local shards = m.group([
  props.plate([[0, 0], [0.9, 0.2], [0.3, 0.8]], 0.06, [x, floor + 0.05, z], '#c8ecff') { rotation: [90, 0, x * 40] }
  for x in [-4.5, -3.2, 4.1, 5.2, -6]
  for z in [-2.5, 1.5]
]);

local beams = m.group([
  [props.rod([[-7.2, y, -1.6], [7.2, y + 0.3, -1.6]], 0.07, laser) for y in [1.4, 3.6, 5.8]],
  [props.rod([[x, floor + 0.4, -1.6], [x + 1.2, laserTop, -1.6]], 0.07, laser) for x in [-6.5, 5.3]],
  [props.rod([[-7.2, y, -1.6], [-4, y + 1.4, -1.6]], 0.07, laser) for y in [2.6]],
]);
local emitters = m.group([[props.block([0.8, laserTop, 0.8], [side * 7.6, laserTop / 2, -1.6], props.slate, 0.2), props.ball(0.3, [side * 7.6, laserTop + 0.5, -1.6], laser, 8)] for side in [-1, 1]]);

local mask = m.group([
  props.block([0.5, 0.12, 0.05], [0, 0.34, 0.27], p.ink, 0.05),
  props.block([0.56, 0.04, 0.04], [0, 0.34, 0.29], p.ink, 0.02),
]);
local sack = m.group([
  props.ball([0.24, 0.28, 0.2], [0, 0, 0], props.shaded('#8a5a3a', '#c0895a'), 10),
  props.ball([0.09, 0.06, 0.08], [0, 0.27, 0], '#8a5a3a', 6),
  props.plate([[-0.07, -0.08], [0.07, -0.08], [0.07, 0.08], [-0.07, 0.08]], 0.02, [0, 0.02, -0.2], p.honey.light),
]);
local gem = m.group([
  m.cone(0.14, 0.12) { sides: 8, faceted: true, position: [0, 0.06, 0], rotation: [180, 0, 0], color: '#a8f0ff' },
  m.cone(0.14, 0.06) { sides: 8, faceted: true, position: [0, 0.15, 0], color: '#e8ffff' },
]);

// The thief holds the chain in the right hand, and lets go of it under a hard pull, and the diamond in the left; the loot is on the back.
local thief(bone) =
  if bone.key == 'handR' then { HingeJoint: { connectedBody: '#link%d' % (links - 1), axis: [0, 0, 1] } }
  else if bone.key == 'head' then { children+: [level.prop('Mask', mask)] }
  else if bone.key == 'chest' then { children+: [level.prop('Bag', sack, [0, 0.1, -0.28]) { BoxCollider: { size: [0.48, 0.56, 0.4], enabled: false } }] }
  else if bone.key == 'handL' then { children+: [stage.solid('Diamond', gem, stage.plastic(p.white) { emission: '#204050' }, [0, -0.1, 0]) { BoxCollider: { size: [0.28, 0.22, 0.28], enabled: false } }] }
  else {};

local chain = ragdoll.chain(links, linkLength, 2, function(index) {
  name: 'link%d' % index,
  Body+: if index < links - 1 then { type: 'Kinematic', useGravity: false } else {},
  // The links slide past the puppet's limbs.
  CapsuleCollider+: { collidesWith: ['Default'] },
  children: [level.prop('Ring', m.torus(linkLength * 0.42, 0.09) { sides: 8, position: [0, -linkLength / 2, 0], rotation: [0, index % 2 * 90, 90], scale: [1, 1.5, 1], color: props.steel })],
}) { position: [hand[0], hand[1] + links * linkLength, 0] };

level.root(
  15,
  {
    level_15_lianZi_stays: ['#link%d' % i for i in std.range(0, links - 1)],
    level_15_body_tx_beHits_objs: level.links('Hit', 3),
    level_15_guns: ['#Gun%d' % i for i in std.range(0, 4)],
    level_15_bag: '#Bag',
    level_15_zuanShi: '#Diamond',
    level_15_gunShoot_audioSources: ['#Shots1', '#Shots2', '#Shots3', '#Shots4'],
    level_15_suiBoLis: '#Shards',
    level_15_grip: '#Bip001 R Hand',
  },
  level.camera([0, 13, -58], [0, 12.5, 0], { top: '#1c1a40', horizon: '#3a3670', bottom: '#3a3670', horizonHeight: 0.4 }),
  level.walls(12.4, skylight),
  level.puppet([0, feet, 0], 0, thief),
  scenery=[
    level.ground('Ground_1', [0, floor, 0], [60, 2, 30]),
    level.ground('Pedestal', [0, floor + 4.3, 0], [3.6, 4.3, 3.6]),
    chain,
    level.backdrop('Hall', hall),
    level.glowing('Night', night),
    stage.solid('Pedestal', pedestal),
    stage.solid('Case', case, stage.plastic('#ffffff60')),
    level.prop('Shards', shards),
    level.prop('Emitters', emitters),
    level.glowing('Beams', beams) + level.looping(0.6, { '.': { color: [[0, '#ffffff'], [0.3, '#ff9ab0'], [0.6, '#ffffff']] } }),
    level.glow([0, 5.8, -2.4], [5, 5], '#a8f0ff60'),
    level.glow([-2.2, skylight, -2], [12, 8], '#8ab0ff40'),
    {
      name: 'die_tigger',
      position: [0, floor, 0],
      BoxCollider: { center: [0, laserTop / 2, 0], size: [15, laserTop, 8], isTrigger: true },
      Puppet_Level_15_dieTrigger: {},
    },
  ] + [gun(i) for i in std.range(0, 4)] + [
    level.sound('Shots' + i, 'puppet15/shots' + (i % 2 + 1), 0.6)
    for i in std.range(1, 4)
  ] + level.pool('Hit', 3, level.effect('', [
    effects.inWorld.sparkle('#ffd27a', { burst: 12 }),
    effects.inWorld.puff('#fffaf0', { burst: 5 }),
  ], scale=0.7)),
  tools=[],
  paint='#67637c',
  light=level.light(fields={ color: '#e0e4ff', ground: '#8070c0' }),
)
