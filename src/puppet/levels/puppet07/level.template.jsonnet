// A diving board on a volcanic island at sunset, above a pool of lava.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 16.43649, surface = -11.96;
local board = level.groundUnder(standHeight);
local basalt = '#6b5578', darkBasalt = '#4d3f62', ember = '#ffb347';

local column(x, z, top, radius=2.5) = [
  m.cylinder(radius, top - surface + 1) { sides: 6, faceted: true, position: [x, (top + surface - 1) / 2, z], color: [[0, '#e0684c'], [1, basalt]] },
  m.cylinder(radius * 1.03, 0.5) { sides: 6, faceted: true, position: [x, top, z], color: '#937aa0' },
];

local palm(position, lean, scale=1) = props.placed([
  m.tube([[0, 0, 0], [lean * 0.3, 5, 0], [lean, 10, 0]], [[0, 0.6], [1, 0.35]], 3) { sides: 6, color: p.wood.dark },
  props.placed(m.group([m.tube([[0, 0, 0], [2.2, 1.1, 0], [4.8, -1.2, 0]], [[0, 0.2], [0.45, 0.9], [1, 0.05]], 3) { sides: 4, color: props.shaded(p.mint.dark, p.leaf.mid) }]) { repeat: { count: 7, rotation: [0, 51, 0] } }, [lean, 10, 0]),
  [props.ball(0.5, [lean + x, 9.4, -0.5], '#7a4c2c', 6) for x in [-0.45, 0.45]],
], position, scale);

local tower = m.group([
  [column(at[0], at[1], at[2]) for at in [[-11.4, 0, board - 1.3], [-12, 4.6, board + 1], [-15, -2.5, 5], [-8.6, 3.6, 2], [-10.2, -4.2, -3], [-6.4, -1.2, -7.4], [-13.6, -7.4, -8]]],
  props.block([12.6, 0.7, 5.6], [-7.7, board - 0.35, 0], p.mint.mid, 0.3),
  props.row(props.patch([0.4, 5], [-4.2, board + 0.02, 0], p.white), 3, [0.9, 0, 0]),
  props.disc(0.5, 5, [-9.8, board - 1, 0], props.steel, 10),
  [props.rod([[-13.4, board, z], [-13.4, board + 3.6, z], [-9.6, board + 3.6, z], [-9.6, board, z]], 0.2, p.cream.light) { round: 1.2 } for z in [-2.6, 2.6]],
  // A life ring, for all the good that it does
  props.placed([m.torus(1.4, 0.5) { sides: 5, arc: 45, color: if i % 2 == 0 then p.white else p.coral.dark, rotation: [0, i * 45, 0] } for i in std.range(0, 7)], [-11, board - 5.4, -2.8]) { rotation: [90, 0, 0] },
]);

local shore = m.group([
  [props.rock([6 + i % 3, 3.4 + i % 2 * 1.4, 5], [-28 + i * 8, surface, 30 + i * 5 % 7], props.shaded('#e0684c', basalt), i) for i in std.range(0, 7)],
  [props.rock([4.4, 2.6 + i % 2, 3.6], [-14 + i * 5.6, surface - 0.4, -18 - i % 2 * 1.5], props.shaded('#e0684c', darkBasalt), i + 9) for i in std.range(0, 5)],
  props.block([50, 2, 20], [0, surface + 0.2, -30], darkBasalt),
  [column(at[0], at[1], at[2]) for at in [[13.6, 9, -3], [11, 13, -6.5], [15.5, 14, 0]]],
  palm([13.4, -3, 9], -3, 1.15),
  palm([-3, surface + 3, 34], 2, 1.1),
  palm([3, surface + 2, 36], -1.5, 0.8),
  props.patch([500, 260], [0, surface - 0.2, 164], '#8a6690'),
  props.placed([
    m.lathe([[52, 0], [30, 14], [15, 34], [9, 46], [6.5, 43], [0, 43]], 2) { sides: 11, faceted: true, rough: { height: 1.2, size: 12 }, color: props.shaded('#8a6690', darkBasalt) },
  ], [14, surface - 7, 120]),
  [m.cone(peak[0], peak[1]) { sides: 7, faceted: true, position: [peak[2], surface + peak[1] / 2, 190], color: '#8a6690' } for peak in [[50, 36, -52], [36, 24, -12], [44, 30, 70]]],
]);

