// A boxing ring under the lights. The boxer in the far corner hits whatever is brought within reach.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local figure = import 'figure.libsonnet';
local moves = import 'figureClips.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = -3.773515;
local floor = level.groundUnder(standHeight);
local halfRing = 12, ringDepth = 7;
local canvas = '#eef0fa', apron = p.sky.dark;

local corner(x, z, color) = props.placed([
  props.post(0.45, 7.6, [0, 0, 0], props.steel, 10, 0.1),
  props.post(0.62, 1.3, [0, 6.9, 0], color, 10, 0.2),
  props.block([1.2, 5.4, 1.2], [0, 3.9, 0], color, 0.45),
], [x, floor, z]);

local ring = m.group([
  props.block([2 * halfRing + 2, 4.2, 2 * ringDepth + 6], [0, floor - 2.1, 3], apron, 0.3),
  props.block([2 * halfRing + 2.6, 0.5, 2 * ringDepth + 6.6], [0, floor - 4.1, 3], p.sky.mid, 0.2),
  props.patch([2 * halfRing + 1.6, 2 * ringDepth + 5.6], [0, floor + 0.01, 3], canvas),
  props.post(4.2, 0.04, [0, floor + 0.02, 3], p.coral.light, 32),
  props.post(3.7, 0.06, [0, floor + 0.02, 3], canvas, 32),
  props.row(props.panel([1.6, 1.2], [-halfRing + 1.5, floor - 2.4, -ringDepth - 0.1], p.cream.light), 8, [3.1, 0, 0]),
  props.stripes(12, 0.45, [0, floor - 0.6, -ringDepth - 0.12]) { scale: [1.7, 1, 1] },
  corner(-halfRing, -ringDepth + 1, p.coral.mid),
  corner(halfRing, -ringDepth + 1, p.sky.mid),
  corner(-halfRing, ringDepth + 5, p.sky.mid),
  corner(halfRing, ringDepth + 5, p.coral.mid),
  // Three ropes along the front and the back, and at the sides
  [
    props.rod([[-halfRing, floor + h, z], [halfRing, floor + h, z]], 0.2, [p.white, p.coral.mid, p.white][i])
    for i in [0, 1, 2]
    for h in [[2.6, 4.5, 6.4][i]]
    for z in [-ringDepth + 1, ringDepth + 5]
  ],
  [props.rod([[x, floor + h, -ringDepth + 1], [x, floor + h, ringDepth + 5]], 0.2, p.white) for x in [-halfRing, halfRing] for h in [2.6, 4.5, 6.4]],
  // A stool and a towel in the puppet's corner
  props.placed([props.post(1, 0.4, [0, 2.6, 0], p.wood.mid, 12), [props.post(0.14, 2.6, [x, 0, z], props.slate, 5) for x in [-0.6, 0.6] for z in [-0.6, 0.6]]], [10.3, floor, 4]),
  props.block([0.15, 2.4, 1.6], [halfRing + 0.1, floor + 5.3, -ringDepth + 3], p.white),
  props.block([1.4, 1.4, 1.4], [halfRing - 1.2, floor + 0.7, -ringDepth + 3.2], p.honey.mid, 0.4),
  // Steps up to the ring, and the timekeeper's table with its bell
  [props.block([5, 1.3, 1.6], [-6, floor - 1.3 * (i + 1) + 0.65, -ringDepth - 0.9 - i * 1.6], p.sky.mid, 0.2) for i in [0, 1, 2]],
  props.placed([
    props.block([12, 0.6, 4], [0, 4.4, 0], p.wood.mid, 0.2),
    props.block([11.2, 4.2, 3.4], [0, 2.1, 0.2], p.wood.dark, 0.2),
    props.post(0.8, 0.3, [-3, 4.7, 0], p.wood.dark, 12),
    m.dome(1.1) { sides: 14, position: [-3, 5, 0], color: props.shaded(p.honey.dark, p.honey.light) },
    props.ball(0.2, [-3, 6.15, 0], p.honey.dark, 6),
    props.block([1.8, 0.2, 2.6], [2.6, 4.8, 0], p.white),
    props.block([0.2, 1.4, 0.2], [4.2, 5.4, -0.6], props.slate),
  ], [4, floor - 12.8, -ringDepth - 4.5]),
]);

local fan(x, z, hue, rise=0) = props.placed([
  props.block([2.6, 3.2, 1.6], [0, 1.6, 0], hue, 0.7),
  props.ball(0.95, [0, 4, 0], '#6a5f88', 8),
], [x, floor - 9.6 + rise + (std.abs(x) % 3) * 0.5, z]);

