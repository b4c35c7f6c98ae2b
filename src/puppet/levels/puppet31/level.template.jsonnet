// A scrapyard at dusk. The puppet stands chained by the head to a gantry, beside a wrecked car that is on fire.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local ragdoll = import 'ragdoll.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = -5.483515;
local yard = level.groundUnder(standHeight), standX = -8.6;
local links = 12, linkLength = 0.75;
local headTop = yard + 8.8;
local car = [7.2, yard, 0];
local paint = props.shaded('#3a5a9a', '#5a80c8'), scorched = '#3a3440', rust = '#a8603a';
local flame = '#ffb347';

// A car facing left, its bonnet crumpled, on its origin
local carBody = m.group([
  props.block([8.6, 1.9, 3.6], [0, 1.9, 0], paint, 0.5),
  props.plate([[-2.6, 0], [2.6, 0], [2.1, 1.8], [-1.4, 1.8]], 3.3, [0.6, 2.75, 0], props.shaded('#2e4a80', '#4a6ab0'), 0.2),
  props.plate([[-2.2, 0.2], [0.2, 0.2], [0.2, 1.5], [-1.3, 1.5]], 0.1, [0.6, 2.75, -1.68], '#8ab0d8'),
  props.plate([[0.5, 0.2], [2.2, 0.2], [1.8, 1.5], [0.5, 1.5]], 0.1, [0.6, 2.75, -1.68], '#8ab0d8'),
  // Soot over the bonnet and the roof, a scrape of rust and the lamps
  props.block([3.4, 0.2, 3.7], [-2.4, 2.9, 0], scorched, 0.1),
  props.block([3, 0.15, 3.4], [0.8, 4.48, 0], scorched, 0.1),
  props.block([2.2, 0.9, 0.1], [2.4, 1.8, -1.82], rust, 0.05),
  props.disc(0.35, 0.15, [-4.3, 2.2, -1.2], p.honey.light, 10) { rotation: [0, 90, 0] },
  props.block([0.3, 0.5, 3.8], [-4.35, 1.3, 0], props.steel, 0.1),
  props.block([0.3, 0.5, 3.8], [4.35, 1.3, 0], props.steel, 0.1),
  [props.placed([props.wheel(1.05, 0.7, '#8a8a90')], [x, 1.05, z]) for x in [-2.8, 2.8] for z in [-1.7, 1.7]],
]);

// What the car flies apart into
local piece(name, mesh, at, size) = level.prop(name, mesh, [car[0] + at[0], car[1] + at[1], at[2]]) {
  layer: 'NoRays',
  Body: { mass: 6, drag: 0.2, angularDrag: 0.5 },
  BoxCollider: { size: size },
};
local pieces = [
  piece('Roof', props.block([4.4, 0.4, 3.2], [0, 0, 0], scorched, 0.2), [0.6, 4.6, 0], [4.4, 0.4, 3.2]),
  piece('Door', props.block([2.4, 1.8, 0.25], [0, 0, 0], paint, 0.1), [-0.2, 2.4, -2], [2.4, 1.8, 0.25]),
  piece('Bonnet', props.block([3, 0.3, 3.2], [0, 0, 0], props.shaded('#2e4a80', '#4a6ab0'), 0.1), [-2.6, 3, 0], [3, 0.3, 3.2]),
  piece('WheelA', props.wheel(1.05, 0.7, '#8a8a90'), [-2.8, 1.05, -1.7], [2, 2, 0.7]),
  piece('WheelB', props.wheel(1.05, 0.7, '#8a8a90'), [2.8, 1.05, -1.7], [2, 2, 0.7]),
  piece('Seat', props.block([1.2, 1.4, 1.2], [0, 0, 0], p.coral.dark, 0.3), [1, 2.6, 0.6], [1.2, 1.4, 1.2]),
  piece('Shell', props.block([6, 1.2, 3.4], [0, 0, 0], scorched, 0.3), [0.4, 1.5, 0.2], [6, 1.2, 3.4]),
];

