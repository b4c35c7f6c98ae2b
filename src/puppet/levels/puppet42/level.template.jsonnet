// A jungle river at noon, a wooden jetty over it on the left. A crocodile swims to and fro along the river, turning
// at the ends of its beat, and goes for whatever of the puppet comes down to the water.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local surface = 3, bed = -4, jetty = 8.2, jettyEnd = -3.6;
local standHeight = jetty + 5.72;
local paint = '#ffcb52';
local hide = props.shaded('#4a7a30', '#86b84e'), belly = props.shaded('#c8c890', '#e8e4b0');
local river = props.shaded('#2f6a62', '#4f9a88');

// The crocodile faces +z; its origin is the hinge of its jaws.
local tooth(at, down) = m.cone(0.16, 0.42) { sides: 4, color: p.white, position: at, rotation: [if down then 180 else 0, 0, 0] };
local upperJaw = m.group([
  props.ball([1.05, 0.42, 2.7], [0, 0.1, 2.3], hide, 14),
  props.ball([0.95, 0.12, 2.5], [0, -0.22, 2.3], p.coral.mid, 12),
  [tooth([side * 0.82, -0.3, 0.8 + i * 0.62], true) for side in [-1, 1] for i in std.range(0, 5)],
  [props.ball(0.12, [side * 0.3, 0.45, 4.6], p.ink, 5) for side in [-1, 1]],
]);
local lowerJaw = m.group([
  props.ball([0.98, 0.36, 2.6], [0, -0.1, 2.2], belly, 14),
  props.ball([0.85, 0.1, 2.4], [0, 0.2, 2.2], p.coral.dark, 12),
  [tooth([side * 0.76, 0.32, 1.1 + i * 0.62], false) for side in [-1, 1] for i in std.range(0, 4)],
]);
local skull = m.group([
  props.ball([1.3, 0.9, 1.5], [0, 0.2, -0.4], hide, 14),
  // Eyes on their bumps, looking ahead
  [props.ball(0.5, [side * 0.62, 0.95, -0.5], hide, 10) for side in [-1, 1]],
  [props.ball(0.34, [side * 0.68, 1.1, -0.25], p.honey.light, 10) for side in [-1, 1]],
  [props.ball([0.12, 0.28, 0.1], [side * 0.7, 1.12, -0.02], p.ink, 6) for side in [-1, 1]],
]);
local torso = m.group([
  props.ball([1.9, 1.15, 3.8], [0, 0, -4.6], hide, 16),
  props.ball([1.7, 0.7, 3.4], [0, -0.5, -4.6], belly, 14),
  [m.cone(0.28, 0.55) { sides: 4, color: '#35582c', position: [side * 0.5, 1.15 - std.abs(i - 4) * 0.06, -2 - i * 0.8] } for side in [-1, 1] for i in std.range(0, 8)],
  // Legs, paddling
  [props.ball([0.5, 0.45, 0.9], [side * 1.9, -0.6, z], hide, 8) { rotation: [0, side * 30, 0] } for side in [-1, 1] for z in [-2.6, -6.4]],
]);
local tail = m.group([
  m.tube([[0, 0, 0], [0, 0.05, -2.5], [0, 0.1, -5], [0, 0.15, -7.2]], [[0, 1.05], [1, 0.12]], 3) { sides: 10, color: hide },
  [m.cone(0.22, 0.5) { sides: 4, color: '#35582c', position: [0, 0.95 - i * 0.14, -0.4 - i * 1] } for i in std.range(0, 6)],
]);

