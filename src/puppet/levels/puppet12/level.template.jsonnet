// A mine field in a timber yard. Two sprung trapdoors close a pit full of mines; the puppet waits on a stack of
// crates above them.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local highStand = 21.8919;
local ledge = level.groundUnder(highStand);
// The boards hang from this point; each is 9 long and hinged at its outer end.
local boardsAt = [0, 6, 0], boardLength = 9.1, boardY = boardsAt[1] - 0.42;
local pitFloor = boardY - 10, pitHalf = 9.4;
local mineXs = [-6.5, -2.2, 2.2, 6.5];
// The crates where the puppet waits, as far in from the edge as the pit allows.
local crateX = 8.6;

local plank(length, color) = m.group([
  props.block([length, 0.8, 7], [0, 0, 0], color, 0.15),
  props.row(props.block([0.08, 0.82, 7.02], [-length / 2 + 1.5, 0, 0], p.wood.dark), std.floor(length / 1.5) - 1, [1.5, 0, 0]),
  props.row(props.ball([0.16, 0.06, 0.16], [-length / 2 + 0.6, 0.41, -2.8], props.steel, 6), 2, [length - 1.2, 0, 0]),
  props.block([length * 0.6, 0.02, 1.6], [0, 0.41, -1.6], p.honey.mid),
]);

local board(name, side) = {
  local restX = if side > 0 then 4.58 else -4.66,
  name: name,
  position: [restX, -0.42, 0],
  Body: { mass: 12, angularDrag: 2, freezePosition: 'z', freezeRotation: 'xy' },
  BoxCollider: { size: [boardLength, 0.8, 7], friction: 0.8 },
  HingeJoint: { axis: [0, 0, 1], anchor: [side * boardLength / 2, 0, 0], limits: [-80, 80] },
  children: [level.prop('Plank', plank(boardLength, if side > 0 then p.wood.light else '#e8c48c'))],
};

local coil(x) = m.group([m.torus(0.55, 0.1) { sides: 8, rotation: [90, 0, 0], position: [x, boardY - 1 - i * 0.45, -2.6], color: props.steel } for i in std.range(0, 5)]);

local mineMesh = m.group([
  props.post(1.3, 0.6, [0, 0, 0], '#5b6a52', 16, 0.2),
  props.post(1.05, 0.3, [0, 0.6, 0], '#748566', 16, 0.1),
  props.post(0.3, 0.3, [0, 0.9, 0], props.slate, 8),
  props.row(props.ball(0.12, [-0.9, 0.3, -1.2], props.steel, 5), 4, [0.6, 0, 0]),
]);

local mineAt(i, by=[0, 0, 0]) = [mineXs[i] + by[0], pitFloor + by[1], [0.8, -0.6, 0.4, -0.8][i] + by[2]];
local mines = {
  name: 'Mines',
  children: [
    level.prop((i + 1) + '+diLeiSum_break_0', mineMesh, mineAt(i)) + level.tool {
      BoxCollider: { center: [0, 0.6, 0], size: [2.6, 1.4, 2.6] },
      children: [level.glowing('Light', props.ball(0.24, [0, 1.2, 0], '#ff5040', 8)) + level.looping(0.9, { '.': { scale: [[0, 1], [0.1, 1.5], [0.3, 1], [0.9, 1]] } })],
    }
    for i in std.range(0, 3)
  ] + [{
    name: 'explosionTx',
    children: [
      level.effect('' + (i + 1), [
        effects.inWorld.puff('#fff0d0', { burst: 10, speed: [1, 3], lifetime: [0.6, 1.2], width: [0.5, 0.9] }),
        effects.inWorld.puff('#6b5d70', { burst: 8, speed: [0.4, 1.4], lifetime: [1.4, 2.4], gravity: [0, 0.5, 0], width: [0.6, 1] }),
        effects.inWorld.splash(p.honey.mid, { colors: [p.honey.light, '#ff8a4a', p.white], burst: 24, spread: 120, speed: [4, 8], lifetime: [0.3, 0.7] }),
        effects.inWorld.sparkle(p.honey.light, { burst: 6 }),
      ], 'puppet12/boom', 1.5) { position: mineAt(i, [0, 1, 0]) }
      for i in std.range(0, 3)
    ],
  }, {
    name: 'explosionObj',
    children: [
      {
        name: '' + (i + 1),
        active: false,
        children: [
          level.prop('Shard' + k, props.block([0.8, 0.3, 0.7], [0, 0, 0], ['#5b6a52', '#748566', props.slate][k % 3], 0.1), mineAt(i, [k * 0.5 - 1, 1 + k * 0.2, 0])) {
            layer: 'NoRays',
            Body: { mass: 2, drag: 0.4, angularDrag: 0.5 },
            BoxCollider: { size: [0.8, 0.3, 0.7] },
          }
          for k in std.range(0, 4)
        ],
      }
      for i in std.range(0, 3)
    ],
  }],
};

