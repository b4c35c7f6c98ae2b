// A workshop with a great fan set in its floor, blowing a column of air straight up: paper and ribbons fly over it.
// The puppet stands beside the pit.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';

local standHeight = -15.99352;
local floor = level.groundUnder(standHeight);
local fanX = 3.5, pit = 5.2, blades = floor - 1.1, column = 20;
local concrete = '#c8c4d4', darkConcrete = '#8a86a0', steel = props.steel;

local workshop = m.group([
  // The floor around the pit, with hazard stripes round its edge
  [props.block(b[0], b[1], props.shaded(darkConcrete, concrete)) for b in [
    [[38.3, 1, 80], [fanX - pit - 19.15, floor - 0.5, 0]],
    [[40, 1, 80], [fanX + pit + 20, floor - 0.5, 0]],
    [[2 * pit, 1, 35], [fanX, floor - 0.5, -pit - 17.5]],
    [[2 * pit, 1, 35], [fanX, floor - 0.5, pit + 17.5]],
  ]],
  [props.patch([60, 0.08], [0, floor + 0.01, -8 + i * 4], '#b4b0c4') for i in std.range(0, 5)],
  m.torus(pit + 0.5, 0.5) { sides: 32, position: [fanX, floor + 0.1, 0], scale: [1, 0.6, 1], color: p.honey.mid },
  [props.block([1, 0.12, 0.5], [fanX + (pit + 0.5) * std.cos(a * 0.3927), floor + 0.42, (pit + 0.5) * std.sin(a * 0.3927)], p.ink) { rotation: [0, -a * 22.5, 0] } for a in std.range(0, 15)],
  // The pit's wall and the motor under the blades
  m.lathe([[pit, 0], [pit, -3], [0, -3]]) { sides: 28, position: [fanX, floor - 0.05, 0], color: props.shaded('#2a2840', '#5a5878') },
  props.post(1.4, 1.6, [fanX, floor - 3.1, 0], props.slate, 14),
  // The back wall, its windows and a shelf of boxes
  props.panel([90, 40], [0, floor + 20, 14], props.shaded('#7a6e98', '#a89cc4')),
  [props.block([7, 9, 0.4], [x, floor + 17, 13.8], props.shaded('#8ab8e8', '#d8ecff'), 0.2) for x in [-16, -4, 8, 20]],
  [props.block([7.6, 0.5, 0.8], [x, floor + 12.3, 13.6], steel, 0.1) for x in [-16, -4, 8, 20]],
  props.block([12, 0.4, 3], [-13, floor + 6, 12.4], p.wood.mid, 0.1),
  [props.block([2.4, 2.2, 2.2], [-17 + i * 2.8, floor + 7.3, 12.4], [p.wood.light, p.coral.mid, p.sky.mid][i % 3], 0.2) for i in std.range(0, 3)],
  [props.block([0.4, 6, 0.4], [x, floor + 3, 12.4], steel, 0.1) for x in [-18.6, -7.4]],
  // A warning sign with a fan on it
  props.block([5, 5, 0.3], [12.5, floor + 8, 13.6], p.honey.mid, 0.3),
  props.disc(1.6, 0.1, [12.5, floor + 8, 13.4], p.ink, 20),
  [props.block([1.3, 0.5, 0.1], [12.5, floor + 8, 13.3], p.honey.mid, 0.2) { rotation: [0, 0, a * 120] } for a in [0, 1, 2]],
  // Ducts and lamps under the roof
  [props.rod([[-40, floor + y, 12], [40, floor + y, 12]], r, steel) for yr in [[27, 1.2], [30.5, 0.7]] for y in [yr[0]] for r in [yr[1]]],
  [props.block([0.5, 1.2, 0.5], [x, floor + 27, 12.6], props.slate, 0.1) for x in [-20, -8, 4, 16]],
  [props.placed([props.rod([[0, 0, 0], [0, 5, 0]], 0.06, props.slate), m.cone(1.4, 1) { sides: 12, rotation: [180, 0, 0], position: [0, -0.2, 0], color: p.sky.dark }], [x, floor + 22, 4]) for x in [-10, 14]],
  // Things on the floor in front: a toolbox, a cone and a coiled hose
  props.placed([props.block([3.2, 1.6, 1.6], [0, 0.8, 0], p.coral.mid, 0.2), props.block([3.4, 0.3, 1.7], [0, 1.1, 0], p.coral.dark, 0.1), props.rod([[-1, 1.6, 0], [-0.8, 2.3, 0], [0.8, 2.3, 0], [1, 1.6, 0]], 0.12, p.ink, 2)], [-8.5, floor, -8]),
  props.trafficCone([12, floor, -7]),
  props.placed([m.torus(1.2 - i * 0.25, 0.18) { sides: 14, position: [0, 0.18 + i * 0.3, 0], scale: [1, 0.5, 1], color: p.mint.dark } for i in [0, 1, 2]], [-1, floor, -10]),
  props.ball([2.4, 0.02, 1.4], [7, floor + 0.02, -9], '#7a7690', 12),
]);