local crocodile = {
  name: 'eYu',
  position: [6, surface - 0.35, 0],
  rotation: [0, -90, 0],
  scale: 1.25,
  Puppet_Level_42_eYu: { animator: '^', minX: -9, maxX: 9, playerPoint: '#Bip001 Pelvis', puppetPlayerMode_Sum: '#Puppet' },
  Animator: { startState: 'idle', clips: {
    idle: { length: 2.4, loop: true, objects: {
      UpperJaw: { rotation: anim.cycle(2.4, [[-6, 0, 0], [-14, 0, 0]]) },
      Tail: { rotation: anim.wave([0, 14, 0]) },
      Model: { position: anim.wave([0, 0.12, 0], cycles=2) },
    } },
    // Three snaps with a shake of the head
    eat: { length: 1, objects: {
      UpperJaw: { rotation: [[0, [-8, 0, 0]], [0.08, [-42, 0, 0]], [0.16, [0, 0, 0]], [0.34, [-36, 0, 0]], [0.42, [0, 0, 0]], [0.6, [-30, 0, 0]], [0.68, [0, 0, 0]], [1, [-8, 0, 0]]] },
      LowerJaw: { rotation: [[0, [0, 0, 0]], [0.08, [14, 0, 0]], [0.16, [0, 0, 0]], [0.34, [12, 0, 0]], [0.42, [0, 0, 0]], [0.6, [10, 0, 0]], [0.68, [0, 0, 0]]] },
      Head: { rotation: anim.wobble(1, 18) },
      Tail: { rotation: [[0, [0, 0, 0]], [0.3, [0, 30, 0]], [0.6, [0, -30, 0]], [1, [0, 0, 0]]] },
    } },
  } },
  children: [{
    name: 'Model',
    children: [
      level.prop('Torso', torso),
      { name: 'Tail', position: [0, 0, -8], children: [level.prop('Look', tail)] },
      {
        name: 'Head',
        children: [
          level.prop('Skull', skull),
          { name: 'UpperJaw', position: [0, 0.15, 0.2], children: [level.prop('Look', upperJaw)] },
          { name: 'LowerJaw', position: [0, -0.25, 0.2], children: [level.prop('Look', lowerJaw)] },
          level.tool {
            name: 'eYu_break_0',
            Body: { type: 'Kinematic' },
            BoxCollider: { center: [0, 0, 2.6], size: [2.2, 1.8, 5.4], friction: 0.4 },
          },
        ],
      },
    ],
  }],
};

local jungle = m.group([
  // The far bank, hills and trees
  props.block([140, 6, 30], [0, surface - 2, 46], props.shaded('#5a7a3a', '#7a9a4a')),
  m.hills([180, 60], [{ at: [-40, 0], radius: 30, height: 14 }, { at: [10, 10], radius: 40, height: 18 }, { at: [50, 0], radius: 28, height: 12 }]) { position: [0, surface + 1, 80], color: props.shaded('#4a7a44', '#8ab85a') },
  [props.tree([-38 + i * 7.3, surface + 1, 38 + i % 3 * 5], 1.6 + i % 2 * 0.5, p.leaf) for i in std.range(0, 10)],
  [props.pine([-34 + i * 9, surface + 1, 50 + i % 2 * 6], 1.4, p.mint) for i in std.range(0, 7)],
  // Reeds and lily pads on the river
  [m.tube([[x, bed, z], [x + 0.2, surface + 2.5, z], [x + 0.6, surface + 4.4 + i % 3, z]], [[0, 0.12], [1, 0.05]], 3) { sides: 4, color: props.shaded(p.leaf.dark, p.leaf.mid) } for i in std.range(0, 13) for x in [[12.5, 13.2, 11.8, 14, 13.6, -16, -15.2, 9.6, 10.4, 16, 17, -18, -19, 15][i]] for z in [[2, 3.5, 5, 1, 6, 4, 6, 12, 13, 9, 10, 12, 14, 3][i]]],
  [props.ball([0.5, 0.55, 0.2], [x, surface + 4.8, z], p.wood.dark, 6) for x in [12.7, 13.8, 10.8] for z in [3]],
  [props.post(1 + i % 2 * 0.4, 0.08, [-10 + i * 5.1, surface + 0.04, 6 + i % 3 * 4], props.shaded(p.leaf.dark, p.leaf.mid), 12) for i in std.range(0, 5)],
  [props.ball(0.3, [-9.6 + i * 10.2, surface + 0.25, 6.4], p.coral.light, 6) for i in std.range(0, 2)],
  // The right bank, muddy, with stones
  props.block([12, 12, 16], [20, surface - 4, 4], props.shaded('#6a5238', '#8a7048'), 2),
  [props.rock([1.6 + i % 2, 1, 1.4], [14 + i * 1.8, surface + 0.6, -3 + i * 2.5], props.shaded('#6a6a72', '#9a9aa2'), i) for i in std.range(0, 3)],
]);

local underwater = m.group([
  props.block([120, 30, 40], [0, bed - 15, 12], props.shaded('#3a4a2e', '#6a7a4a')),
  props.panel([120, surface - bed + 2], [0, (surface + bed) / 2, 26], props.shaded('#1e4a40', '#2f6a5a')),
  [props.rock([1.6 + i % 3, 1 + i % 2, 1.6], [-20 + i * 6.2, bed, 6 + i % 3 * 4], props.shaded('#3a4a3a', '#5a6a52'), i) for i in std.range(0, 6)],
  [m.tube([[x, bed, 8], [x + 0.5, bed + 2.4, 8], [x - 0.3, bed + 4.6, 8]], [[0, 0.25], [1, 0.08]], 3) { sides: 5, color: props.shaded('#2f5a3a', '#4f8a4a') } for x in [-14, -13, -2, 6, 7.2, 17]],
]);

