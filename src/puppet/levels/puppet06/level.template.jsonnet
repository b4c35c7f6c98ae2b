// A bowling alley. The camera looks along -z, where the puppet stands among the pins.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 5.656486;
local floor = level.groundUnder(standHeight), halfLane = 7.6, laneStep = 20;
local ballRadius = 2.3, ballZ = 13, puppetZ = -31, backZ = -41;
local dusk = '#4a4088';

local pin = m.group([
  m.lathe([[0, 0], [0.55, 0], [0.95, 1.2], [1, 2], [0.5, 3.7], [0.42, 4.3], [0.6, 5.2], [0.4, 5.85], [0, 6]], 2) { sides: 12, color: p.white },
  [props.post(0.52 - i * 0.04, 0.22, [0, 3.75 + i * 0.42, 0], p.coral.dark, 12) for i in [0, 1]],
]);
local pinPlaces = [[0, -22]] + [[side * at[0], at[1]] for side in [-1, 1] for at in [[2.2, -25], [4.4, -28], [6, -32], [4.2, -35.5]]];

local lane(x) = props.placed([
  [props.patch([halfLane / 5, 84], [(i - 4.5) * halfLane / 5, floor, backZ + 42], ['#f6d9a8', '#efc98f', '#f3d19b'][i % 3]) for i in std.range(0, 9)],
], [x, 0, 0]);

local arrow(x, z, color) = m.extrusion([[-0.9, 0], [0, 0.7], [0.9, 0], [0, 2.8]], 0.04) { rotation: [-90, 0, 0], position: [x, floor + 0.03, z], color: color };
local hall = m.group([
  props.patch([90, 90], [0, floor - 0.5, 0], dusk),
  [
    props.placed([
      [props.block([1.3, 1.9, 74], [side * (halfLane + 0.65), 0.4, backZ + 37], hue.mid, 0.6) for side in [-1, 1]],
      [props.block([2.4, 13, 12], [side * (halfLane + 1.3), 6.5, backZ + 4], hue.dark, 0.5) for side in [-1, 1]],
      props.block([laneStep, 9, 4], [0, 17, backZ + 8], hue.mid, 0.8),
      props.block([laneStep - 3, 6.2, 4.2], [0, 17, backZ + 8], dusk, 0.8),
      [arrow(i * 2.4, -14 + std.abs(i) * 2, p.coral.dark) for i in std.range(-2, 2)],
      props.row(props.post(0.25, 0.04, [-4.8, floor, 19], p.wood.dark, 8), 5, [2.4, 0, 0]),
    ], [i * laneStep, 0, 0])
    for i in [-1, 0, 1]
    for hue in [[p.mint, p.coral, p.sky][i + 1]]
  ],
  props.block([90, 70, 1], [0, 30, backZ - 0.5], props.shaded('#2f2b58', '#6f5cc0')),
  [props.placed(pin, [side * laneStep + at[0], floor, at[1]]) { detail: 0.6 } for side in [-1, 1] for at in pinPlaces if at[0] * side < 0],
]);

local neon = m.group([
  [
    props.placed([
      [props.plate(m.star(star[1], star[1] * 0.46), 0.2, [star[0], 17, 0], p.honey.mid) for star in [[-5, 1.6], [0, 2.5], [5, 1.6]]],
      [props.row(props.ball(0.32, [-8.4, y, 0], p.cream.light, 6), 13, [1.4, 0, 0]) for y in [13.2, 20.8]],
    ], [i * laneStep, 0, backZ + 10.2])
    for i in [-1, 0, 1]
  ],
  [props.rod([[x * 4, y + 1.4 * (x % 2 * 2 * std.sign(x) - 1), backZ + 0.4] for x in std.range(-9, 9)], 0.28, color) for pair in [[27, '#ff9ad0'], [31, '#9ff3ff'], [41, p.honey.light]] for y in [pair[0]] for color in [pair[1]]],
]);

