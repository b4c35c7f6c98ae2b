// The flat roof of a town block under repair. A crane beside it holds bricks and railings on its hooks, and drops
// them one by one into the street below.
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local roof = level.groundUnder(18.10649), street = level.groundUnder(2.756485);
local edge = 1.6, jib = 27, hooks = [[5.4, 'shiTou'], [8.4, 'lanGan'], [11.2, 'shiTou']];
local brick = props.shaded('#b85a3c', '#e0825a'), concrete = props.shaded('#9c948c', '#c8c0b4');

local block = m.group([
  props.block([18, roof - street, 14], [edge - 9, (roof + street) / 2, 5], props.shaded('#d8b890', '#f0dcc0'), 0.2),
  props.block([18.4, 0.6, 14.4], [edge - 9, roof + 0.1, 5], concrete, 0.1),
  // Windows, a door and the scaffold on the front
  [props.block([2, 2.6, 0.2], [edge - 15 + i % 4 * 4, street + 4 + std.floor(i / 4) * 5, -2.1], p.sky.light, 0.05) for i in std.range(0, 11)],
  props.block([2.6, 3.6, 0.2], [edge - 3, street + 1.8, -2.1], p.wood.dark, 0.1),
  [props.rod([[edge - 17 + x * 4, street, -2.8], [edge - 17 + x * 4, roof - 0.5, -2.8]], 0.1, p.honey.mid) for x in std.range(0, 4)],
  [props.rod([[edge - 17.5, street + y * 4, -2.8], [edge - 0.5, street + y * 4, -2.8]], 0.1, p.honey.mid) for y in std.range(1, 3)],
  // On the roof: a water tank, a chimney and a heap of sand
  props.post(1.4, 3, [edge - 14, roof + 0.4, 4], '#8a9aa8', 12),
  props.block([1.4, 3, 1.4], [edge - 10, roof + 1.9, 6], brick, 0.1),
  props.ball([2.4, 0.9, 1.6], [edge - 3, roof + 0.4, 3], p.honey.light, 10),
]);

local crane = m.group([
  props.block([1.2, jib - street + 3, 1.2], [14.6, (jib + street) / 2, 6], p.honey.mid, 0.1),
  [props.rod([[14, street + y * 3, 5.4], [15.2, street + y * 3 + 3, 6.6]], 0.08, p.honey.dark) for y in std.range(0, 9)],
  props.block([24, 1, 1.2], [8, jib + 1, 6], p.honey.mid, 0.1),
  props.block([3, 2, 2.4], [19, jib + 0.2, 6], concrete, 0.1),
  props.block([2, 1.6, 1.8], [14.6, jib + 2.2, 6], p.coral.mid, 0.2),
]);

local street_ = m.group([
  props.block([140, 2, 120], [0, street - 1, 20], props.shaded('#5a5a64', '#78787e')),
  props.row(props.patch([2.6, 0.4], [3, street + 0.01, -6], p.white), 4, [3.5, 0, 0]),
  props.block([140, 0.5, 4], [0, street + 0.25, -9], concrete),
  props.trafficCone([4, street, -4]),
  props.trafficCone([12, street, -5]),
  props.stripes(6, 1.2, [8, street, -7]),
]);

local neighbour(x, height, color) = level.distant('House', m.group([
  props.block([10, height, 10], [0, height / 2, 0], props.shaded(color, p.cream.light), 0.2),
  [props.block([1.8, 2.4, 0.2], [-3 + i % 3 * 3, 3 + std.floor(i / 3) * 4.5, -5.1], p.sky.light, 0.05) for i in std.range(0, 3 * std.floor(height / 5) - 1)],
]), [x, street, 26]) { Puppet_Level_22_building: {} };

local piece(name, mesh, collider) = {
  name: name,
  layer: 'puppet',
  Body: { mass: 8, drag: 0.2, angularDrag: 0.5, freezePosition: 'xyz', freezeRotation: 'xyz', continuous: true },
  BoxCollider: collider { friction: 0.6, bounciness: 0.05 },
  Puppet_ThrowObj: {},
  Puppet_Level_22_throwObj: {},
  children: [stage.solid('Look', mesh, stage.rubber())],
} + level.tool;

local bricks = m.group([
  props.block([2.6, 0.3, 1.6], [0, -2.1, 0], p.wood.light, 0.05),
  [props.block([1.2, 0.55, 0.75], [-0.65 + i % 2 * 1.3, -1.6 + std.floor(i / 4) * 0.6, -0.4 + std.floor(i / 2) % 2 * 0.8], brick, 0.08) for i in std.range(0, 7)],
]);
local railing = m.group([
  props.block([3.4, 0.2, 0.2], [0, -0.6, 0], '#5a6a7a', 0.05),
  props.block([3.4, 0.2, 0.2], [0, -2.4, 0], '#5a6a7a', 0.05),
  [props.block([0.16, 1.8, 0.16], [-1.6 + i * 0.8, -1.5, 0], '#6a7a8a', 0.03) for i in std.range(0, 4)],
]);
local hookLook(length) = m.group([
  props.rod([[0, length, 0], [0, 0.4, 0]], 0.05, '#3a3a44'),
  props.rod([[-1, -0.3, 0], [0, 0.4, 0], [1, -0.3, 0]], 0.05, '#3a3a44'),
]);

level.root(
  22,
  {
    standHeights: { Ground_1: 18.10649, Ground_2: 2.756485 },
    standHeight: 18.10649,
    level_22_autoFallObjs: ['#Hook%d/%s_break_3000' % [i + 1, hooks[i][1]] for i in std.range(0, std.length(hooks) - 1)],
    level_22_tie: 'puppet22/tie',
    level_22_shi: 'puppet22/shi',
  },
  level.camera([2, roof + 8, -58], [2, roof, 0], { top: '#7ab0e0', horizon: '#f4ecd8', bottom: '#f8dcc0', horizonHeight: 0.5 } + stage.haze(90, 300)) {
    Puppet_Level_22_Camera: { target: '#Bip001 Spine' },
  },
  level.walls(12.4, roof + 24),
  level.puppet([-6, roof, 0], 15),
  scenery=[
    level.ground('Ground_1', [edge - 9, roof, 0], [18, roof - street, 30]),
    level.prop('Block', block),
    // It could tremble, when something asks it to.
    level.distant('Crane', crane) { Puppet_Level_22_shakePar: {} },
    level.distant('Street', street_),
    neighbour(-16, 26, p.coral.light),
    neighbour(18, 20, p.honey.light),
    level.glowing('Clouds', m.group([props.cloud(at[0], at[1], props.shaded('#e4f0ff', p.white)) for at in [[[-20, roof + 20, 90], 1.6], [[16, roof + 28, 110], 2]]])),
    level.sound('Site', 'puppet22/site', 0.6) { AudioPlayer+: { playOnEnable: true } },
  ] + [{
    name: 'Hook%d' % (i + 1),
    position: [hooks[i][0], jib - 5 - i % 2 * 2, 0],
    children: [level.distant('Cable', hookLook(6 + i % 2 * 2)), piece(hooks[i][1] + '_break_3000', if hooks[i][1] == 'lanGan' then railing else bricks, if hooks[i][1] == 'lanGan' then { center: [0, -1.5, 0], size: [3.4, 2, 0.6] } else { center: [0, -1.7, 0], size: [2.6, 1.2, 1.6] })],
  } for i in std.range(0, std.length(hooks) - 1)],
  tools=[level.ground('Ground2_break_5300', [0, street, 0], [120, 4, 60]) + level.tool],
  paint='#e0825a',
  light=level.light(8),
)
