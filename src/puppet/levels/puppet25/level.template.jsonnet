// A training hall of pale wood and paper screens. A fighter in white stands side on at one end, and kicks whatever is
// brought within reach of its leg.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local figure = import 'figure.libsonnet';
local moves = import 'figureClips.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';

local standHeight = -3.773515;
local floor = level.groundUnder(standHeight);
local wood = '#d9b27c', darkWood = '#6b4630', paper = '#fbf3e2';

// A wall of paper screens in dark frames, facing -z.
local screens(x, width, z) = props.placed([
  props.panel([width, 16], [0, 8, 0], props.shaded('#efe2c6', paper)),
  [props.block([0.25, 16, 0.3], [-width / 2 + i * width / 6, 8, -0.15], darkWood) for i in std.range(0, 6)],
  [props.block([width, 0.22, 0.3], [0, 2 + j * 3.2, -0.15], darkWood) for j in std.range(0, 4)],
  props.block([width + 1, 1.2, 0.6], [0, 16.4, -0.3], darkWood, 0.1),
], [x, floor, z]);

local hall = m.group([
  // The floor of long boards, and a raised mat in the middle
  props.block([90, 30, 50], [0, floor - 15.3, 12], props.shaded('#6b4630', wood)),
  props.block([90, 0.6, 0.4], [0, floor - 2.2, -13.2], darkWood, 0.1),
  [props.patch([90, 0.08], [0, floor - 0.29, -6 + i * 2.2], '#b58856') for i in std.range(0, 12)],
  props.block([30, 0.3, 9], [0, floor - 0.13, 1], '#c8d39a', 0.1),
  props.block([30.4, 0.32, 9.4], [0, floor - 0.14, 1], '#5a6a3a', 0.1),
  [props.patch([0.12, 9], [-15 + i * 5, floor + 0.03, 1], '#a9b57a') for i in std.range(1, 5)],
  screens(-18, 16, 10),
  screens(18, 16, 10),
  // A scroll with the red sun in the middle of the back wall
  props.panel([20, 16], [0, floor + 8, 10.05], props.shaded('#e3d2b0', '#f3e6ca')),
  props.block([5.6, 0.4, 0.4], [0, floor + 13.6, 9.6], darkWood, 0.15),
  props.panel([4.8, 9.6], [0, floor + 8.6, 9.5], paper),
  props.disc(1.6, 0.1, [0, floor + 10, 9.4], '#d8443a', 24),
  [props.block([0.5, 0.14 + (i % 2) * 0.1, 0.1], [0.1 * (i % 3), floor + 7.2 - i * 0.8, 9.4], '#2a2430') for i in std.range(0, 3)],
  props.block([5.6, 0.4, 0.4], [0, floor + 3.6, 9.6], darkWood, 0.15),
  // The beams of the roof, and the boards of the ceiling over them
  props.block([90, 1.4, 1.4], [0, floor + 18, 10], darkWood, 0.2),
  props.panel([90, 40], [0, floor + 38, 10.2], props.shaded('#8a5e3e', '#5a3a28')),
  [props.block([90, 1, 1.2], [0, floor + 24 + i * 7, 9.8], darkWood, 0.2) for i in std.range(0, 3)],
  [props.block([0.5, 40, 0.6], [x, floor + 38, 9.9], '#7a5236', 0.1) for x in [-22, -14, -6, 2, 10, 18]],
  [props.block([1.2, 18, 1.2], [x, floor + 9, 9.6], darkWood, 0.2) for x in [-27, -9.5, 9.5, 27]],
  // A rack of wooden swords and a drum on its stand
  props.placed([
    props.block([0.4, 5, 0.4], [-2, 2.5, 0], darkWood, 0.1),
    props.block([0.4, 5, 0.4], [2, 2.5, 0], darkWood, 0.1),
    [props.block([4.8, 0.3, 0.5], [0, 1.5 + i * 1.2, -0.2], darkWood, 0.1) for i in [0, 1, 2]],
    [props.rod([[-2.6, 1.8 + i * 1.2, -0.6], [2.6, 1.8 + i * 1.2, -0.6]], 0.16, '#c8945a') for i in [0, 1, 2]],
  ], [-16, floor, 7]),
  props.placed([
    [props.rod([[x * 1.6, 0, 0], [x * 0.9, 3, 0]], 0.18, darkWood) for x in [-1, 1]],
    m.cylinder(1.9, 2.4, 0.3) { sides: 18, rotation: [90, 0, 0], position: [0, 4.4, 0], color: props.shaded('#9a3a2a', '#c85a3a') },
    props.disc(1.75, 2.5, [0, 4.4, 0], '#f4e6c8', 18),
    [m.torus(1.92, 0.1) { sides: 16, rotation: [90, 0, 0], position: [0, 4.4, z], color: p.honey.dark } for z in [-1.1, 1.1]],
  ], [16, floor, 6]),
  // Lanterns under the beam
  [props.placed([
    props.rod([[0, 0, 0], [0, 2, 0]], 0.05, darkWood),
    props.ball([0.9, 1.2, 0.9], [0, -1, 0], props.shaded('#e8703a', '#ffb060'), 12),
  ], [x, floor + 16, 4]) for x in [-20, 20]],
]);

