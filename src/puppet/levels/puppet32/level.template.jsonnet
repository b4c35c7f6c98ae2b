// A floodlit stadium at a penalty: the puppet keeps goal, and the ball waits on the spot.
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 6.406486;
local pitch = level.groundUnder(standHeight);
local goalZ = 4, goalHalf = 10, goalHeight = 11.5, ballRadius = 1;
local spot = [0.1, pitch + ballRadius + 0.5, -30];
local grass = '#4aa35a', grassDark = '#3e9050', line = '#f4f4ec';

// A ball of white and dark patches
local ball = m.group([
  props.ball(ballRadius, [0, 0, 0], p.white, 14),
  [props.ball(ballRadius * 0.36, [ballRadius * 0.86 * x[0], ballRadius * 0.86 * x[1], ballRadius * 0.86 * x[2]], '#2a2a34', 6) for x in [[0, 0, -1], [0.87, 0.3, -0.4], [-0.87, 0.3, -0.4], [0, 1, 0], [0.5, -0.7, -0.5], [-0.5, -0.7, -0.5], [0, 0, 1], [0.87, -0.3, 0.4], [-0.87, -0.3, 0.4]]],
]);

local goal = m.group([
  [props.post(0.35, goalHeight, [side * goalHalf, pitch, goalZ], p.white, 10) for side in [-1, 1]],
  props.block([2 * goalHalf + 0.7, 0.7, 0.7], [0, pitch + goalHeight, goalZ], p.white, 0.3),
  // The net: strings across and up, and its back on the stand of the goal
  [props.rod([[-goalHalf, pitch + h, goalZ + 3], [goalHalf, pitch + h, goalZ + 3]], 0.05, '#e8e8f0') for h in std.range(1, 11)],
  [props.rod([[x, pitch, goalZ + 3], [x, pitch + goalHeight, goalZ + 0.4]], 0.05, '#e8e8f0') for x in std.range(-10, 10)],
  [props.rod([[side * goalHalf, pitch + goalHeight, goalZ], [side * goalHalf, pitch, goalZ + 3]], 0.12, p.white) for side in [-1, 1]],
]);

local stadium = m.group([
  props.block([200, 2, 160], [0, pitch - 1, 10], grass),
  [props.patch([200, 6], [0, pitch + 0.01, -60 + i * 12], grassDark) for i in std.range(0, 7)],
  // The box, the goal line, the spot and the arc
  props.patch([2 * goalHalf + 16, 0.4], [0, pitch + 0.02, goalZ], line),
  props.patch([0.4, 18], [-(goalHalf + 8), pitch + 0.02, goalZ - 9], line),
  props.patch([0.4, 18], [goalHalf + 8, pitch + 0.02, goalZ - 9], line),
  props.patch([2 * goalHalf + 16, 0.4], [0, pitch + 0.02, goalZ - 18], line),
  props.patch([0.4, 7], [-(goalHalf + 1), pitch + 0.02, goalZ - 3.5], line),
  props.patch([0.4, 7], [goalHalf + 1, pitch + 0.02, goalZ - 3.5], line),
  props.patch([2 * goalHalf + 2, 0.4], [0, pitch + 0.02, goalZ - 7], line),
  props.disc(0.5, 0.04, [spot[0], pitch + 0.03, spot[2]], line, 14) { rotation: [0, 0, 0] },
  // Advertising boards and the stands full of people
  props.block([90, 2.2, 0.4], [0, pitch + 1.1, goalZ + 12], props.shaded('#2a5ab0', '#3a7ae0'), 0.1),
  [props.block([6, 1.4, 0.1], [-36 + i * 9, pitch + 1.1, goalZ + 11.75], [p.honey.light, p.white, p.coral.light][i % 3], 0.05) for i in std.range(0, 8)],
  [props.block([110, 3, 4], [0, pitch + 2 + i * 3, goalZ + 16 + i * 4], if i % 2 == 0 then '#4a4a68' else '#5a5a7a', 0.1) for i in std.range(0, 6)],
  [props.ball(0.55, [-44 + (i * 7.3) % 88, pitch + 4.2 + std.floor(i / 12) * 3, goalZ + 15.5 + std.floor(i / 12) * 4], [p.coral.mid, p.honey.mid, p.sky.mid, p.white, p.mint.mid][i % 5], 5) for i in std.range(0, 71)],
  // Floodlights
  [props.placed([
    props.post(0.5, 34, [0, 0, 0], props.slate, 8),
    props.block([6, 3, 0.6], [0, 35, 0], '#3a3a50', 0.2),
  ], [side * 17, pitch, goalZ + 30]) for side in [-1, 1]],
]);

