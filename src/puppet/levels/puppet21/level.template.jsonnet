// A fruit stall in a street market in the tropics, where a durian sits on the counter beside the mangoes.
local anim = import 'anim.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = -1.28;
local street = level.groundUnder(standHeight);
local here(object) = object { position: [object.position[0], object.position[1] + street, object.position[2]] };
local counterTop = 4.2, counterAt = 7.4, radius = 1.35;

// Rings of short spikes on a green-gold husk
local durian = m.group([
  props.ball([radius, radius * 1.12, radius], [0, 0, 0], props.shaded('#6f8a2c', '#c8c048'), 16),
  [m.group([m.group([m.cone(0.24, 0.55) { sides: 4, faceted: true, position: [0, radius * 1.05, 0], color: props.shaded('#7a8a30', '#d8cf68') }]) { rotation: [lat, 0, 0] }]) { repeat: { count: 9, rotation: [0, 40, 0] }, rotation: [0, lat / 3, 0] } for lat in [20, 50, 80, 110, 140]],
  m.cone(0.26, 0.6) { sides: 4, faceted: true, position: [0, radius * 1.15, 0], color: '#a8a040' },
  props.post(0.12, 0.5, [0, radius * 1.1, 0], p.wood.dark, 6),
]);

local awning(x, width, colors) = [
  props.block([width / 6, 0.5, 4.4], [x - width / 2 + width / 12 + i * width / 6, 9.2 - 0.02 * i % 2, -0.8], colors[i % 2], 0.08)
  for i in std.range(0, 5)
];

local stall = m.group([
  // The counter, its crates and its fruit
  props.block([8.6, counterTop, 5], [counterAt, counterTop / 2, 1.2], props.shaded(p.wood.dark, p.wood.light), 0.15),
  props.block([9, 0.35, 5.4], [counterAt, counterTop + 0.17, 1.2], p.wood.light, 0.1),
  [props.rod([[counterAt + x, 0, -1.35], [counterAt + x, counterTop, -1.35]], 0.08, p.wood.dark) for x in [-3, -1, 1, 3]],
  [props.ball([0.55, 0.42, 0.42], [counterAt - 3.4 + i * 0.9, counterTop + 0.7, 2.2 + i % 2 * 0.7], props.shaded('#f0a030', '#ffd24a'), 8) for i in std.range(0, 3)],
  [props.ball([0.3, 1, 0.3], [counterAt + 2.6 + i * 0.35, counterTop + 0.9, 2.6], props.shaded('#e8c830', '#fff080'), 6) { rotation: [0, 0, 30 - i * 15] } for i in std.range(0, 3)],
  [props.ball([1.1, 1.2, 1.1], [counterAt + 2 + i * 1.6, counterTop + 1.2, 3.6], props.shaded('#6f8a2c', '#b8b040'), 12) for i in [0, 1]],
  // Posts, the awning and the price board
  [props.post(0.16, 9.2, [counterAt + x, 0, -1.6], p.wood.dark, 8) for x in [-4.3, 4.3]],
  awning(counterAt, 10, [p.coral.mid, p.cream.light]),
  props.block([3.2, 1.6, 0.2], [counterAt + 2.4, counterTop + 2.6, -1.9], p.cream.light, 0.1),
  props.block([2.4, 0.3, 0.22], [counterAt + 2.4, counterTop + 2.8, -2], p.coral.dark, 0.05),
  props.block([1.6, 0.3, 0.22], [counterAt + 2.2, counterTop + 2.2, -2], p.leaf.dark, 0.05),
]);

local market = m.group([
  props.block([120, 2, 140], [0, -1, -10], props.shaded('#b8a890', '#d8c8ae')),
  [props.patch([3.6, 3.6], [-12 + i % 8 * 4, 0.01, -8 - std.floor(i / 8) * 4], if (i + std.floor(i / 8)) % 2 == 0 then '#cbbba2' else '#d6c7ad') for i in std.range(0, 31)],
  props.row(props.patch([1, 60], [-30, 0.01, 20], '#c8b89e'), 10, [6, 0, 0]),
  // Stalls across the street, paper lanterns and palms
  [props.block([7, 4, 4], [-22 + i * 9, 2, 24], props.shaded(p.wood.mid, p.wood.light), 0.15) for i in std.range(0, 4)],
  [m.group(awning(-22 + i * 9, 8, [[p.sky.mid, p.honey.mid, p.leaf.mid, p.lilac.mid, p.mint.mid][i], p.cream.light])) { position: [0, -4.6, 25] } for i in std.range(0, 4)],
  props.rod([[-26, 13, 20], [-8, 11.6, 20], [10, 13, 20], [26, 12, 20]], 0.05, '#5a4a3a', 2),
  [props.ball([0.6, 0.75, 0.6], [-22 + i * 6, 11.6 + (i % 2) * 0.5, 20], [p.coral.mid, p.honey.mid][i % 2], 10) for i in std.range(0, 7)],
  [props.tree([x, 0, 40 + x % 3], 1.6, p.leaf) for x in [-18, 4, 22]],
  [props.block([10, 14 + i % 3 * 4, 8], [-30 + i * 12, 7 + i % 3 * 2, 48], props.shaded([p.cream.mid, p.honey.light, p.coral.light][i % 3], p.cream.light), 0.2) for i in std.range(0, 5)],
]);

level.root(
  21,
  {
    standHeight: standHeight,
    level_21_touch_liuLian_clip: 'puppet21/thump',
  },
  level.camera([0, street + 10, -58], [0, street + 6, 0], { top: '#58b0e8', horizon: '#fff2d0', bottom: '#ffe8c0', horizonHeight: 0.45 } + stage.haze(80, 260)),
  level.walls(12.4, street + 30),
  here(level.puppet([-5, 0, 0], 15)),
  scenery=[
    here(level.ground('Ground_1', [0, 0, 0], [60, 2, 30])),
    here(level.ground('Counter', [counterAt, counterTop, 1.2], [8.6, counterTop, 5])),
    level.prop('Stall', stall, [0, street, 0]),
    level.distant('Market', market) { position: [0, street, 0] },
    level.glowing('Sun', m.group([props.disc(4, 0.5, [-18, 34, 90], p.honey.light, 24)])) { position: [0, street, 0] },
    level.sound('Market', 'puppet21/market', 0.5) { AudioPlayer+: { playOnEnable: true } },
  ],
  // Dragged like the puppet, and a spiky blow when thrown
  tools=[here({
    name: 'liuLian_break_1500',
    layer: 'puppet',
    position: [counterAt - 1.2, counterTop + radius * 1.12, 0],
    Body: { mass: 6, drag: 0.1, angularDrag: 0.5, freezePosition: 'z' },
    SphereCollider: { radius: radius * 1.05, friction: 0.6, bounciness: 0.1 },
    Puppet_Level_21_liuLian: {},
    children: [stage.solid('Durian', durian, stage.rubber())],
  } + level.tool)],
  paint='#c8c048',
  light=level.light(-6),
)
