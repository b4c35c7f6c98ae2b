// Roofs above the clouds, and a helicopter that hovers between two of them.
local anim = import 'anim.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local highStand = 17.50648, lowStand = -7.677952;
local roof = level.groundUnder(highStand), pad = level.groundUnder(lowStand);
local rotorRadius = 7;

local window(position) = props.placed([
  props.block([2.9, 3.9, 0.3], [0, 0, 0], p.cream.light),
  props.grid(props.panel([1.1, 1.6], [-0.62, -0.86, -0.2], props.shaded(p.sky.light, p.sky.dark)), 2, 2, [1.24, 1.72]),
  props.block([3.5, 0.4, 1], [0, -2.1, -0.3], p.cream.mid),
], position);

local tower = m.group([
  props.block([15, 60, 14], [11.5, roof - 31, 2.5], p.coral.mid, 0.4),
  props.block([16.2, 1.2, 15.2], [11.5, roof - 0.6, 2.5], p.cream.mid, 0.35),
  props.row(props.block([15.4, 0.5, 14.4], [11.5, roof - 7.4, 2.5], p.coral.light), 3, [0, -6.2, 0]),
  props.grid(window([7, roof - 4.2, -4.5]), 2, 3, [4.4, -6.2]),
  props.block([4.4, 5.6, 0.8], [9.2, pad + 2.8, -4.7], p.cream.light, 0.2),
  props.block([3.4, 5.1, 0.9], [9.2, pad + 2.55, -4.75], p.sky.dark, 0.2),
  props.ball(0.25, [10.3, pad + 2.5, -5.3], p.honey.mid, 6),
  props.placed(props.grid(window([0, 0, 0]), 3, 3, [-4.2, -6.2]), [4, roof - 4.2, -1.8], turn=90),
  [props.flowerPot([at[0], roof - 6.1 - 6.2 * at[1], -5.1], at[2], 0.55) for at in [[6.3, 0, p.honey.mid], [11.8, 1, p.white], [7.5, 2, p.lilac.mid]]],
  props.placed([
    props.post(0.2, 3, [1.5, 0, 0], props.slate, 5) { repeat: { count: 4, rotation: [0, 90, 0] } },
    props.post(2.2, 4.2, [0, 3, 0], p.wood.mid, 14),
    props.row(props.post(2.28, 0.25, [0, 3.7, 0], p.wood.dark, 14), 2, [0, 2.4, 0]),
    m.cone(2.7, 1.8) { sides: 14, position: [0, 8.1, 0], color: p.mint.dark },
  ], [13, roof, 7], turn=30),
  props.flowerPot([11.6, roof, -3.6], p.honey.mid, 0.8),
]);

local helipad = m.group([
  props.block([44, 40, 24], [0, pad - 20.8, 1], p.lilac.mid, 0.4),
  props.block([45, 1, 25], [0, pad - 0.55, 1], p.cream.mid, 0.3),
  props.patch([43, 22.6], [0, pad, 1], '#c9c2e6'),
  props.row(props.ball([0.35, 0.4, 0.35], [-13, pad + 0.1, -9.4], p.honey.mid, 6), 10, [3, 0, 0]),
  props.block([15.6, 2.6, 14.6], [11.5, pad + 1.3, 2.5], p.coral.dark, 0.2),
  props.post(7.4, 0.06, [-4.5, pad, 0], p.honey.mid, 36),
  props.post(6.7, 0.12, [-4.5, pad, 0], p.mint.dark, 36),
  [props.patch(bar[0], [-4.5 + bar[1], pad + 0.16, 0], p.white) for bar in [[[1.1, 7.5], -2.2], [[1.1, 7.5], 2.2], [[4, 1.4], 0]]],
  props.grid(window([-13.2, pad - 4.4, -11]), 7, 2, [4.4, -6]),
  props.row(props.post(0.14, 2.4, [-21, pad, 12.8], p.white, 5), 13, [2, 0, 0]),
  props.block([26, 0.3, 0.3], [-9, pad + 2.4, 12.8], p.white),
]);

local skyscraper(x, z, top, width, hue) = props.placed([
  props.block([width, 110, width], [0, -55, 0], hue.mid),
  props.block([width + 1, 1.2, width + 1], [0, 0, 0], hue.light),
  props.block([width / 2, 4, width / 2], [0, 2, 0], hue.dark),
  props.post(0.2, 5, [0, 4, 0], p.white, 4),
  props.grid(props.panel([width / 6, 2.6], [-width * 0.28, -4, -width / 2 - 0.1], p.cream.light), 3, 11, [width * 0.28, -4.8]),
], [x, top, z]);

local skyline = m.group([
  skyscraper(-19, 44, 3, 12, p.mint),
  skyscraper(-5, 62, -5, 12, p.honey),
  skyscraper(7, 80, 7, 13, p.sky),
  skyscraper(-18, 105, 15, 14, p.lilac),
  skyscraper(-35, 90, 6, 13, p.coral),
  skyscraper(-2, 140, 10, 15, p.mint),
  skyscraper(30, 110, 12, 15, p.honey),
]);