local flames(scale, rate=30, box=[1.8, 0, 0.5]) = effects.inWorld.puff(flame, {
  sprite: 'kit/fxGlow',
  loop: true,
  duration: 1,
  burst: 0,
  rate: rate,
  radius: 0.3,
  box: box,
  spread: 12,
  speed: [1.2, 2.6],
  drag: 1,
  gravity: [0, 2.5, 0],
  lifetime: [0.35, 0.7],
  width: [0.26, 0.46],
  blend: 'Add',
  colors: ['#ffd866', '#ffa040', '#ff6a30'],
  sizeOverLife: [[0, 0.7], [0.3, 1], [1, 0.1, 'InQuad']],
}) { scale: scale };
local smoke = effects.inWorld.puff('#4a4450', { loop: true, duration: 1, burst: 0, rate: 4, lifetime: [1.6, 2.6], speed: [0.5, 0.9], gravity: [0.08, 0.3, 0], width: [0.5, 0.9] });

local yardScene = m.group([
  props.block([160, 2, 120], [0, yard - 1, 20], props.shaded('#5a4a48', '#7a6258')),
  props.patch([40, 7], [0, yard + 0.01, -1], '#6a5a52'),
  [props.patch([1.4, 0.8], [-16 + i * 3.3, yard + 0.02, -3 + (i % 3) * 1.2], '#4a3e3e') for i in std.range(0, 10)],
  // A fence of wire panels, with posts
  props.panel([80, 9], [0, yard + 4.5, 16], props.shaded('#6a6070', '#8a7e8a')),
  props.row(props.post(0.2, 10, [-40, yard, 15.8], props.slate, 6), 17, [5, 0, 0]),
  [props.rod([[-40, yard + h, 15.7], [40, yard + h, 15.7]], 0.06, props.slate) for h in [3, 6, 9.5]],
  // The town's roofs and a crane against the sunset, beyond the fence
  [props.block([b[0], b[1], 2], [b[2], yard + b[1] / 2, 40], '#6a4a6a', 0.1) for b in [[14, 16, -34], [9, 24, -22], [12, 13, -12], [8, 20, 14], [13, 15, 26], [10, 26, 37]]],
  [props.panel([1, 1.4], [w[0], yard + w[1], 38.9], '#ffd890') for w in [[-36, 6], [-32, 10], [-24, 14], [-20, 18], [-13, 8], [12, 12], [16, 16], [24, 9], [28, 5], [35, 20], [39, 14]]],
  props.rod([[2, yard, 42], [2, yard + 34, 42]], 0.5, '#5a3a5a'),
  props.rod([[-8, yard + 33, 42], [14, yard + 33, 42]], 0.4, '#5a3a5a'),
  props.rod([[14, yard + 33, 42], [14, yard + 27, 42]], 0.08, '#5a3a5a'),
  // Stacks of flattened cars and tyres behind
  [props.block([9, 1.6, 4], [-22 + i * 0.6, yard + 0.8 + i * 1.7, 10], [paint, '#a84a3a', '#5a8a5a', '#c8a040', '#7a5a8a'][i % 5], 0.3) { rotation: [0, 0, (i % 2) * 4 - 2] } for i in std.range(0, 4)],
  [props.block([8, 1.6, 4], [22 - i * 0.5, yard + 0.8 + i * 1.7, 11], ['#c8a040', '#5a8a5a', paint, '#a84a3a'][i % 4], 0.3) { rotation: [0, 0, 2 - (i % 2) * 4] } for i in std.range(0, 3)],
  [props.post(1.1, 0.7, [-13 + (i % 2) * 0.3, yard + i * 0.7, 6], p.ink, 12, 0.2) for i in std.range(0, 4)],
  [props.post(1.1, 0.7, [15.5, yard + i * 0.7, 5], p.ink, 12, 0.2) for i in std.range(0, 2)],
  // Puddles that catch the sunset, tyre tracks, scrap and a cone in the foreground
  props.patch([9, 3.4], [-3, yard + 0.03, -11], '#c87a6a'),
  props.patch([7.6, 2.6], [-3.2, yard + 0.04, -11.1], '#e8a080'),
  props.patch([4, 1.6], [9, yard + 0.03, -14], '#c87a6a'),
  [props.patch([30, 0.6], [0, yard + 0.02, z], '#4e403e') for z in [-5.5, -7.5]],
  props.ball([1.3, 0.25, 1.3], [3.5, yard + 0.1, -16], props.steel, 12),
  props.disc(0.6, 0.1, [3.5, yard + 0.36, -16], '#8a8a90', 10) { rotation: [0, 0, 0] },
  [props.block([1.6, 0.6, 0.8], [-9 + i * 1.7, yard + 0.3, -17 + (i % 2) * 0.6], '#a8503a', 0.1) { rotation: [0, i * 17, 0] } for i in std.range(0, 2)],
  props.trafficCone([13, yard, -15]),
  // Near the front: an old fridge lying on its back and a stack of tyres
  props.block([6, 2.4, 3], [-6, yard + 1.2, -21], p.cream.light, 0.4),
  props.block([0.3, 0.3, 2.4], [-8.2, yard + 2.45, -21], props.steel, 0.1),
  props.block([2.6, 0.1, 2.8], [-4.4, yard + 2.42, -21], '#d8d0c0', 0.05),
  [props.post(1.4, 0.9, [9, yard + i * 0.9, -22], p.ink, 14, 0.3) for i in std.range(0, 2)],
  props.placed([props.wheel(1.1, 0.7, '#8a8a90')], [-4, yard + 0.35, -19]) { rotation: [90, 0, 20] },
  // An oil drum in front
  props.placed([m.lathe([[0, 0], [1.1, 0], [1.15, 2.8], [0, 2.8]]) { sides: 12, color: '#b8503a' }, [m.torus(1.16, 0.08) { sides: 12, position: [0, y, 0], color: '#6a3a2a' } for y in [0.9, 1.9]]], [-13, yard, -9]),
  props.block([3, 0.5, 2], [12, yard + 0.25, -9], props.steel, 0.2),
]);

