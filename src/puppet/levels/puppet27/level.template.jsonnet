// A shooting gallery at a fair, under a striped awning. The puppet hangs by both hands from the top of a ladder among
// the tin targets, and a big paint gun stands on the counter in front, waiting for something to land on the floor.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';

local floor = 0, feet = 5.6, awning = 27;
// The top rung, where the hands hold on, and the ladder behind the puppet.
local hands = feet + 7.6, ladderX = 0, ladderZ = 1.7, rungStep = 1.6;
local gunAt = [0, 2.2, -8.4];
local red = '#e8483e', cream = '#fff4dc', wood = '#c88a4a';

local stripes(count, width, height, y, z) = [
  props.panel([width, height], [-count * width / 2 + (i + 0.5) * width, y, z], if i % 2 == 0 then red else cream)
  for i in std.range(0, count - 1)
];

local booth = m.group([
  // The back wall in stripes, the awning with its scalloped edge and a row of bulbs
  stripes(14, 3.6, 30, 13, 8),
  props.block([56, 3, 6], [0, awning + 1, 4], red, 0.4),
  // The booth's peaked roof in stripes, with a flag on top
  [props.plate([[-28 + i * 4, 0], [-24 + i * 4, 0], [0, 12]], 0.3, [0, awning + 2.5, 6], if i % 2 == 0 then red else cream) for i in std.range(0, 13)],
  props.post(0.15, 4, [0, awning + 14.3, 6], props.slate, 5),
  props.plate([[0, 0], [3, -0.8], [0, -1.8]], 0.1, [0.15, awning + 18.2, 6], p.honey.mid),
  [props.ball([1.3, 1.1, 0.5], [-26 + i * 2.6, awning - 0.7, 1], if i % 2 == 0 then red else cream, 10) for i in std.range(0, 20)],
  // Two rails of tin ducks and a row of targets
  [props.block([26, 0.5, 0.6], [0, y, 6.6], props.steel, 0.1) for y in [16, 21.4]],
  [props.placed([
    props.ball([0.9, 0.7, 0.5], [0, 0.7, 0], p.honey.mid, 10),
    props.ball([0.45, 0.45, 0.4], [0.7, 1.5, 0], p.honey.mid, 8),
    m.cone(0.22, 0.5) { sides: 6, rotation: [0, 0, -90], position: [1.3, 1.5, 0], color: p.coral.mid },
    props.ball(0.1, [0.85, 1.65, -0.35], p.ink, 5),
  ], [-11 + i * 4.4, 16.2, 6.5]) for i in std.range(0, 5)],
  [props.placed([
    props.disc(1.3, 0.2, [0, 0, 0], cream, 20),
    props.disc(0.9, 0.24, [0, 0, 0], red, 20),
    props.disc(0.45, 0.28, [0, 0, 0], cream, 16),
  ], [-10 + i * 5, 24, 6.6]) for i in std.range(0, 4)],
  // Prizes on shelves at the sides: bears and balls
  [props.block([5, 0.4, 2], [side * 9.6, y, 6], wood, 0.1) for side in [-1, 1] for y in [6, 10]],
  [props.placed([
    props.ball([0.8, 0.9, 0.7], [0, 0.9, 0], c, 10),
    props.ball(0.55, [0, 2.1, 0], c, 10),
    props.ball(0.2, [-0.4, 2.6, 0], c, 6),
    props.ball(0.2, [0.4, 2.6, 0], c, 6),
  ], [at[0], at[1], 5.6]) for i in std.range(0, 7) for at in [[[-11, -8.4, 8.4, 11][i % 4], [6.2, 10.2][std.floor(i / 4)]]] for c in [[p.lilac.mid, p.mint.mid, p.sky.mid, p.coral.light][(i + std.floor(i / 4)) % 4]]],
  // The gallery's floor, boards with a painted line, and the counter in front
  props.block([60, 1, 16], [0, floor - 0.5, 1], props.shaded('#8a5a3a', '#a86e46')),
  props.patch([24, 0.3], [0, floor + 0.02, -2], cream),
  props.block([40, 1.4, 3], [0, floor + 0.7, -7], props.shaded('#a83a32', red), 0.2),
  props.block([40.6, 0.3, 3.4], [0, floor + 1.55, -7], cream, 0.1),
  // The booth's front below the counter, in panels with stars
  props.block([40, 24, 1], [0, floor - 12, -8.2], props.shaded('#6a2a3a', '#a83a32'), 0.2),
  [props.panel([4.4, 6], [-15 + i * 6, floor - 5, -8.75], [p.honey.mid, p.sky.mid, p.mint.mid][i % 3]) for i in std.range(0, 5)],
  [props.plate(m.star(1.3, 0.55, 5), 0.1, [-15 + i * 6, floor - 5, -8.85], cream) for i in std.range(0, 5)],
  [props.ball(0.35, [-19 + i * 2, floor - 0.8, -8.8], '#fff0b0', 6) for i in std.range(0, 19)],
]);

local fair = m.group([
  props.panel([140, 80], [0, 30, 40], props.shaded('#ffb070', '#3a3070')),
  // A big wheel and tents far off, in the evening
  m.torus(16, 0.6) { sides: 24, rotation: [90, 0, 0], position: [-30, 26, 36], color: '#5a4a8a' },
  [props.rod([[-30, 26, 36], [-30 + 16 * std.cos(a * 0.5236), 26 + 16 * std.sin(a * 0.5236), 36]], 0.2, '#5a4a8a') for a in std.range(0, 11)],
  [m.cone(6, 8) { sides: 8, position: [x, 2, 34], color: props.shaded('#7a3a5a', '#b85a6a') } for x in [18, 32]],
]);

