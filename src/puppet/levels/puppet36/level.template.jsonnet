// A fairground's stretching machine at dusk: the puppet hangs in a frame by four chains at its wrists and ankles,
// and a great wheel beside it winds the chains' ends out.
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local ragdoll = import 'ragdoll.libsonnet';
local stage = import 'stage.libsonnet';

local floor = 0, puppetAt = [0, floor + 4.6, 0];
local linkLength = 1.15, wristLinks = 5, ankleLinks = 3;
// How far the wound ends are from their pulleys' frames, against the numbers that wind them
local endScale = 0.4;
local wheelAt = [8.6, floor + 5, -0.5], wheelRadius = 3.2;
local red = props.shaded('#b83a3a', '#e85a4a'), gold = '#ffcb52';

local rad(degrees) = degrees * 3.14159265 / 180;
local along(turn, length) = [-std.sin(rad(turn)) * length, std.cos(rad(turn)) * length, 0];
local plus(a, b) = [a[0] + b[0], a[1] + b[1], a[2] + b[2]];

// The puppet faces the camera: its right hand and foot are on the left of the picture.
// Each chain: where its end starts, the way that it is wound (a turn about z of its frame's up), its links and the
// bone that it holds, with that bone's place at the start.
local hands = { R: plus(puppetAt, [1.49, 2.76, 0]), L: plus(puppetAt, [-1.49, 2.76, 0]) };
local feet = { R: plus(puppetAt, [0.52, -0.02, 0]), L: plus(puppetAt, [-0.52, -0.02, 0]) };
local chains = [
  { name: 'AnkleR', node: 1, turn: -163.3, links: ankleLinks, at: feet.R, bone: 'Bip001 L Foot', start: -0.548 },
  { name: 'AnkleL', node: 2, turn: 163.3, links: ankleLinks, at: feet.L, bone: 'Bip001 R Foot', start: -0.548 },
  { name: 'WristR', node: 3, turn: -45, links: wristLinks, at: hands.R, bone: 'Bip001 L Hand', start: 5.397 },
  { name: 'WristL', node: 4, turn: 45, links: wristLinks, at: hands.L, bone: 'Bip001 R Hand', start: 5.397 },
];
local endOf(c) = plus(c.at, along(c.turn, c.links * linkLength));
local frameOf(c) = plus(endOf(c), along(c.turn, -c.start * endScale));

local pulley = m.group([props.disc(0.55, 0.35, [0, 0, 0], props.steel, 14), props.disc(0.2, 0.45, [0, 0, 0], props.slate, 8)]);

local chainOf(c) = ragdoll.chain(c.links, linkLength, 8, function(index) {
  Body+: { freezePosition: 'z', freezeRotation: 'xy' },
  HingeJoint: { axis: [0, 0, 1], connectedBody: if index > 0 then '../link%d' % (index - 1) else '#End%d' % c.node },
  CapsuleCollider+: { collidesWith: ['Default'] },
  children: [level.prop('Ring', m.torus(linkLength * 0.42, 0.09) { sides: 8, position: [0, -linkLength / 2, 0], rotation: [0, index % 2 * 90, 90], scale: [1, 1.5, 1], color: props.slate })],
}) { name: 'Chain' + c.name, position: endOf(c), rotation: [0, 0, c.turn] };

local frameAndEnd(c) = {
  name: 'Frame' + c.name,
  position: frameOf(c),
  rotation: [0, 0, c.turn],
  scale: endScale,
  children: [{
    name: 'End%d' % c.node,
    position: [0, c.start, 0],
    Body: { type: 'Kinematic' },
    children: [level.prop('Pulley', pulley) { scale: 1 / endScale }],
  }],
};