// A gantry over the puppet, from whose beam the chain hangs
local gantry = m.group([
  props.block([1.2, 22, 1.2], [-11.8, yard + 11, 1.5], props.shaded('#8a6a2a', '#d8a040'), 0.15),
  props.block([7, 1.2, 1.4], [-8.6, yard + 21.5, 1.5], props.shaded('#8a6a2a', '#d8a040'), 0.15),
  [props.rod([[-11.3, yard + 17 - i * 4, 1.5], [-9.3 - i * 0.2, yard + 21, 1.5]], 0.14, '#8a6a2a') for i in [0]],
  props.stripes(3, 0.6, [-8.6, yard + 21.5, 0.75]),
  props.post(0.45, 1, [standX, yard + 20.4, 0], props.steel, 10),
  m.torus(0.42, 0.13) { sides: 10, position: [standX, yard + 20.5, 0], color: props.slate },
]);

local chain = ragdoll.chain(links, linkLength, 2, function(index) {
  Body+: if index < links - 1 then { type: 'Kinematic', useGravity: false } else {},
  // No link is tied to the gantry: once every link is loose, the chain goes with the puppet.
  HingeJoint: if index > 0 then { axis: [0, 0, 1], connectedBody: '../link%d' % (index - 1) },
  CapsuleCollider+: { collidesWith: ['Default'] },
  children: [level.prop('Ring', m.torus(linkLength * 0.42, 0.09) { sides: 8, position: [0, -linkLength / 2, 0], rotation: [0, index % 2 * 90, 90], scale: [1, 1.5, 1], color: props.slate })],
}) { position: [standX, headTop + links * linkLength, 0] };

local chained(bone) =
  if bone.kind == 'head' then { HingeJoint: { connectedBody: '#link%d' % (links - 1), anchor: [0, 0.6, 0], axis: [0, 0, 1] } } else {};

