// A cart runs down a mountain road towards -x, over a ramp and into the cliff beyond the gorge.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local moves = import 'figureClips.libsonnet';

local radians = 0.01745329;
local roadWidth = 13, stride = 4, wheelRadius = 1.7;

// The road's slope in degrees, positive downhill, for each stride of it.
local slopes = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 7, 11, 15, 18, 15, 10, 5, 0, -4, -6, -4, 0, 4, 8, 12, 16, 20, 24, 27] + [30 for _ in std.range(1, 11)]
               + [26, 21, 16, 11, 6, 1, -4, -9, -14, -18, -20, -20];
local line = std.foldl(function(points, slope)
  local last = points[std.length(points) - 1];
  points + [[last[0] - stride * std.cos(slope * radians), last[1] - stride * std.sin(slope * radians)]], slopes, [[22, 0]]);
local count = std.length(line), lip = line[count - 1];
local gorge = lip[1] - 15, cliffX = lip[0] - 48, bottom = gorge - 60;

// The band between two depths below some of the road's points.
local band(points, from, to) = [[at[0], at[1] - from] for at in points] + [[at[0], if to == null then bottom else at[1] - to] for at in std.reverse(points)];
local stretch(name, first, last) = { name: name, MeshCollider: { mesh: m.extrusion(band(line[first:last + 1], 0, 8), roadWidth * 2), friction: 0.6 } };
local behind(i, z) = [line[i][0], line[i][1] - 0.4, z];

local hillside = m.group([
  props.plate(band(line, 0, 0.6), roadWidth, [0, 0, 0], '#f2d7a4'),
  props.plate(band(line, 0.3, 2.4), 30, [0, 0, 5], p.leaf.mid),
  [props.plate(band(line, layer[0], layer[1]), 29, [0, 0, 5], layer[2]) for layer in [[2.4, 7, '#d9a066'], [7, 8.4, '#eac08a'], [8.4, 15, '#c48a58'], [15, 16, '#d9a066'], [16, null, '#a8744c']]],
  [props.rock([1.5 + i % 3 * 0.5, 1.1, 0.8], [line[i][0], line[i][1] - 5 - i * 7 % 15, -9.5], p.cream.dark, i) for i in std.range(0, count - 2)],
  [props.pine(behind(i, 12 + i * 5 % 6), 1 + i % 4 * 0.14) for i in std.range(0, count - 5) if i % 3 == 0],
  [props.post(0.3, 3.2, behind(i, 7.2), p.cream.light, 5) for i in std.range(0, count - 1)],
  props.rod([[at[0], at[1] + 2.2, 7] for at in line], 0.24, p.coral.mid),
  [props.ball(0.42, behind(i, -8.4), [p.white, p.honey.mid, p.coral.mid][i % 3], 6) { position: [line[i][0] + i % 3, line[i][1], -8 - i % 2] } for i in std.range(0, count - 2)],
  // The start, and the ramp's end
  props.placed([props.post(0.3, 15, [0, 0, 0], p.cream.light), [props.block([1.2, 1.2, 0.1], [0.9 + x * 1.2, 14.2 - y * 1.2, 0], if (x + y) % 2 == 0 then p.ink else p.white) for x in [0, 1, 2, 3] for y in [0, 1, 2]]], [-11, 0, 7.6]),
  props.trafficCone([lip[0] + 1.5, lip[1] - 0.5, -7.6]),
  props.trafficCone([lip[0] + 1.5, lip[1] - 0.5, 6]),
]);

