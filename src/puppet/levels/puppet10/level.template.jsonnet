// A volcanic cave. A flying robot holds the puppet by the head over a pool of lava, with a rock in its middle.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local z = 33.7, surface = -31;
// The rock between the two pools reaches from x -4.28 to 10.35.
local rockX = 3, rockTop = -24;
local clawAt = [3, -8.3];
local feet = [clawAt[0], clawAt[1] - 9.2];
local basalt = '#5e4a6e', darkBasalt = '#42355a', glow = '#ff9a4a';
local at(x, y, dz=0) = [x, y, z + dz];

local robotBody = m.group([
  props.ball([3.4, 2.6, 3], [0, 0, 0], props.shaded(p.sky.mid, p.cream.light), 20),
  props.ball([2.6, 1.5, 0.6], [0, 0.3, -2.6], '#3d3a50', 16),
  [props.ball([0.42, 0.55, 0.2], [x, 0.4, -3.05], '#8ff0ff', 8) for x in [-0.9, 0.9]],
  props.block([1, 0.16, 0.1], [0, -0.4, -3.1], '#8ff0ff', 0.05),
  props.post(2.2, 0.5, [0, -2.9, 0], props.slate, 16, 0.2),
  [props.placed([props.ball([0.7, 1.5, 0.7], [0, 0, 0], p.coral.mid, 10)], [side * 3.6, -0.4, 0]) for side in [-1, 1]],
  props.post(0.3, 1.6, [0, 2.3, 0], props.slate, 8),
  props.ball(0.3, [0, 4.3, 0], p.coral.mid, 8),
]);
local rotor = m.group([
  props.block([9, 0.16, 0.9], [0, 0, 0], p.cream.light, 0.08) { repeat: { count: 2, rotation: [0, 90, 0] } },
  props.ball([0.6, 0.3, 0.6], [0, 0.1, 0], p.coral.dark, 10),
]);
// The arm reaches down to the claw, which pinches the head from above.
local arm = m.group([
  props.rod([[0, -3.2, 0], [0.8, -4.6, 0], [0, -6.2, 0]], 0.3, props.steel, 1),
  props.ball(0.55, [0.8, -4.6, 0], props.slate, 8),
  props.post(0.9, 0.7, [0, -7.1, 0], p.coral.dark, 12, 0.15),
]);
local claw = m.group([
  [props.rod([[side * 0.5, 0, 0], [side * 1.7, -0.6, 0], [side * 1.9, -1.9, 0], [side * 1.3, -2.6, 0]], 0.22, props.slate, 1) for side in [-1, 1]],
  [props.ball(0.3, [side * 1.3, -2.6, 0], p.coral.dark, 6) for side in [-1, 1]],
]);

local robot = {
  name: 'Robot',
  position: at(clawAt[0], clawAt[1] + 7.4 - 2.8),
  children: [{
    name: 'Drone',
    position: [0, 2.8, 0],
    children: [
      level.prop('Shell', robotBody),
      level.prop('Arm', arm),
      level.prop('jiYi', rotor, [0, 4.2, 0]) { children: [stage.backdrop('Blur', m.lathe([[4.5, 0], [0.8, 0.05]]) { sides: 32 }, stage.glowing('#ffffff40'))] },
      {
        name: 'Claw',
        position: [0, -7.4, 0],
        Body: { type: 'Kinematic' },
        HingeJoint: { axis: [0, 0, 1], connectedBody: '#Bip001 Head', breakForce: 9000 },
        children: [level.prop('Fingers', claw, [0, 1.6, 0])],
      },
      level.effect('Jet', [effects.inWorld.puff('#fff4e8', { loop: true, duration: 1, burst: 0, rate: 14, speed: [0.6, 1.2], direction: [0, -1, 0], spread: 10, lifetime: [0.3, 0.6] })], scale=0.6) { active: true, position: [0, -3, 0] },
    ],
  }],
};