local ball = level.tool {
  name: 'ball_break_0',
  layer: 'puppet',
  position: [0, floor + ballRadius + 0.05, ballZ],
  Body: { mass: 24, drag: 0.15, freezePosition: 'y', freezeRotation: 'xyz', continuous: true },
  SphereCollider: { radius: ballRadius, bounciness: 0.4 },
  Puppet_Level6_ShootBall: { enterGame_Puppet: '^', puppetPlayerMode_Sum: '#Puppet', shell: 'Shell' },
  children: [
    stage.solid('Shell', m.group([
      m.sphere(ballRadius) { sides: 32, color: [[0, p.lilac.dark], [0.35, p.sky.dark], [0.5, p.sky.mid], [0.65, p.sky.dark], [1, p.lilac.dark]], along: 'x' },
      [m.group([props.ball([0.36, 0.1, 0.36], [0, ballRadius - 0.06, 0], p.ink)]) { rotation: turn } for turn in [[20, 0, 14], [20, 0, -14], [48, 0, 0]]],
    ])),
    level.sound('Roll', 'puppet06/roll'),
  ],
};

local beckon = {
  name: 'Chevrons',
  children: [
    level.glowing('Chevron' + i, m.extrusion([[-1.9, 0], [0, 1.2], [1.9, 0], [1.9, 0.9], [0, 2.1], [-1.9, 0.9]], 0.04) { rotation: [-90, 0, 0] }, [0, floor + 0.05, 4 - i * 3.2])
    for i in [0, 1, 2]
  ],
} + level.looping(1.2, { ['Chevron' + i]: { color: [[i * 0.2, p.mint.dark], [i * 0.2 + 0.2, p.white], [i * 0.2 + 0.7, p.mint.dark]] } for i in [0, 1, 2] });

level.root(
  6,
  {
    standHeight: standHeight,
    shakesCamera: false,
    Spring: 3400,
    level6_shootBallRb: '#ball_break_0',
    puppet_Level6_ShootBall: '#ball_break_0',
    level_6_ballTouchQiangBi: 'puppet06/clack',
    level_6_ball_audioSource: '#Roll',
    level_6_hit_tx: '#Strike',
    level_6_feng_tx: '#Wind',
    level_6_playerMode: '#Bip001 Pelvis',
  },
  level.camera([0, 17, 36.9], [0, 0, -11], { top: dusk, horizon: dusk, bottom: dusk }, 58) {
    Puppet_Level_6_CameraFollow: { puppet_Level6_ShootBall: '#ball_break_0', target: '#ball_break_0', TX: '#Wind' },
  },
  null,
  level.puppet([0, floor, puppetZ], 180),
  scenery=[
    level.ground('Ground_1', [0, floor, 0], [40, 4, 100]),
    [
      { name: wall[0], layer: 'NoRays', position: wall[1], BoxCollider: { size: wall[2], friction: 0, bounciness: 0.5 } }
      for wall in [['leftAirWall', [halfLane + 5, 30, 0], [10, 70, 100]], ['rightAirWall', [-halfLane - 5, 30, 0], [10, 70, 100]], ['nearAirWall', [0, 30, ballZ + 9], [40, 70, 10]]]
    ],
    stage.backdrop('Lanes', m.group([lane(i * laneStep) for i in [-1, 0, 1]])),
    level.backdrop('Hall', hall),
    level.glowing('Neon', neon),
    beckon,
    level.effect('Strike', [effects.inWorld.sparkle(fields={ burst: 22 }), effects.inWorld.puff(fields={ burst: 6 })], 'puppet06/strike'),
    level.effect('Wind', [effects.inWorld.splash('#ffffffb0', {
      sprite: 'puppet/gust',
      loop: true,
      'local': true,
      duration: 1,
      burst: 0,
      rate: 26,
      box: [1.3, 0.7, 0.3],
      direction: [0, 0, 1],
      spread: 4,
      gravity: [0, 0, 0],
      speed: [4, 6],
      stretch: 0.03,
      width: [0.04, 0.07],
      lifetime: 0.35,
    })]) { position: [0, 2.6, ballZ - 2] },
  ],
  tools=[
    ball,
    [
      stage.solid('baoLing_break_0', pin, position=[at[0], floor, at[1]]) + level.tool {
        Body: { mass: 2, massCenter: [0, 2.2, 0] },
        MeshCollider: { mesh: m.lathe([[0, 0], [0.65, 0], [1, 1.8], [0.55, 5.6], [0, 6]]) { sides: 8 }, bounciness: 0.3 },
      }
      for at in pinPlaces
    ],
    // A ball that misses everything ends its run here.
    level.tool { name: 'pit_break_10000', position: [0, 30, backZ - 5], BoxCollider: { size: [40, 70, 10] } },
  ],
  paint=p.mint.mid,
  light=level.light(180),
)