local ladder = m.group([
  [props.block([0.5, hands + 3.5, 0.5], [side * 2.1, (hands + 3.5) / 2, 0], props.shaded('#8a5a32', wood), 0.15) for side in [-1, 1]],
]);
local rung(i) = {
  name: 'Rung%d' % i,
  position: [0, hands - i * rungStep, 0],
  CapsuleCollider: { radius: 0.22, height: 4.6, axis: 'x' },
  children: [level.prop('Wood', props.post(0.22, 4.4, [0, -2.2, 0], wood, 8) { rotation: [0, 0, 90] })],
};

// Its barrel looks along z, pitched up at the rungs. "mode" kicks back as it shoots.
local gun = {
  name: 'Gun',
  position: gunAt,
  children: [
    level.prop('Stand', m.group([
      props.post(0.5, 1.2, [0, -1.2, 0], props.slate, 10),
      props.post(1.2, 0.3, [0, -1.5, 0], props.slate, 14),
    ])),
    {
      name: 'mode',
      rotation: [-32, 0, 0],
      Animator: { startState: 'idle', clips: {
        idle: { length: 2, loop: true, objects: { Barrel: { position: [[0, [0, 0, 0]], [1, [0, 0.04, 0]], [2, [0, 0, 0]]] } } },
        Shoot: { length: 0.2, loop: true, objects: { Barrel: { position: [[0, [0, 0, 0]], [0.05, [0, 0, -0.6]], [0.2, [0, 0, 0]]] } } },
      } },
      children: [
        level.prop('Barrel', m.group([
          props.block([1.6, 1.4, 3], [0, 0, 0], props.shaded(p.sky.dark, p.sky.mid), 0.5),
          m.cylinder(0.45, 3.4) { sides: 14, rotation: [90, 0, 0], position: [0, 0.2, 2.8], color: p.sky.light },
          m.torus(0.5, 0.14) { sides: 14, position: [0, 0.2, 4.4], color: p.honey.mid },
          props.ball(0.8, [0, 1.3, -0.4], props.shaded(p.coral.dark, p.coral.mid), 12),
          props.block([0.6, 1.8, 0.8], [0, -1.2, -1], p.sky.dark, 0.25),
        ])),
        level.effect('tx_fire', [
          effects.inWorld.splash(p.coral.mid, { colors: [p.coral.mid, p.honey.mid, p.mint.mid], loop: true, duration: 0.2, burst: 10, direction: [0, 0, 1], spread: 20, speed: [6, 10], gravity: [0, -8, 0] }),
          effects.inWorld.puff('#fffaf0', { loop: true, duration: 0.2, burst: 3 }),
        ], scale=0.8) { position: [0, 0.2, 4.8] },
      ],
    },
  ],
};

local paintHit(color) = level.effect('', [
  effects.inWorld.splash(color, { burst: 26, spread: 180, speed: [4, 8] }),
  effects.inWorld.sparkle(p.white, { burst: 8 }),
], scale=1.2);

level.root(
  27,
  {
    level_27_hinge_leftHand: '#Bip001 L Hand',
    level_27_hinge_rightHand: '#Bip001 R Hand',
    level_27_tiZi: '#tiZi',
    level_27_gun: '#Gun',
    level_27_body_cneter: '#Bip001 Spine1',
    level_27_beHit_txs: ['#Hit1', '#Hit2'],
    level_27_shoot_clip_1: 'puppet27/shot',
    level_27_audioSource: '#Fair',
  },
  level.camera([0, 13, -58], [0, 12.5, 0], { top: '#3a3070', horizon: '#ffb070', bottom: '#ffb070', horizonHeight: 0.4 }),
  level.walls(12.4, awning),
  // It hangs with its arms up, holding on by both hands.
  level.puppet([ladderX, feet, 0], 0, function(bone)
    if bone.kind == 'hand' then { HingeJoint: { connectedBody: '#Grip', axis: [0, 0, 1] } }
    else if bone.kind == 'arm' then { rotation: [0, 0, bone.side * 168] }
    else {}),
  scenery=[
    level.ground('Ground_1', [0, floor, 0], [60, 2, 30]),
    level.backdrop('Booth', booth),
    level.distant('Fairground', fair),
    level.glowing('Bulbs', m.group([props.ball(0.3, [-24 + i * 2.4, awning - 1.6, 0.6], '#fff0b0', 6) for i in std.range(0, 20)])) + level.looping(1.2, { '.': { color: [[0, '#ffffff'], [0.6, '#ffd080'], [1.2, '#ffffff']] } }),
    {
      name: 'tiZi',
      position: [ladderX, 0, ladderZ],
      children: [level.prop('Rails', ladder)] + [rung(i) for i in std.range(0, std.floor(hands / rungStep) - 1)],
    },
    { name: 'Grip', position: [ladderX, hands, 0], Body: { type: 'Kinematic' } },
    {
      name: 'die_tigger',
      position: [0, floor, 0],
      BoxCollider: { center: [0, 0.8, 0], size: [24.8, 1.6, 8], isTrigger: true },
      Puppet_Level_27_dieTrigger: {},
    },
    gun,
    paintHit(p.coral.mid) { name: 'Hit1' },
    paintHit(p.honey.mid) { name: 'Hit2' },
    level.sound('Fair', 'puppet27/fair', 0.5),
  ],
  tools=[],
  paint=p.coral.mid,
  light=level.light(fields={ color: '#fff0dc', ground: '#c08070' }),
)