local bladeMesh(color) = m.group([
  props.plate([[0.6, -0.6], [4.6, -1.1], [4.9, 0], [4.6, 1], [0.6, 0.5]], 0.22, [0, 0, 0], color, 0.05) { rotation: [90, 0, 0] },
]);
local blade(i) = {
  name: 'Blade%d' % i,
  rotation: [0, i * 90, 8],
  BoxCollider: { center: [2.7, 0, 0], size: [4.4, 0.3, 1.8], friction: 0.6 },
  children: [level.prop('Steel', bladeMesh(props.shaded('#8a94b4', '#d4dcf0')))],
};
// A blade that has come apart, in two pieces that fly.
local pieces(i) = {
  name: 'Pieces%d' % i,
  active: false,
  rotation: [0, i * 90, 8],
  children: [
    {
      name: 'Piece%d' % j,
      position: [1.4 + j * 2.2, 0, 0],
      Body: { mass: 1, freezePosition: 'z' },
      BoxCollider: { size: [2, 0.3, 1.6], collidesWith: ['Default', 'NoRays'] },
      children: [level.prop('Steel', props.plate([[-1, -0.8], [1, -0.9], [0.9, 0.9], [-0.9, 0.6]], 0.22, [0, 0, 0], props.shaded('#6a7494', '#c4ccf0'), 0.05) { rotation: [90, 0, 0] })],
    }
    for j in [0, 1]
  ],
};

local wind = {
  name: 'Wind',
  position: [fanX, floor, 0],
  children: [
    effects.inWorld.puff('#ffffff', { loop: true, duration: 1, burst: 0, rate: 26, radius: 0, box: [1.3, 0, 0.6], spread: 4, direction: [0, 1, 0], speed: [3, 4], drag: 0, gravity: [0, 0, 0], lifetime: [0.8, 1.2], width: [0.04, 0.08], stretch: 0.12, alphaOverLife: [[0, 0], [0.2, 0.5], [1, 0]] }) { scale: 6 },
    effects.inWorld.confetti([p.white, p.cream.light, p.sky.light, p.coral.light], { loop: true, duration: 1, burst: 0, rate: 7, spread: 12, direction: [0, 1, 0], speed: [2, 3.4], drag: 0.8, gravity: [0, 0.1, 0], lifetime: [2.5, 3.5], width: [0.1, 0.16], box: [1.2, 0, 0.5] }) { scale: 6 },
  ],
};

local smoke = {
  name: 'Smoke',
  active: false,
  position: [fanX, blades, 0],
  children: [
    effects.inWorld.puff('#6a6478', { loop: true, duration: 1, burst: 6, rate: 16, speed: [0.5, 1.2], gravity: [0, 0.6, 0], lifetime: [1.2, 2], width: [0.5, 0.9], drag: 0.6, box: [0.6, 0, 0.4] }) { scale: 7 },
    effects.inWorld.sparkle('#bfe8ff', { loop: true, duration: 0.5, burst: 5, rate: 14, speed: [0.8, 2], width: [0.04, 0.09], lifetime: [0.2, 0.4] }) { scale: 7 },
  ],
};