local guard = { arms: [-60, 0, 14], forearms: [-110, 0, 0], thighs: [-10, 0, 8], shins: [18, 0, 0], feet: [-6, 0, 0], waist: [4, 0, 0], head: [-4, 0, 0] };
local fighter = figure.skinned(
  { shirt: paper, trim: paper, trousers: paper, shoes: '#e8c09a', hair: 'short', hairColor: '#2a2430', skin: '#e8b888', joints: '#c89062', cheeks: '#e8907a', hat: 'none' },
  detail=2,
  clips={
    guard: moves.tracks(guard {
      lift: anim.wave([0, 0.02, 0], [0, -0.03, 0], cycles=2),
      chest: anim.wave([0, 6, 0]),
      face: 'smile',
    }) { length: 1.4, loop: true },
    // A front kick: the knee comes up, the leg snaps out and the body leans back behind it
    Kick: moves.poses([
      [0, guard],
      [0.1, guard { thighR: [-85, 0, 0], shinR: [105, 0, 0], waist: [-6, 0, 0], face: 'laugh' }],
      [0.22, guard { thighR: [-100, 0, 0], shinR: [0, 0, 0], footR: [30, 0, 0], waist: [-20, 0, 0], head: [10, 0, 0], armR: [30, 0, 20], face: 'laugh' }, 'OutQuad'],
      [0.75, guard],
    ]) { length: 0.75 },
  },
  state='guard',
) {
  name: 'tui_break_0',
  tag: level.tool.tag,
  position: [-7.5, floor, 0],
  rotation: [0, 90, 0],
  scale: 5,
  Body: { type: 'Kinematic' },
  BoxCollider: { center: [0, 0.95, 0.3], size: [0.7, 1.8, 1.1], friction: 0.3 },
  children+: [
    // The black belt with its knot
    level.prop('Belt', m.group([
      m.torus(0.2, 0.035) { sides: 14, position: [0, 1.02, 0], scale: [1, 1, 0.8], color: '#2a2430' },
      props.block([0.05, 0.14, 0.03], [0.04, 0.96, 0.17], '#2a2430', 0.01),
    ])),
  ],
};

local star = level.effect('HitStar', [
  effects.inWorld.sparkle(p.honey.light, { burst: 8 }),
  effects.inWorld.splash(p.white, { colors: [p.white, p.honey.light, p.coral.light], burst: 14, spread: 180, speed: [3, 6], lifetime: [0.3, 0.5], gravity: [0, 0, 0] }),
], scale=1.1);

level.root(
  25,
  {
    standHeight: standHeight,
    touchColliderBreakForceUseObjVal: true,
    level_25_bodyCenter: '#Bip001 Spine1',
    level_25_hit_tx: '#HitStar',
    level_25_attack: 'puppet25/kick',
    level_25_bg_audio: '#Hall',
  },
  level.camera([0, floor + 14, -60], [0, floor + 9, 0], { top: '#f0d8b0', horizon: '#f6e6c8', bottom: '#e8c898', horizonHeight: 0.5 }),
  level.walls(12.4, floor + 30),
  level.puppet([7, floor, 0], -20),
  scenery=[
    level.ground('Ground_1', [0, floor, 1], [90, 4, 30]),
    level.backdrop('Dojo', hall),
    level.glow([0, floor + 12, 9], [30, 20], '#fff0c840') { name: 'Daylight' },
    level.glowing('LanternLight', m.group([props.ball([0.7, 1, 0.7], [x, floor + 15, 3.6], '#ffd08a', 10) for x in [-20, 20]])),
    level.sound('Hall', 'puppet25/hall', 0.5),
    star,
  ],
  tools=[fighter],
  paint='#d8443a',
  light=level.light(fields={ color: '#fff0dc' }),
)