level.root(
  31,
  {
    standHeight: standHeight,
    level_31_lianZi_checkObjs: ['#link%d' % i for i in std.range(0, links - 1)],
    level_31_car_sum: '#car_break_0',
    level_31_car_orginBody: '#car_break_0/Car',
    level_31_tx_zhaoHuo: '#CarFire',
    level_31_break_car: '#BrokenCar',
    level_31_tx_baoZha: '#Blast',
    level_31_baoZha_audioSource: '#BlastSound',
    level_31_car_shap_1: '#Roar',
    level_31_car_shap_2: '#Crackle',
  },
  level.camera([0, yard + 10, -58], [0, yard + 9.5, 0], { top: '#2a2a5a', horizon: '#e07a5a', bottom: '#f0a070', horizonHeight: 0.42 } + stage.haze(90, 280)),
  level.walls(12.4, yard + 27),
  level.puppet([standX, yard, 0], 20, chained),
  scenery=[
    level.ground('Ground_1', [0, yard, 0], [60, 2, 30]),
    chain,
    level.backdrop('Yard', yardScene),
    stage.solid('Gantry', gantry, stage.rubber()),
    level.glowing('Sun', m.group([props.disc(5, 0.5, [18, yard + 16, 90], '#ffc070', 24)])),
    {
      name: 'CarFire',
      position: [car[0], car[1], 0],
      children: [
        // Tongues of flame over the bonnet and the roof, that flicker
        level.glowing('Tongues', m.group([
          m.cone(c[1], c[2]) { sides: 7, position: [c[0], c[3] + c[2] / 2, -0.6], color: props.shaded('#ff6a30', '#ffd866') }
          for c in [[-3.6, 1.3, 4, 2.9], [-2.3, 1.7, 5.6, 2.9], [-1, 1.2, 3.8, 3], [0.7, 1, 3.2, 4.9], [1.9, 0.9, 2.6, 4.9], [-4.4, 0.8, 2.6, 2.6]]
        ])) + level.looping(0.5, { '.': { scale: [[0, [1, 1, 1]], [0.15, [1.08, 0.85, 1]], [0.3, [0.95, 1.15, 1]], [0.5, [1, 1, 1]]] } }),
        flames(5, 16, [2.4, 0, 0.6]) { position: [-2.2, 3.2, -0.4] },
        flames(3.6, 9) { position: [1, 4.6, 0] },
        smoke { position: [0, 7, 0.6], scale: 7 },
        level.glow([-1, 4.5, -2.4], [14, 10], '#ff804090'),
      ],
    },
    { name: 'BrokenCar', active: false, children: pieces },
    level.effect('Blast', [
      effects.inWorld.puff('#fff0d0', { burst: 14, speed: [1.5, 4], lifetime: [0.6, 1.2], width: [0.6, 1.1] }),
      effects.inWorld.puff('#4a4450', { burst: 12, speed: [0.5, 1.6], lifetime: [1.6, 2.6], gravity: [0, 0.6, 0], width: [0.8, 1.3] }),
      effects.inWorld.splash(p.honey.mid, { colors: [p.honey.light, '#ff8a4a', p.white], burst: 36, spread: 140, speed: [5, 10], lifetime: [0.4, 0.8] }),
      effects.inWorld.sparkle(p.honey.light, { burst: 10 }),
    ], null, 1.4) { position: [car[0], car[1] + 3, -2.6] },
    level.sound('Roar', 'puppet31/roar', 0.7),
    level.sound('Crackle', 'puppet31/crackle', 0.6),
    { name: 'BlastSound', AudioPlayer: { clip: 'puppet31/blast', volume: 1 } },
  ],
  tools=[{
    name: 'car_break_0',
    position: car,
    BoxCollider: { center: [0, 2.8, 0], size: [9.9, 5.6, 4.2], friction: 0.6 },
    children: [level.prop('Car', carBody) { scale: 1.15 }],
  } + level.tool],
  paint='#ff8a4a',
  light=level.light(-10, { color: '#ffd8b0', ground: '#a07080' }),
)