local cliff = m.group([
  props.patch([210, 150], [cliffX + 20, gorge, 0], p.leaf.mid),
  // A stream runs through the gorge.
  [props.placed(m.tube([[4 * std.sin(i), 0, i * 14] for i in std.range(-4, 5)], bed[0], 3) { sides: 6, scale: [1, bed[1], 1], color: bed[2] }, [cliffX + 26, gorge, 0]) for bed in [[7, 0.02, p.wood.light], [5.4, 0.05, p.sky.mid]]],
  [props.rock([1.8, 1.2, 1.5], [cliffX + 4 + i * 7 % 15, gorge + 0.3, -9 - i * 4], '#cfc8e6', i) for i in std.range(0, 5)],
  [props.ball(0.45, [cliffX - 4 + i * 11 % 23, gorge + 0.3, -8 - i * 7 % 26], [p.white, p.honey.mid, p.coral.mid][i % 3], 5) for i in std.range(0, 17)],
  // Boulders, piled up, with grass on their ledges
  [
    local at = [cliffX - 6.5 - column * 10 - row * 7 % 3, gorge + 3 + row * 8.5 + column * 3, z];
    [
      props.rock([8, 6.6, 8], at, ['#c6bce4', '#dad2f0', '#b4a8d8'][(row + column) % 3], row * 5 + column),
      if z < 0 && (row + column) % 2 == 0 then props.rock([3.6, 1.3, 2.6], [at[0] + 1, at[1] + 3.8, z - 5.6], p.leaf.mid, row),
    ]
    for row in std.range(0, 6)
    for column in [0, 1]
    for z in [-3, 9]
    if column == 0 || z < 0
  ],
  props.block([30, 60, 14], [cliffX - 21, gorge + 28, 4], '#988dbb'),
  // Somebody has painted a target on it.
  [m.cylinder(ring[0], ring[1]) { rotation: [0, 30, 90], position: [cliffX + 0.8, lip[1] + 8, 1], color: ring[2] } for ring in [[8, 1, p.coral.dark], [5.6, 1.2, p.white], [3, 1.4, p.coral.dark]]],
  [props.pine([cliffX + at[0], gorge, at[1]], at[2]) for at in [[9, 16, 1.1], [20, 20, 1.3], [33, 14, 1]]],
]);

local peak(x, z, height, color) = props.placed([
  m.cone(height * 0.85, height) { sides: 7, faceted: true, position: [0, height / 2, 0], color: color },
  m.cone(height * 0.85 * 0.27, height * 0.26) { sides: 7, faceted: true, position: [0, height * 0.875, 0], color: p.white },
], [x, -125, z], turn=x);
local range = m.group([
  [peak(50 - i * 62, 190 + i % 2 * 40, 135 + i * 37 % 30 - i * 6, '#8f9fdc') for i in std.range(0, 6)],
  [props.ball([52, 50, 24], [30 - i * 58, -68 - i * 9 + i % 2 * 8, 95], props.shaded(p.mint.dark, p.mint.mid), 14) for i in std.range(0, 5)],
]);

// The cart faces +z.
local cartBody = m.group([
  m.box([5.6, 2.6, 11.5], 1.1) { position: [0, 0.6, 0], color: p.coral.mid },
  props.block([4.4, 0.4, 4.8], [0, 1.78, -1.4], p.ink, 0.19),
  props.block([4.4, 3.6, 1], [0, 2.8, -3.9], p.cream.light, 0.45),
  props.block([1.4, 0.2, 4], [0, 1.87, 3.1], p.cream.light),
  m.cylinder(0.95, 5.7) { sides: 16, rotation: [0, 0, 90], position: [0, 0.65, 0], color: p.white },
  props.placed(props.plate(m.star(0.75, 0.34), 5.8, [0, 0, 0], p.sky.dark), [0, 0.65, 0], turn=90),
  props.rod([[0, 1.6, 2.2], [0, 3.2, 1]], 0.16, props.slate),
  m.torus(1.1, 0.2) { sides: 14, position: [0, 3.25, 0.95], rotation: [-55, 0, 0], color: p.ink },
  m.group([props.ball(0.6, [1.7, 1, 5.5], p.honey.light), props.block([0.3, 2, 0.8], [1.8, 2.6, -5.1], props.slate)]) { mirror: true },
  props.block([6.6, 0.35, 2], [0, 3.7, -5.4], p.honey.mid, 0.15),
  props.rod([[-3.2, 0.2, 0], [3.2, 0.2, 0]], 0.2, props.slate),
]);

local wheel(name, x, z) = {
  name: name,
  position: [x, -0.3, z],
  Wheel: { radius: wheelRadius, suspensionDistance: 0.9, spring: 16000, damper: 2200, grip: 1.2, motorTorque: 2200 },
  children: [
    stage.solid('Tyre', props.wheel(wheelRadius, 1.3), stage.rubber(), rotation=[0, 90, 0]) {
      Puppet_Level_5_RotateWheel: { wheelCollider: '..', tx: if z < 0 then '../Dust', minRotation: 5 },
    },
    if z < 0 then level.effect('Dust', [effects.inWorld.puff(p.cream.mid, { loop: true, duration: 1, burst: 0, rate: 26, speed: [0.1, 0.6] })], scale=0.8) { position: [0, -2, -1] },
  ],
};