local blast = level.effect('Blast', [
  effects.inWorld.puff('#ffb050', { burst: 18, speed: [1, 3], width: [0.5, 0.9], lifetime: [0.5, 0.9], sprite: 'kit/fxGlow', blend: 'Add' }),
  effects.inWorld.puff('#5a5468', { burst: 14, speed: [0.6, 2], width: [0.6, 1], lifetime: [1, 1.8], gravity: [0, 0.5, 0] }),
  effects.inWorld.sparkle('#ffd27a', { burst: 30, speed: [2, 5] }),
], scale=1.4) { position: [fanX, blades + 1, 0] };

local ribbon(x, z, color, phase) = {
  name: 'Ribbon',
  position: [x, floor + 0.4, z],
  children: [level.prop('Strip', m.group([props.block([0.3, 5, 0.05], [0, 2.5, 0], color)]))],
} + level.looping(0.4, { Strip: { rotation: [[0, [0, 0, -6 + phase]], [0.2, [0, 0, 6 - phase]], [0.4, [0, 0, -6 + phase]]] } });

level.root(
  28,
  {
    standHeight: standHeight,
    level_28_fengShanYeZiZong: '#fengShanYeZiZong',
    level_28_feng_tx: '#Wind',
    level_28_tx_yan: '#Smoke',
    level_28_tx_baoZha: '#Blast',
    level_28_fengShang_centerNode: '#Hub',
    level_28_audioSource_fengShan: '#Hum',
    level_28_elce_audio: '#Buzz',
    level_28_baoZha_audioClip: 'puppet28/blast',
    level_28_fengShang_yezis_sui: ['#Pieces%d' % i for i in std.range(0, 3)],
    level_28_fengShang_yezis_origin: ['#Blade%d' % i for i in std.range(0, 3)],
    level_28_liftNewtons: 2100,
  },
  level.camera([0, floor + 29, -54], [0, floor + 11, 0], { top: '#6a5e88', horizon: '#a89cc4', bottom: '#a89cc4', horizonHeight: 0.5 }),
  level.walls(12.4, floor + 40),
  level.puppet([-6.5, floor, 0], 15),
  scenery=[
    level.ground('Ground_1', [-25 + fanX - pit, floor, 0], [50, 2, 30]),
    level.ground('Ground_2', [25 + fanX + pit, floor, 0], [50, 2, 30]),
    level.ground('PitFloor', [fanX, floor - 3, 0], [2 * pit, 2, 30]),
    level.prop('Workshop', workshop),
    {
      name: 'Fan',
      children: [
        {
          name: 'fengShanYeZiZong',
          position: [fanX, blades, 0],
          Body: { type: 'Kinematic' },
          children: [blade(i) for i in std.range(0, 3)] + [pieces(i) for i in std.range(0, 3)] + [
            level.prop('Hub', m.group([props.post(1.1, 0.7, [0, -0.3, 0], props.slate, 16), m.dome(1) { sides: 16, position: [0, 0.4, 0], color: p.honey.mid }])),
          ],
        },
        {
          name: 'duZhuTriger',
          tag: 'puppet_level_28_duZhuTriger',
          position: [fanX, blades, 0],
          BoxCollider: { size: [2 * pit - 0.6, 1.6, 8], isTrigger: true },
          Puppet_Level_28_air: { isBlades: true },
        },
        {
          name: 'shouFuLiTriger',
          position: [fanX, floor + column / 2, 0],
          BoxCollider: { size: [2 * pit - 0.6, column, 8], isTrigger: true },
          Puppet_Level_28_air: {},
        },
      ],
    },
    wind,
    smoke,
    blast,
    ribbon(fanX - pit - 0.6, -1.5, p.coral.mid, 0),
    ribbon(fanX + pit + 0.6, -1.5, p.sky.mid, 3),
    level.glow([fanX, floor + 8, -1], [12, 22], '#ffffff30') { name: 'Column' },
    level.sound('Hum', 'puppet28/hum', 0.7),
    level.sound('Buzz', 'puppet28/buzz', 0.6),
  ],
  tools=[],
  paint='#4a4658',
  light=level.light(fields={ color: '#fff4e8' }),
)
