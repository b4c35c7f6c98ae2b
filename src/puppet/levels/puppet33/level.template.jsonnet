// An orchard in the afternoon. A beehive hangs from a branch of the old apple tree, and the puppet stands below it.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 5.72;
local lawn = level.groundUnder(standHeight);
local trunkX = 9.5, branchY = lawn + 19, hiveAt = [1.5, branchY - 4.2, 0];
local bark = props.shaded('#5a3a2a', '#7a5238'), leaf = props.shaded(p.leaf.dark, p.leaf.mid);
local wax = props.shaded('#c88a2a', '#f0c050');

// Bees: a striped body, a dark head and two wings that beat, facing -z when unturned
local beeLook = m.group([
  props.ball([0.32, 0.3, 0.45], [0, 0, 0.1], '#f4c030', 10),
  [m.torus(0.29, 0.07) { sides: 10, position: [0, 0, z], rotation: [90, 0, 0], color: '#2a2420' } for z in [0.02, 0.26]],
  props.ball(0.22, [0, 0.04, -0.36], '#2a2420', 8),
  props.rod([[0, -0.05, 0.5], [0, -0.1, 0.7]], 0.04, '#2a2420'),
  [props.ball(0.06, [x, 0.1, -0.52], p.white, 5) for x in [-0.1, 0.1]],
]);
local wing(side) = {
  name: if side < 0 then 'WingL' else 'WingR',
  position: [side * 0.12, 0.25, 0.05],
  children: [level.prop('Wing', props.ball([0.32, 0.04, 0.18], [side * 0.3, 0, 0], '#e8f4ffb0', 8))],
} + level.looping(0.1, { '.': { rotation: anim.cycle(0.1, [[0, 0, side * 35], [0, 0, -side * 25]]) } });
local bee(i, position, hovering) = {
  name: 'miFeng_%d' % i,
  position: position,
  scale: 1.8,
  Puppet_Level_33_miFeng: { isFirstStateMove: hovering },
  children: [level.prop('Body', beeLook), wing(-1), wing(1)],
};

// The hive: rings of wax that narrow to the top, and its dark mouth at the front
local hiveLook = m.group([
  m.lathe([[0, -2.6], [1.2, -2.5], [1.8, -1.8], [2.1, -0.6], [2, 0.6], [1.6, 1.6], [0.9, 2.3], [0.3, 2.6], [0, 2.6]]) { sides: 14, color: wax },
  [m.torus(r[0], 0.2) { sides: 14, position: [0, r[1], 0], color: '#b87a22' } for r in [[1.4, -2.1], [1.98, -1.1], [2.08, 0], [1.8, 1.1], [1.2, 2]]],
  props.ball([0.6, 0.45, 0.3], [0, -1.2, -1.85], '#3a2410', 10),
  props.rod([[0, 2.5, 0], [0, 4.2, 0]], 0.12, '#8a6a4a'),
]);

local tree = m.group([
  props.rod([[trunkX, lawn - 0.5, 1.5], [trunkX - 0.3, lawn + 10, 1.5], [trunkX + 0.2, branchY + 1, 1.5]], 1.4, bark, 2),
  props.rod([[trunkX - 0.4, branchY, 1.5], [trunkX - 4, branchY + 0.6, 0.8], [hiveAt[0] - 2, branchY + 0.3, 0.2], [hiveAt[0] - 4, branchY + 1.2, 0]], 0.6, bark, 2),
  props.rod([[trunkX + 0.2, branchY - 2, 1.5], [trunkX + 4, branchY + 3, 2]], 0.5, bark, 2),
  [props.ball(c[0], c[1], leaf, 9) for c in [[[6, 4, 4], [trunkX + 1, branchY + 5, 3]], [[5, 3.5, 3.5], [hiveAt[0] - 1, branchY + 3.5, 2.5]], [[4.5, 3.4, 3], [trunkX + 5, branchY + 2, 4]], [[4, 3, 3], [trunkX - 4.5, branchY + 6.5, 4]]]],
  [props.ball(0.45, a, p.coral.mid, 7) for a in [[hiveAt[0] - 3, branchY + 1.4, -0.6], [trunkX - 2, branchY + 3, 0.2], [trunkX + 3.5, branchY + 1.4, 1], [hiveAt[0] + 2.4, branchY + 2.2, 0]]],
]);