local flows = props.placed([
  props.ball([8, 2, 8], [0, 45, 0], p.honey.mid),
  [m.tube(path, [[0, 2], [1, 0.7]], 3) { sides: 5, color: props.shaded('#f4693c', p.honey.mid) } for path in [
    [[-2, 46, -8], [-5, 36, -13], [-3, 26, -20], [-9, 15, -28], [-7, 5, -42]],
    [[4, 46, -7], [7, 38, -11], [9, 29, -15.5]],
  ]],
], [14, surface - 7, 120]);

local rising(color, fields) = effects.inWorld.puff(color, { loop: true, duration: 1, burst: 0, spread: 15, drag: 0 } + fields);

level.root(
  7,
  { standHeight: standHeight, pushesBrokenBones: false, Level_7_shuiHuaTxs: level.links('Splash', 6), level_7_bgAudio: '#Simmer' },
  level.camera([0, 16, -61], [0, 4, 0], { top: '#9a7fe0', horizon: '#ffc9a0', bottom: '#ff9f80', horizonHeight: 0.62 } + stage.haze(80, 380)),
  level.walls(13.2, 32),
  level.puppet([-5, board, 0], -14),
  scenery=[
    level.ground('Ground_1', [-7.7, board, 0], [12.6, 0.8, 8]),
    level.ground('Column', [-11.4, board - 1, 0], [4.6, 30, 10]),
    level.ground('Step', [-6.6, -7.2, 0], [4.6, 10, 10]),
    level.prop('Tower', tower),
    level.distant('Shore', shore),
    level.glowing('Flows', m.group([flows, props.disc(11, 1, [-30, 30, 230], p.honey.light, 28)])),
    level.glowing('Clouds', m.group([props.cloud(at[0], at[1], props.shaded('#f7a8b0', '#ffe4d0')) for at in [[[-30, 50, 150], 2], [[38, 64, 160], 2.4], [[-8, 80, 170], 1.8]]])),
    stage.backdrop('Lava', m.plane([80, 64]), stage.glowing(p.white) { texture: 'puppet07/lava', tiling: [3.2, 2.2] }, [0, surface, 6])
    + level.looping(14, { '.': { position: anim.wave([1.6, 0, 0.8]) } }),
    rising('#d8b8d0', { rate: 1.2, lifetime: 5, speed: 0.1, gravity: [0.03, 0.02, 0], width: [0.45, 0.6] }) { name: 'Smoke', position: [14, surface + 41, 120], scale: 30 },
    rising(p.honey.light, { sprite: 'kit/fxGlow', rate: 7, box: [3.4, 0, 2], lifetime: [1.5, 3], speed: [0.2, 0.6], gravity: [0, 0.1, 0], width: [0.08, 0.16] }) { name: 'Embers', position: [0, surface, 0], scale: 7 },
    rising(ember, { sprite: 'kit/fxDrop', rate: 5, box: [3, 0, 3], lifetime: 0.8, speed: [0.9, 1.3], gravity: [0, -3, 0], width: [0.1, 0.2] }) { name: 'Blips', position: [2, surface, 2], scale: 7 },
    level.sound('Simmer', 'puppet07/simmer', 0.8),
    level.pool('Splash', 6, level.effect('', [
      effects.inWorld.splash(p.white, { colors: [p.cream.light, p.honey.mid, p.honey.light], burst: 9, spread: 28, speed: [2.5, 4.6] }),
      effects.inWorld.puff(p.lilac.light, { burst: 2, gravity: [0, 4, 0] }),
    ], 'puppet07/plop', 1.2)),
  ],
  // Limbs sink in a little.
  tools=[level.ground('rongYan_break_0', [0, surface - 0.6, 0], [60, 4, 40]) + level.tool],
  // Scorched, with the face still showing.
  paint='#67637c',
  light=level.light(fields={ color: '#ffe6cc', ground: '#ffb088' }),
)