local seated = { thighs: [-86, 0, 4], shins: [14, 0, 0], arms: [-62, 0, -4], forearms: [-22, 0, 0] };
local rider = level.mannequin(function(bone) { Body+: { type: 'Kinematic' }, Puppet_Level_5_PlayerMode_Part: { puppet_Level_5_PlayMode: '^' } }) {
  position: [0, -1.1, -2.2],
  Puppet_Level_5_PlayMode: { carRi: '..', enterGame_Puppet: '^', gameScene: '#GameScene' },
  Animator: { startState: 'ride', clips: {
    ride: moves.tracks(seated { face: 'laugh', head: anim.wave([3, 6, 0], [-4, -38, 0]), chest: anim.wave([2, 0, 0], cycles=3) }) { length: 1.4, loop: true },
  } },
};

local cart = {
  name: 'Cart',
  position: [0, 2.6, 0],
  rotation: [0, -90, 0],
  Body: { mass: 1000, angularDrag: 2.5, freezePosition: 'z', freezeRotation: 'xy', massCenter: [0, -0.8, 0], canSleep: false },
  BoxCollider: { center: [0, 0.6, 0], size: [5.6, 2.4, 11.5], bounciness: 0.25, collidesWith: ['Default'] },
  layer: 'puppet',
  Puppet_Level_5_Car_Sum: {
    puppet_Level_5_PlayMode: 'Puppet',
    carAudioSourece_1: 'Engine',
    carAudioSourece_2: 'Rattle',
    puppet_Level_5_RotateWheel: 'RearLeft/Tyre',
    crashClip: 'puppet05/crash',
  },
  children: [
    stage.solid('Shell', cartBody),
    wheel('FrontLeft', -3.2, 3.7),
    wheel('FrontRight', 3.2, 3.7),
    wheel('RearLeft', -3.2, -3.5),
    wheel('RearRight', 3.2, -3.5),
    rider,
    level.sound('Engine', 'puppet05/engine'),
    level.sound('Rattle', 'puppet05/rattle'),
    level.effect('Wind', [effects.inWorld.splash('#ffffffc0', {
      sprite: 'puppet/gust',
      loop: true,
      'local': true,
      duration: 1,
      burst: 0,
      rate: 45,
      box: [1.5, 2.2, 1],
      direction: [0, 0, -1],
      spread: 0,
      gravity: [0, 0, 0],
      speed: [8, 11],
      stretch: 0.09,
      lifetime: 0.45,
    })]) { position: [0, 5, 17] },
  ],
};

level.root(
  5,
  { standHeight: 6.753345, level5_carRb: '#Cart', level_5_fengTx: '#Wind' },
  level.camera([3, 22, -66], [-5, 10, 0], { top: '#62b2ee', horizon: p.sky.light, bottom: p.cream.light } + stage.haze(90, 420), 46) {
    Puppet_Level_5_FollowCamera: { car: '#Cart', playerNode: '#Bip001 Pelvis', animator: '#Puppet' },
    Puppet_Levle_5_CameraFollow: { target: '#Cart', offset: [8, 12, -66] },
  },
  null,
  null,
  scenery=[
    stretch('Road_1', 0, 22),
    stretch('Road_2', 22, 41),
    stretch('Road_3', 41, count - 1),
    level.ground('mountain_1', [cliffX + 20, gorge, 0], [120, 10, 80]),
    level.ground('mountain_2', [cliffX - 15, gorge + 90, 0], [32, 90, 80]),
    level.ground('Bank', [lip[0] + 10, lip[1] - 8, 0], [20, 20, 26]),
    { name: 'StartWall', layer: 'Default', position: [26, 20, 0], BoxCollider: { size: [8, 60, 30] } },
    level.backdrop('Hillside', hillside),
    level.backdrop('Cliff', cliff),
    level.distant('Range', range),
    level.glowing('Clouds', m.group([props.cloud([20 - i * 47, 34 - i * 8 + i % 2 * 16, 110], 1.7 + i % 3 * 0.3, props.shaded('#dcebfb', p.white)) for i in std.range(0, 6)])),
  ],
  tools=[cart],
  paint=p.sky.dark,
  light=level.light(fields={ shadowDistance: 95 }),
)