local hall = m.group([
  props.panel([120, 90], [0, floor + 20, 60], props.shaded('#3b3560', '#1f1c38')),
  // Rows of seats, rising away from the ring, with people in them
  [props.block([110, 1.2 + row * 2, 4], [0, floor - 9.6 + row, 22 + row * 5], '#4c4474') for row in std.range(0, 6)],
  [fan(-44 + i * 5.3 + row % 2 * 2.4, 21 + row * 5, [p.coral.mid, p.honey.mid, p.mint.mid, p.lilac.mid, p.sky.mid][(i + row * 2) % 5], row * 2) for row in std.range(0, 5) for i in std.range(0, 16)],
  // The front row, nearer the camera, in the dark
  [fan(-15 + i * 5, -13, ['#4a4270', '#564d80'][i % 2], -3.5) for i in std.range(0, 6)],
  // A banner and the lights
  props.block([34, 6, 0.6], [0, floor + 36, 40], p.coral.dark, 0.3),
  props.panel([31, 4.2], [0, floor + 36, 39.6], p.honey.light),
  props.row(props.ball([1.3, 1.3, 0.5], [-11, floor + 36, 39.4], p.coral.mid, 10), 5, [5.5, 0, 0]),
  props.block([40, 1, 1], [0, floor + 29, 2], props.slate),
  [props.placed([m.cone(1.6, 2.4) { sides: 10, color: props.slate, rotation: [180, 0, 0] }], [x, floor + 28.6, 2]) for x in [-15, -5, 5, 15]],
]);


local glove(side) = { children+: [level.prop('Glove', m.group([
  props.ball([0.15, 0.16, 0.15], [0, -0.11, 0], props.shaded(p.coral.dark, p.coral.mid), 12),
  props.ball([0.07, 0.075, 0.07], [side * 0.09, -0.06, 0.07], p.coral.mid, 8),
  props.post(0.1, 0.07, [0, -0.01, 0], p.white, 10),
]))] };

local guard = { arms: [-55, 0, 20], forearms: [-100, 0, 0], thighs: [-14, 0, 6], shins: [22, 0, 0], feet: [-8, 0, 0], waist: [10, 0, 0], head: [-6, 0, 0] };
local boxer = figure.skinned(
  { shirt: p.coral.dark, trim: p.white, trousers: p.coral.dark, shoes: p.white, hair: 'short', hairColor: '#3c3040', skin: '#d8a070', joints: '#b67b48', cheeks: '#e58a70', hat: 'none' },
  detail=2,
  perBone=function(bone) if bone.kind == 'hand' then glove(bone.side) else {},
  clips={
    guard: moves.tracks(guard {
      lift: anim.wave([0, 0.025, 0], [0, -0.035, 0], cycles=2),
      chest: anim.wave([0, 8, 0]),
      face: 'smile',
    }) { length: 1.2, loop: true },
    // A straight right
    attack: moves.poses([
      [0, guard],
      [0.12, guard { chest: [0, -24, 0], armR: [-80, 0, 10], forearmR: [-40, 0, 0], face: 'laugh' }],
      [0.24, guard { chest: [6, 30, 0], armR: [-92, 0, 6], forearmR: [-4, 0, 0], thighR: [-30, 0, 6], face: 'laugh' }, 'OutQuad'],
      [0.7, guard],
    ]) { length: 0.7 },
  },
  state='guard',
) {
  name: 'Enemy_break_ 0',
  tag: level.tool.tag,
  position: [-7.5, floor, 0],
  rotation: [0, 120, 0],
  scale: 5,
  Body: { type: 'Kinematic' },
  BoxCollider: { center: [0.05, 0.95, 0.1], size: [0.8, 1.8, 0.75], friction: 0.3 },
};

local star = level.effect('HitStar', [
  effects.inWorld.sparkle(p.honey.light, { burst: 8 }),
  effects.inWorld.splash(p.white, { colors: [p.white, p.honey.light, p.coral.light], burst: 14, spread: 180, speed: [3, 6], lifetime: [0.3, 0.5], gravity: [0, 0, 0] }),
], scale=1.1);

level.root(
  11,
  {
    standHeight: standHeight,
    touchColliderBreakForceUseObjVal: true,
    level_11_bodyCenter: '#Bip001 Spine1',
    level_11_hit_tx: '#HitStar',
    level_11_attack: 'puppet11/punch',
    level_11_bg_audio: '#Crowd',
  },
  level.camera([0, floor + 16, -60], [0, floor + 10, 0], { top: '#2b2750', horizon: '#4a4274', bottom: '#2b2750', horizonHeight: 0.5 }),
  level.walls(12.4, floor + 34),
  level.puppet([7, floor, 0], -20),
  scenery=[
    level.ground('Ground_1', [0, floor, 3], [2 * halfRing + 2, 4, 2 * ringDepth + 6]),
    level.prop('Ring', ring),
    level.backdrop('Hall', hall),
    [level.glow([x, floor + 14, 14], [18, 34], '#fff1c860') { name: 'Beam' } for x in [-9, 9]],
    level.glow([0, floor + 0.3, 2], [44, 18], '#fff6d850') { name: 'Pool', rotation: [90, 0, 0] },
    level.glowing('Lamps', m.group([props.disc(1.2, 0.3, [x, floor + 27.3, 2], '#fff6d8', 16) { rotation: [0, 0, 0] } for x in [-15, -5, 5, 15]])),
    level.sound('Crowd', 'puppet11/crowd', 0.6),
    star,
  ],
  tools=[boxer],
  paint=p.coral.light,
  light=level.light(fields={ color: '#fff4e0' }),
)