local cave = m.group([
  props.panel([90, 80], at(3, -6, 30), props.shaded('#2e2440', '#4a3a5e')),
  // Ledges and columns of the cave, with glowing seams
  [props.rock([7 + i % 3 * 2, 9 + i % 2 * 5, 4], at(-24 + i * 7.6, surface + 3 + i * 13 % 17, 22 + i % 3 * 3), props.shaded(darkBasalt, basalt), i) for i in std.range(0, 7)],
  [m.cone(2 + i % 3, 8 + i % 4 * 3) { sides: 6, faceted: true, rotation: [180, 0, 0], position: at(-20 + i * 6.3, 16 - i % 4 * 1.5, 14 + i % 3 * 4), color: props.shaded(basalt, darkBasalt) } for i in std.range(0, 7)],
  // The shores of the pool and the rock in its middle
  props.rock([6.6, 7, 5], at(rockX, rockTop - 7, 0), props.shaded('#e0684c', basalt), 2),
  props.block([11, 1, 8], at(rockX, rockTop - 0.5, 0), '#7a6288', 0.5),
  [props.rock([5, 3 + i % 2, 5], at(side * 22 + rockX, surface + 1, 5 + i * 4), props.shaded('#e0684c', darkBasalt), i + side * 3) for side in [-1, 1] for i in [0, 1]],
]);

local seams = m.group([
  [props.rod([at(x, surface + 1, 21), at(x + 2, surface + 7, 21), at(x + 1, surface + 13, 21)], 0.3, glow) for x in [-18, -4, 14]],
  // A lava fall at the back
  m.tube([at(22, 12, 28), at(21, 0, 26), at(21.5, -12, 25), at(21, surface, 24)], [[0, 1.6], [1, 2.6]], 3) { sides: 6, color: props.shaded('#ff7a3a', p.honey.light) },
]);

local splash = level.effect('', [
  effects.inWorld.splash(p.honey.mid, { colors: [p.honey.light, '#ff8a4a', p.white], burst: 14, spread: 40, speed: [3, 6] }),
  effects.inWorld.puff('#b8a0b8', { burst: 3, gravity: [0, 3, 0] }),
], 'puppet10/plop', 1.2);

local rising(color, fields) = effects.inWorld.puff(color, { loop: true, duration: 1, burst: 0, spread: 15, drag: 0 } + fields);

level.root(
  10,
  {
    standHeight: 100.08648,
    touchColliderBreakForceUseObjVal: true,
    pushesBrokenBones: false,
    level_10_hingeJoint: '#Claw',
    level_10_robot: '#Drone',
    level_10_robot_jiYi: '#jiYi',
    Level_10_shuiHuaTxs: level.links('Splash', 6),
    level_10_bg_audio: '#Rumble',
  },
  level.camera(at(3, -11, -60), at(3, -15, 0), { top: '#3a2e52', horizon: '#8a5a78', bottom: '#ff9f70', horizonHeight: 0.35 }),
  level.walls(12.6, 10, at(3, 0)),
  level.puppet(at(feet[0], feet[1]), -10),
  scenery=[
    level.ground('Rock', at(rockX, rockTop, 0), [11, 8, 8]),
    level.ground('LavaBed', at(3, surface - 2.5, 0), [80, 4, 40]),
    robot,
    level.prop('Cave', cave),
    level.glowing('Seams', seams),
    stage.backdrop('Lava', m.plane([90, 100]), stage.glowing(p.white) { texture: 'puppet07/lava', tiling: [3.6, 4] }, at(3, surface, 0))
    + level.looping(16, { '.': { position: anim.wave([1.4, 0, 0.8]) } }),
    level.glow(at(3, surface + 2, 2), [60, 12], '#ff905080'),
    rising(p.honey.light, { sprite: 'kit/fxGlow', rate: 8, box: [6, 0, 2], lifetime: [1.5, 3], speed: [0.2, 0.6], gravity: [0, 0.1, 0], width: [0.08, 0.16] }) { name: 'Embers', position: at(3, surface, 0), scale: 7 },
    level.sound('Rumble', 'puppet10/rumble', 0.8),
    level.pool('Splash', 6, splash),
  ],
  tools=[level.tool {
    name: 'GroundYanJiang_break_0',
    position: at(3, surface - 1, 0),
    BoxCollider: { size: [80, 3, 40], isTrigger: true },
  }],
  paint='#67637c',
  light=level.light(fields={ color: '#ffe6cc', ground: '#ff9a70' }),
)