local held(bone) =
  local byBone = { [c.bone]: c for c in chains };
  {
    // It hangs on its chains alone, and turns no limb until it is torn apart.
    Body+: { freezeRotation: 'xyz', useGravity: false },
  } + (if bone.name in byBone then {
         HingeJoint: { axis: [0, 0, 1], connectedBody: '#Chain%s/link%d' % [byBone[bone.name].name, byBone[bone.name].links - 1] },
       } else {});

local wheel = m.group([
  m.torus(wheelRadius, 0.35) { sides: 28, rotation: [90, 0, 0], color: p.wood.mid },
  [props.block([0.35, wheelRadius * 2, 0.3], [0, 0, 0], p.wood.light, 0.05) { rotation: [0, 0, a * 30] } for a in std.range(0, 5)],
  props.disc(0.9, 0.6, [0, 0, -0.1], gold, 16),
  props.disc(0.4, 0.8, [0, 0, -0.2], red, 10),
  [props.placed([props.post(0.18, 1.2, [0, 0, 0], p.wood.dark, 6), props.ball(0.3, [0, 1.3, 0], red, 8)], [0, 0, 0]) { rotation: [0, 0, a * 60], position: [-std.sin(rad(a * 60)) * wheelRadius, std.cos(rad(a * 60)) * wheelRadius, 0] } for a in std.range(0, 5)],
]);

local fair = m.group([
  props.block([160, 2, 120], [0, floor - 1, 20], props.shaded('#b89a6a', '#d8ba8a')),
  props.patch([30, 10], [0, floor + 0.01, -2], '#a8764a'),
  // The tent behind, its stripes and bunting
  [props.block([5, 34, 0.4], [-45 + i * 5, floor + 17, 14], if i % 2 == 0 then p.coral.mid else p.cream.light, 0.1) for i in std.range(0, 18)],
  props.rod([[-40, floor + 27, 12], [0, floor + 23, 12], [40, floor + 27, 12]], 0.06, p.wood.dark, 2),
  [props.plate([[-0.7, 0], [0.7, 0], [0, -1.2]], 0.05, [-36 + i * 4, floor + 26.5 - std.abs(i - 9) * 0.45, 11.9], [p.honey.mid, p.sky.mid, p.mint.mid, p.coral.light][i % 4]) for i in std.range(0, 18)],
  // The machine's frame: two posts, a top bar with its sign, a base
  [props.block([1, 20, 1], [x, floor + 10, 2], red, 0.15) for x in [-10, 10]],
  props.block([21, 1.2, 1.2], [0, floor + 20, 2], red, 0.2),
  props.block([14, 3, 0.5], [0, floor + 22.4, 2], props.shaded('#3a2a6a', '#5a4a9a'), 0.3),
  [props.ball(0.3, [-6.4 + i * 1.07, floor + y, 1.7], p.honey.light, 6) for i in std.range(0, 12) for y in [21.1, 23.7]],
  props.plate(m.star(0.9, 0.4, 5), 0.2, [-4.5, floor + 22.4, 1.6], gold),
  props.plate(m.star(0.9, 0.4, 5), 0.2, [4.5, floor + 22.4, 1.6], gold),
  // A stretched arrow between the stars
  props.block([4.4, 0.4, 0.1], [0, floor + 22.4, 1.6], p.white, 0.05),
  props.plate([[0, -0.7], [0, 0.7], [-1, 0]], 0.1, [-2.4, floor + 22.4, 1.6], p.white),
  props.plate([[0, -0.7], [1, 0], [0, 0.7]], 0.1, [2.4, floor + 22.4, 1.6], p.white),
  props.block([22, 1, 4], [0, floor + 0.5, 1], p.wood.dark, 0.2),
  // The wheel's stand and the belt up to the frame
  props.block([1.2, wheelAt[1] - floor, 1.2], [wheelAt[0], (wheelAt[1] + floor) / 2, 0.6], p.wood.dark, 0.1),
  props.rod([[wheelAt[0], wheelAt[1], 0.8], [10, floor + 19.5, 1.4]], 0.12, '#3a3040'),
  // Balloons, a popcorn cart and cones in front
  [props.placed([props.ball([0.9, 1.1, 0.9], [0, 0, 0], c[1], 10), props.rod([[0, -1.1, 0], [0.3, -4, 0]], 0.03, p.white)], c[0]) for c in [[[-12, floor + 14, 6], p.coral.light], [[-11, floor + 15.5, 6.5], p.sky.light], [[12.5, floor + 15, 6], p.mint.light]]],
  props.trafficCone([-11, floor, -6]),
  // Near the front: a popcorn cart, and tickets blown about
  props.block([4.5, 3, 2.6], [-7.5, floor + 2.6, -16], red, 0.3),
  [props.block([0.5, 3, 2.7], [-9.4 + i * 1.25, floor + 2.6, -16.01], p.cream.light, 0.05) for i in std.range(0, 3)],
  props.block([4.2, 2.6, 2.3], [-7.5, floor + 5.4, -16], '#e0f0ff50', 0.1),
  props.ball([1.8, 1, 1.1], [-7.5, floor + 5, -16], p.honey.light, 8),
  props.plate([[-2.6, 0], [2.6, 0], [0, 1.4]], 2.8, [-7.5, floor + 6.8, -16], red),
  [props.placed([props.wheel(0.8, 0.3)], [-7.5 + side * 1.8, floor + 0.8, -17.4]) for side in [-1, 1]],
  [props.block([0.9, 0.04, 0.5], [2 + i * 2.7, floor + 0.03, -14 - (i % 2) * 3], [p.coral.light, p.honey.light][i % 2], 0.01) { rotation: [0, i * 40, 0] } for i in std.range(0, 3)],
  props.trafficCone([12, floor, -8]),
]);