local crate(position, size, color) = props.placed([
  props.block(size, [0, size[1] / 2, 0], color, 0.15),
  props.block([size[0] + 0.1, 0.5, size[2] + 0.1], [0, size[1] - 0.4, 0], p.wood.dark, 0.1),
  props.block([size[0] + 0.1, 0.5, size[2] + 0.1], [0, 0.4, 0], p.wood.dark, 0.1),
  props.plate([[-size[0] / 2 + 0.4, 0.8], [-size[0] / 2 + 1.2, 0.8], [size[0] / 2 - 0.4, size[1] - 0.8], [size[0] / 2 - 1.2, size[1] - 0.8]], 0.1, [0, 0, -size[2] / 2 - 0.05], p.wood.dark),
], position);

local yard = m.group([
  // The pit, lined with boards, and its rim
  props.block([2 * pitHalf + 0.4, 0.6, 10], [0, pitFloor - 0.3, 1.5], '#6b5574'),
  props.patch([2 * pitHalf, 9], [0, pitFloor + 0.01, 1.5], '#8a7462'),
  props.panel([2 * pitHalf, boardY - pitFloor], [0, (boardY + pitFloor) / 2, 5.2], props.shaded('#4d3f52', '#7a6270')),
  [props.block([1.4, boardY - pitFloor + 1, 9], [side * (pitHalf + 0.7), (boardY + pitFloor) / 2 - 0.5, 1.5], p.wood.dark, 0.2) for side in [-1, 1]],
  // The earth, cut away in front of the pit
  [props.block([22, boardY - pitFloor + 1, 12], [side * (pitHalf + 12.4), (boardY + pitFloor) / 2 - 0.5, -4], '#b8905e', 0.2) for side in [-1, 1]],
  props.block([60, 14, 12], [0, pitFloor - 7.6, -4], props.shaded('#8a6a4a', '#b8905e'), 0.2),
  props.row(props.rock([0.9, 0.5, 0.5], [-pitHalf - 3, pitFloor - 2, -10.1], '#9a7a58', 3), 6, [4.6, -1.3, 0]),
  // Bands of earth and stone in the cut, and roots
  [props.block([60.2, 0.9, 0.2], [0, pitFloor - 3 - band * 3.4, -10.05], ['#a07e56', '#c29a68', '#8f6e4c'][band % 3]) for band in [0, 1, 2]],
  [props.rock([1.4 + i % 3 * 0.5, 0.8 + i % 2 * 0.4, 0.6], [-24 + i * 7.1, pitFloor - 4.5 - i * 5 % 9, -10.2], props.shaded('#8a8098', '#b0a6c0'), i + 40) for i in std.range(0, 6)],
  [props.rod([[x, boardY - 1, -10.1], [x + 1.2, boardY - 3, -10.1], [x + 0.6, boardY - 5.4, -10.1]], 0.14, '#7a5a3a', 1) for x in [-20, -15, 14, 19]],
  props.patch([60, 3], [0, boardY + 0.02, -8.5], p.leaf.mid),
  [props.block([18, 1, 12], [side * (pitHalf + 10), boardY - 0.5, 1.5], p.cream.mid, 0.2) for side in [-1, 1]],
  coil(boardLength - 0.8) { position: [0, 0, 0] },
  coil(-boardLength + 0.8),
  // Hinges at the outer ends
  [props.disc(0.5, 7.4, [side * (boardLength + 0.05), boardY, 0], props.steel, 10) { rotation: [0, 0, 0] } for side in [-1, 1]],
  // Crates where the puppet stands, and a warning sign
  crate([crateX, boardY, 2], [5.6, ledge - boardY, 6], p.wood.light),
  crate([-10.4, boardY, 3], [5, 5, 5], '#e8c48c'),
  crate([-10.6, boardY + 5, 3.4], [4, 4, 4], p.wood.mid),
  props.placed([
    props.post(0.2, 6, [0, 0, 0], p.wood.dark, 5),
    m.extrusion([[-2.4, 0], [2.4, 0], [0, 4]], 0.3) { position: [0, 5, -0.3], color: p.honey.mid },
    m.extrusion([[-1.9, 0.35], [1.9, 0.35], [0, 3.5]], 0.32) { position: [0, 5, -0.32], color: p.white },
    props.block([0.45, 1.6, 0.3], [0, 6.9, -0.5], p.ink, 0.1),
    props.ball(0.26, [0, 5.8, -0.5], p.ink, 6),
  ], [-7.6, boardY, 4.5]),
  props.stripes(10, 0.5, [0, boardY - 1.2, -3.7]) { scale: [1.9, 1, 1] },
]);