local orchard = m.group([
  props.block([160, 2, 120], [0, lawn - 1, 20], props.shaded('#6aa84a', '#8ac860')),
  [props.patch([160, 3], [0, lawn + 0.01, -20 + i * 8], '#7ab858') for i in std.range(0, 6)],
  // Rows of apple trees on the slope behind, a fence and a row of hives far off
  [props.tree([-40 + i * 11, lawn, 30 + (i % 2) * 6], 1.6, p.leaf) for i in std.range(0, 7)],
  props.row(props.block([0.3, 2, 0.3], [-40, lawn + 1, 14], p.wood.light, 0.05), 27, [3, 0, 0]),
  [props.block([80, 0.25, 0.2], [0, lawn + h, 14], p.wood.light, 0.05) for h in [0.8, 1.7]],
  [props.placed([props.block([2.4, 2, 2], [0, 1.3, 0], p.cream.light, 0.1), props.block([2.8, 0.4, 2.4], [0, 2.5, 0], p.coral.dark, 0.1), props.post(0.15, 0.3, [0, 0, 0], p.wood.dark, 4)], [-24 + i * 5, lawn, 20]) for i in std.range(0, 3)],
  // Flowers and a basket of apples in front
  [props.ball(0.35, [-14 + i * 2.9, lawn + 0.35, -8 - (i % 3) * 2.5], [p.honey.light, p.white, p.coral.light, p.sky.light][i % 4], 6) for i in std.range(0, 10)],
  props.placed([m.lathe([[0, 0], [1.3, 0], [1.7, 1.5], [0, 1.5]]) { sides: 12, color: p.wood.mid }, [props.ball(0.5, [x, 1.5, z], p.coral.mid, 7) for x in [-0.6, 0.5] for z in [-0.4, 0.5]]], [-10, lawn, -12]),
  props.rod([[-3, lawn + 0.1, -6], [4, lawn + 0.1, -7]], 0.08, p.wood.dark),
  // Near the front: a stump with the beekeeper's hat and smoker on it, lavender, daisies
  props.post(2, 2, [-5.6, lawn, -26], props.shaded('#6a4a30', '#8a6a48'), 12, 0.2),
  props.disc(1.85, 0.1, [-5.6, lawn + 2.02, -26], '#d8b888', 14) { rotation: [0, 0, 0] },
  props.post(1.3, 0.15, [-6.1, lawn + 2, -26.2], p.cream.light, 14),
  props.post(0.75, 0.9, [-6.1, lawn + 2.1, -26.2], p.cream.light, 12, 0.2),
  props.post(1.2, 0.8, [-6.1, lawn + 1.3, -26.2], '#f4f4ec60', 14),
  props.post(0.45, 1.4, [-4.7, lawn + 2, -25.6], props.steel, 10, 0.1),
  props.rod([[-4.7, lawn + 3.4, -25.6], [-4.3, lawn + 3.9, -25.9]], 0.12, props.steel),
  [props.ball([0.9, 1.3, 0.9], [x, lawn + 1, -27 + (x % 2) * 0.5], props.shaded('#7a5ab0', '#b08ae0'), 8) for x in [3.6, 5, 6.4, 7.8]],
  [props.ball([0.25, 0.12, 0.25], [-2 + i * 1.6, lawn + 0.15, -13 - (i % 3) * 2.4], p.white, 6) for i in std.range(0, 6)],
  [props.ball(0.1, [-2 + i * 1.6, lawn + 0.24, -13 - (i % 3) * 2.4], p.honey.mid, 5) for i in std.range(0, 6)],
  [props.ball([0.25, 0.12, 0.25], [-9 + i * 2.3, lawn + 0.15, -30 - (i % 3) * 2], [p.white, p.honey.light, p.coral.light][i % 3], 6) for i in std.range(0, 8)],
]);