level.root(
  36,
  {
    standHeight: puppetAt[1] + 5.72,
    rayLayers: [],
    level_36_laTieLian: '#Rattle',
    level_36_hand: '#TipUI/Hand',
    level_36_tipUI: '#TipUI',
    level_36_lunPan: '#Wheel',
    levle_36_bodyHingeJoints: ['#' + c.bone for c in chains],
    level_36_lianZi_node_1: '#End1',
    level_36_lianZi_node_2: '#End2',
    level_36_lianZi_node_3: '#End3',
    level_36_lianZi_node_4: '#End4',
    level_36_all_needUnFreeLianZis: ['#Chain%s/link%d' % [c.name, i] for c in chains for i in std.range(0, c.links - 1)],
  },
  level.camera([0, floor + 12, -58], [0, floor + 11.5, 0], { top: '#3a3a7a', horizon: '#f0a07a', bottom: '#f0b08a', horizonHeight: 0.45 } + stage.haze(90, 300)),
  level.walls(12.4, floor + 28),
  level.puppet(puppetAt, 0, held) { PuppetPlayerMode_Sum+: { needAutoStand: false } },
  scenery=[
    level.ground('Ground_1', [0, floor, 0], [60, 2, 30]),
    level.distant('Fair', fair),
    [chainOf(c) for c in chains],
    [frameAndEnd(c) for c in chains],
    { name: 'Wheel', position: wheelAt, children: [stage.solid('Look', wheel, stage.wood(p.white, 4))] },
    level.sound('Organ', 'puppet36/organ', 0.35) { AudioPlayer+: { playOnEnable: true } },
    { name: 'Rattle', AudioPlayer: { clip: 'puppet36/rattle', volume: 0.8 } },
    kit.canvas('TipCanvas', [
      kit.group('TipUI', [
        kit.image('Hand', 'shell/hand', [-150, -760]),
        kit.hint('Advice', '左右划动，转动轮子', 'Swipe from side to side to turn the wheel', 800, [0, 600]),
      ]),
    ]),
  ],
  tools=[],
  paint='#e85a4a',
  light=level.light(-6, { color: '#fff0dd' }),
)