local dock = m.group([
  // Planks on posts, and a rope coiled on them
  [props.block([1.5, 0.45, 6.4], [-13 + i * 1.6, jetty - 0.25, 1.2], [p.wood.mid, p.wood.light][i % 2], 0.08) for i in std.range(0, 5)],
  props.block([10, 0.4, 0.4], [-8.5, jetty - 0.7, -1.8], p.wood.dark, 0.05),
  props.block([10, 0.4, 0.4], [-8.5, jetty - 0.7, 4.2], p.wood.dark, 0.05),
  [props.post(0.45, jetty - bed, [x, bed, z], p.wood.dark, 8) for x in [-12.6, jettyEnd - 0.4] for z in [-1.8, 4.2]],
  [props.post(0.5, 0.8, [x, jetty, -1.8], p.wood.dark, 8) for x in [-12.6, jettyEnd - 0.4]],
  m.torus(0.7, 0.22) { position: [-11.5, jetty + 0.2, 3], color: p.honey.light, sides: 12 },
  // A warning sign with a crocodile's head on it
  props.post(0.15, 5, [-12, jetty, 3.6], p.wood.dark, 6),
  props.block([3.4, 2.4, 0.2], [-12, jetty + 5.4, 3.5], p.honey.mid, 0.2),
  props.plate([[-1.2, -0.3], [0.4, -0.5], [1.3, -0.2], [0.4, 0.1], [1.2, 0.3], [0.3, 0.5], [-1.2, 0.4]], 0.1, [-12, jetty + 5.4, 3.35], '#3f6a34'),
  props.ball(0.14, [-12.7, jetty + 5.7, 3.3], p.white, 5),
]);

local splash = level.effect('', [
  effects.inWorld.splash('#b8e8e0', { colors: ['#d8f4f0', p.white, '#8acac0'], burst: 18, spread: 40, speed: [4, 8] }),
  effects.inWorld.puff('#e8fff8', { burst: 5, gravity: [0, 1, 0], width: [0.4, 0.8] }),
], 'puppet42/splash', 1.3);

level.root(
  42,
  {
    standHeight: standHeight,
    level_42_tx_shuiHuas: level.links('Splash', 4),
    level_42_eYu_yao: 'puppet42/bite',
    level_42_eYu_jiao: '#Growl',
    level_42_surface: surface,
  },
  level.camera([0, surface + 12, -58], [0, surface + 7, 0], { top: '#7ac8e8', horizon: '#f0f4d0', bottom: '#d8e8b0', horizonHeight: 0.5 } + stage.haze(90, 300)),
  level.walls(12.4, surface + 34),
  level.puppet([-8.4, jetty, 0], -15),
  scenery=[
    level.ground('Ground_1', [-8.5, jetty, 1.2], [9.6, 1, 8]),
    level.ground('RiverBed', [0, bed, 0], [80, 2, 30]),
    level.prop('Dock', dock),
    level.backdrop('Jungle', jungle),
    level.prop('Underwater', underwater),
    crocodile,
    // The river, cut open in front so that what swims in it shows
    stage.backdrop('Water', m.box([80, surface - bed, 0.2]) { position: [0, (surface + bed) / 2, -4], color: '#5ab0a0' }, stage.plastic('#ffffff58')),
    stage.backdrop('Surface', m.plane([80, 50]) { position: [0, surface, 21], color: river }, stage.plastic('#ffffff')) + level.looping(5, { '.': { position: anim.wave([0, 0.12, 0]) } }),
    level.glowing('Glints', m.group([props.row(props.patch([1.4, 0.12], [-28, surface + 0.16, -3 + i * 4], p.white), 12, [5, 0, 0]) for i in std.range(0, 3)])) + level.looping(4, { '.': { position: anim.wave([1.2, 0, 0]) } }),
    level.glowing('Sun', m.group([props.disc(4, 0.5, [18, 40, 100], p.honey.light, 24)])),
    level.sound('Growl', 'puppet42/growl', 0.5),
    level.sound('Jungle', 'puppet42/jungle', 0.5) { AudioPlayer+: { playOnEnable: true } },
    level.pool('Splash', 4, splash { position: [0, surface, -1] }),
  ],
  tools=[level.tool {
    name: 'trigger_shuiMian',
    position: [0, surface - 0.6, 0],
    BoxCollider: { size: [80, 1.4, 20], isTrigger: true },
  }],
  paint=paint,
  light=level.light(10),
)