local cabin = m.group([
  props.ball([4, 2.8, 2.7], [0, 0, 0], p.honey.mid, 24),
  props.ball([2.7, 2, 2.25], [1.55, 0.5, 0], props.shaded(p.sky.dark, p.sky.light), 20),
  m.tube([[-2.5, 0.4, 0], [-9, 1.3, 0]], [[0, 1.5], [1, 0.4]]) { color: p.honey.mid },
  props.plate([[-8, 1], [-9.4, 0], [-9.9, 0.2], [-9.6, 1.4], [-10.4, 3.6], [-9.4, 3.6]], 0.4, [0, 0, 0], p.coral.dark, 0.12) { round: 0.25 },
  props.disc(1.05, 5.1, [-1.3, 0.2, 0], p.white),
  props.disc(0.75, 5.2, [-1.3, 0.2, 0], p.sky.dark),
  props.ball([1.9, 0.9, 1.3], [-0.4, 2.5, 0], p.coral.dark),
  props.post(0.3, 1.6, [0, 2.8, 0], props.slate),
  props.ball(0.42, [3.75, -0.85, 0], p.cream.light),
  [
    [
      props.rod([[-3, -3.9, z], [2.6, -3.9, z], [3.7, -3.2, z]], 0.24, props.slate) { round: 0.8 },
      [props.rod([[x, -2, z * 0.6], [x, -3.9, z]], 0.18, props.slate) for x in [-1.5, 1.3]],
    ]
    for z in [-2.1, 2.1]
  ],
]);

local blades(length, count) = m.group([
  m.group([
    props.block([length * 0.8, 0.16, length / 7], [length * 0.4, 0, 0], p.cream.light, 0.07),
    props.block([length * 0.2, 0.18, length / 7], [length * 0.9, 0, 0], p.coral.dark, 0.07),
  ]) { repeat: { count: count, rotation: [0, 360 / count, 0] } },
  props.ball([length / 9, length / 14, length / 9], [0, 0.1, 0], p.coral.dark),
]);

local helicopter = {
  name: 'Helicopter',
  position: [-4.3, -5.2, 0],
  children: [
    stage.solid('Cabin', cabin, rotation=[0, 48, 0]) {
      CapsuleCollider: { axis: 'x', radius: 2.7, height: 8 },
      children: [{
        name: 'Tail',
        position: [-9.4, 1.6, -0.5],
        rotation: [-90, 0, 0],
        children: [level.prop('Blades', blades(1.7, 3))],
      } + level.looping(0.3, { Blades: { rotation: anim.spin(0.3, [0, 360, 0]) } })],
    },
    level.prop('feiJiJiang_break_0', blades(rotorRadius, 4), [0, 4.4, 0]) + level.tool {
      MeshCollider: { mesh: m.cylinder(rotorRadius - 0.3, 0.5) { sides: 16 }, convex: true, friction: 0.1 },
      children: [stage.backdrop('Blur', m.lathe([[rotorRadius, 0], [1, 0.05]]) { sides: 32 }, stage.glowing('#ffffff50'))],
    },
    level.sound('Rotor', 'puppet01/rotor', 0.7),
    level.sound('Turbine', 'puppet01/turbine', 0.5),
  ],
};

level.root(
  1,
  {
    standHeights: { Ground_1: highStand, Ground_2: lowStand },
    helicopter: '#Helicopter',
    helicopter_feiJiJiang: '#feiJiJiang_break_0',
    heLiCopterAudioSources: ['#Rotor', '#Turbine'],
  },
  level.camera([0, 17, -61], [0, 4.5, 0], { top: '#5fb0ee', horizon: p.sky.light, bottom: '#fff0e4', horizonHeight: 0.5 } + stage.haze(62, 200)),
  level.walls(13.2, 32),
  level.puppet([7.2, roof, -0.5], 10),
  scenery=[
    level.ground('Ground_1', [11.5, roof, 2.5], [15.6, 40, 15]),
    level.ground('Ground_2', [0, pad, 1], [45, 6, 25]),
    level.backdrop('Tower', tower),
    level.backdrop('Helipad', helipad),
    level.distant('Skyline', skyline),
    level.glowing('Clouds', m.group([
      props.cloud(at[0], at[1], props.shaded('#dcebfb', p.white))
      for at in [[[-14, 27, 60], 1.3], [[20, 39, 90], 1.6], [[-26, 52, 120], 1.8], [[-14, -20, 30], 1.5], [[0, -23, 36], 1.6]]
    ])) + level.looping(40, { '.': { position: anim.wave([4, 0, 0]) } }),
  ],
  tools=[helicopter],
  paint=p.lilac.dark,
)