local lamps = m.group([props.grid(props.disc(0.55, 0.2, [side * 17 - 2.2, pitch + 34, goalZ + 29.6], '#fff8d8', 10), 4, 2, [1.45, 1.3]) for side in [-1, 1]]);

level.root(
  32,
  {
    standHeight: standHeight,
    level_32_hand: '#TipUI/Hand',
    level_32_tipUI: '#TipUI',
    level_32_zuQiu: '#zuQiu_break_1200',
    level_32_tx_beHit: '#Hit',
    level_32_shoot_ball: 'puppet32/kick',
  },
  level.camera([0, 8, -58], [0, 6, 0], { top: '#1a2050', horizon: '#4a5a9a', bottom: '#6a7ab0', horizonHeight: 0.5 } + stage.haze(90, 300)),
  level.walls(12.4, pitch + 30, halfDepth=null),
  level.puppet([0, pitch, goalZ - 1.5], 0),
  scenery=[
    level.ground('Ground_1', [0, pitch, 0], [200, 2, 160]),
    level.distant('Stadium', stadium),
    stage.solid('Goal', goal, stage.plastic(p.white)),
    level.glowing('Lamps', lamps),
    [level.glow([side * 17, pitch + 35, goalZ + 29], [26, 20], '#fff4c060') for side in [-1, 1]],
    // The ball is back on the spot as soon as it goes out of the picture or into the net.
    { name: 'leftWall', position: [-15, pitch, -10], BoxCollider: { size: [4, 60, 80], isTrigger: true } },
    { name: 'rightWall', position: [15, pitch, -10], BoxCollider: { size: [4, 60, 80], isTrigger: true } },
    { name: 'bgWall', position: [0, pitch, goalZ + 5], BoxCollider: { size: [60, 60, 3], isTrigger: true } },
    level.effect('Hit', [
      effects.inWorld.sparkle(p.honey.light, { burst: 12 }),
      effects.inWorld.puff(p.cream.light, { burst: 5 }),
      effects.inWorld.confetti(fields={ burst: 16, spread: 160 }),
    ], 'puppet32/thump', 1),
    level.sound('Crowd', 'puppet32/crowd', 0.5) { AudioPlayer+: { playOnEnable: true } },
    kit.canvas('TipCanvas', [
      kit.group('TipUI', [
        kit.image('Hand', 'shell/hand', [90, -820]),
        kit.hint('Advice', '从足球向上一划，把它踢向守门的木偶', 'Swipe up from the ball to kick it at the keeper', 800, [0, 600]),
      ]),
    ]),
  ],
  tools=[stage.solid('zuQiu_break_1200', ball, stage.plastic(p.white)) + level.tool {
    position: spot,
    Body: { mass: 1, drag: 0.05, angularDrag: 0.3, continuous: true },
    SphereCollider: { radius: ballRadius, friction: 0.5, bounciness: 0.5 },
    Puppet_Level_32_ball: {},
    children: [
      { name: 'tx', active: false, WorldTrail: effects.streak(1.2, 0.3) { color: '#fff8e0' } },
      level.glow([0, 0, -1.2], [3.6, 3.6], '#fff0b0a0') { name: 'Ready' } + level.looping(1.2, { '.': { scale: [[0, 1], [0.6, 1.2], [1.2, 1]] } }),
    ],
  }],
  paint='#3a7ae0',
  light=level.light(0, { color: '#f0f4ff' }),
)