local points = {
  head: [0, 0.3, -0.25],
  chest: [0, 0.1, -0.2],
  hips: [0, 0, -0.15],
  forearm: [0, -0.1, -0.1],
  thigh: [0, -0.1, -0.12],
  shin: [0, -0.1, -0.1],
};
local pointsOf(bone) =
  if bone.kind in points && (bone.side <= 0 || bone.kind == 'forearm' || bone.kind == 'thigh') then
    { children+: [{ name: 'BeePoint_%s%d' % [bone.kind, bone.side + 1], position: points[bone.kind] }] }
  else {};
local pointNames = ['head1', 'chest1', 'forearm0', 'forearm2', 'hips1', 'thigh0', 'thigh2', 'shin0'];

level.root(
  33,
  {
    standHeight: standHeight,
    level_33_miFengss: ['#miFeng_%d' % i for i in std.range(0, 7)],
    level_33_playerBodyPoints: ['#BeePoint_' + n for n in pointNames],
    level_33_audioSourceMiFengs: ['#Buzz1', '#Buzz2'],
    level_33_touch_fengChao_clip: 'puppet33/thunk',
    level_33_tx_stings: level.links('Sting', 4),
  },
  level.camera([0, lawn + 11, -58], [0, lawn + 10, 0], { top: '#6ab0f0', horizon: '#fff0d0', bottom: '#ffe8c0', horizonHeight: 0.45 } + stage.haze(90, 300)),
  level.walls(12.4, lawn + 28),
  level.puppet([-6, lawn, 0], 20, pointsOf),
  scenery=[
    level.ground('Ground_1', [0, lawn, 0], [60, 2, 30]),
    { name: 'shuGan', position: [trunkX, lawn, 1.5], BoxCollider: { center: [0, 10, 0], size: [2.6, 20, 3] } },
    level.distant('Orchard', orchard),
    stage.solid('Tree', tree, stage.rubber()),
    {
      name: 'FengChao',
      position: hiveAt,
      Body: { mass: 12, drag: 0.2, angularDrag: 1.5 },
      SphereCollider: { radius: 2.1, friction: 0.6 },
      HingeJoint: { axis: [0, 0, 1], anchor: [0, 4.2, 0], limits: [-60, 60] },
      Puppet_Level_33_fengChao: { node_1: 'Mouth', node_2: 'Away', brokenLook: 'Broken' },
      children: [
        level.prop('Hive', hiveLook),
        { name: 'Mouth', position: [0, -1.2, -2.2] },
        { name: 'Away', position: [-0.5, -3.2, -4] },
        {
          name: 'Broken',
          active: false,
          children: [
            level.prop('Crack', m.group([props.rod([[-0.8, 1.4, -1.9], [-0.2, 0.4, -2.1], [-0.6, -0.4, -2.1], [0.2, -1.1, -2]], 0.09, '#3a2410')])),
            effects.inWorld.splash('#f0b030', { burst: 18, spread: 140, speed: [2, 5], lifetime: [0.4, 0.9] }) { scale: 7 },
            effects.inWorld.puff('#f4d890', { burst: 6 }) { scale: 7 },
          ],
        },
        bee(0, [-2.6, 0.4, -1], true),
        bee(1, [2.5, -0.8, -1.2], true),
      ] + [bee(i, [0, -1, 0], false) for i in std.range(2, 7)],
    },
    level.pool('Sting', 4, level.effect('Sting', [
      effects.inWorld.sparkle('#ff6a4a', { burst: 6 }),
      effects.inWorld.puff('#ffb0a0', { burst: 3 }),
    ], 'puppet33/sting', 0.5)),
    level.sound('Buzz1', 'puppet33/hum', 0.25),
    level.sound('Buzz2', 'puppet33/swarm', 0.15),
  ],
  tools=[],
  paint='#f0b030',
  light=level.light(-6, { color: '#fff4e0' }),
)