local distance = m.group([
  props.patch([200, 120], [0, boardY - 0.1, 60], p.leaf.mid),
  [props.pine([x, boardY, 40 + std.abs(x) % 7 * 3], 1.3 + std.abs(x) % 3 * 0.2) for x in [-30, -22, -15, 16, 24, 32]],
  [props.tree([x, boardY, 70], 1.6) for x in [-40, -8, 12, 44]],
  // Stacks of logs
  [props.placed([m.cylinder(1.1, 9) { sides: 10, rotation: [0, 0, 0], position: [0, 1.1 + row * 1.9, z], color: p.wood.mid } { rotation: [90, 0, 0] } for row in [0, 1] for z in [-2.2, 0, 2.2]], [x, boardY, 28]) for x in [-20, 22]],
]);

level.root(
  12,
  {
    standHeights: { Ground_1: highStand, Ground_2: 1005.5768 },
    level_12_banZi_left: '#Ground_2_left',
    level_12_banZi_right: '#Ground_2_right',
    level_12_baoZhaClip: 'puppet12/bang',
    level_12_bgAudio: '#Birdsong',
    level_12_springClip: 'puppet12/twang',
  },
  level.camera([0, boardY + 12, -60], [0, boardY + 6, 0], { top: '#6db9f0', horizon: '#e8f4fc', bottom: p.leaf.light, horizonHeight: 0.55 } + stage.haze(90, 320)),
  level.walls(12.4, ledge + 18),
  level.puppet([crateX - 0.2, ledge, 0.5], -16),
  scenery=[
    level.ground('Ground_1', [crateX, ledge, 2], [5.6, 2, 6]),
    level.ground('Ground_1', [-10.4, boardY + 9, 3], [4, 2, 4]),
    [level.ground('Ground_3', [side * (pitHalf + 10), boardY, 1.5], [18, 2, 12]) for side in [-1, 1]],
    level.ground('PitFloor', [0, pitFloor, 0], [2 * pitHalf, 2, 12]),
    { name: 'Boards', position: boardsAt, children: [board('Ground_2_left', 1), board('Ground_2_right', -1)] },
    mines,
    level.prop('Yard', yard),
    level.backdrop('Distance', distance),
    level.glowing('Clouds', m.group([props.cloud(at[0], at[1]) for at in [[[-20, 46, 150], 1.8], [[24, 60, 160], 2.2]]])),
    level.sound('Birdsong', 'puppet12/yard', 0.6),
  ],
  tools=[],
  paint=p.honey.mid,
)
