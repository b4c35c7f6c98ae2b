// A stone quay in an old river town, where a low wall stands between the puppet and the water running downstream.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 5.72;
local quay = level.groundUnder(standHeight), surface = quay - 4.4;
// The quay ends at its wall; the river runs from there to the far bank.
local edge = -1.2, farBank = 13.4;
local stone = props.shaded('#a89a8c', '#d8cbb8'), darkStone = props.shaded('#6f675f', '#9c8f80');

local quaySide = m.group([
  props.block([13, 0.6, 60], [-7.4, quay - 0.3, -9], props.shaded('#bcae9c', '#e0d4c0'), 0.1),
  // Paving stones and the kerb
  [props.patch([1.9, 1.9], [-12.6 + i % 6 * 2.1, quay + 0.01, -5 + std.floor(i / 6) * 2.1], if i % 3 == 0 then '#cfc2ae' else '#d9ccb8') for i in std.range(0, 29)],
  props.block([13, 12, 90], [-7.4, quay - 6.6, -24], darkStone),
  [props.block([0.2, 11.6, 0.1], [edge - 0.1, quay - 6.6, z], '#5c554e') for z in [-6, -2, 2]],
  // The low wall, its coping and a lamp
  props.row(props.block([0.9, 1.9, 1.9], [edge - 0.45, quay + 0.95, -8], stone, 0.12), 9, [0, 0, 2]),
  props.block([1.2, 0.35, 18], [edge - 0.45, quay + 2.05, 0], props.shaded('#b8ab9a', '#eee2cf'), 0.1),
  props.post(0.18, 7, [-5, quay, 4.6], '#3d4a5a', 8),
  props.ball([0.55, 0.75, 0.55], [-5, quay + 7.4, 4.6], p.honey.light, 10),
  props.disc(0.7, 0.2, [-5, quay + 8.1, 4.6], '#3d4a5a', 10),
  // A bollard with a coiled rope
  props.post(0.5, 1.2, [-10.6, quay, -3], '#3d4a5a', 10, 0.2),
  props.placed([m.torus(0.75, 0.18) { sides: 14, color: p.wood.light }], [-10.6, quay + 0.2, -3]) { rotation: [90, 0, 0] },
  // Houses along the quay
  [props.block([6, 9 + i % 2 * 3, 6], [-11 - i * 6.4, quay + 4.5 + i % 2 * 1.5, 20], props.shaded([p.cream.mid, p.coral.light, p.honey.light][i % 3], p.cream.light), 0.2) for i in [0, 1, 2]],
  [props.block([6.4, 0.6, 6.4], [-11 - i * 6.4, quay + 9.3 + i % 2 * 3, 20], '#b86a54', 0.1) for i in [0, 1, 2]],
  [props.block([1.2, 1.8, 0.2], [-12.6 - i * 6.4 + j * 3, quay + 5, 16.9], p.sky.light, 0.05) for i in [0, 1, 2] for j in [0, 1]],
]);

local farSide = m.group([
  props.block([16, 3, 200], [farBank + 8, surface + 1, 80], props.shaded('#7aa860', '#9ccf7a')),
  [props.tree([farBank + 4 + i % 2 * 3, surface + 2.5, -2 + i * 11], 1.3 + i % 3 * 0.2) for i in std.range(0, 6)],
  [props.rock([1.4, 0.9, 1.2], [farBank + 0.4, surface + 0.4, -6 + i * 7], darkStone, i + 3) for i in std.range(0, 7)],
  // The bridge downstream, and the hills the river comes from
  props.plate([[-22, 0], [22, 0], [22, 8], [-22, 8]], 4, [5, surface, 70], stone),
  [props.block([3, 10, 4.2], [5 + x, surface + 1, 70], darkStone, 0.2) for x in [-9, 9]],
  props.block([48, 1, 4.4], [5, surface + 8.5, 70], props.shaded('#b8ab9a', '#eee2cf'), 0.1),
  [m.cone(h[0], h[1]) { sides: 9, faceted: true, position: [h[2], surface + h[1] / 2, 170], color: props.shaded('#6f9c6a', '#a6c98e') } for h in [[44, 26, -40], [36, 20, 10], [50, 30, 60]]],
]);

local splash = level.effect('', [
  effects.inWorld.splash(p.white, { colors: [p.white, '#c8ecf2', '#8fd4e0'], burst: 14, spread: 35, speed: [3, 6], width: [0.08, 0.15] }),
  effects.inWorld.puff('#e8f8fa', { burst: 3, gravity: [0, 2, 0] }),
], 'puppet20/splash', 0.9);

level.root(
  20,
  {
    standHeight: standHeight,
    pushesBrokenBones: false,
    level_20_tx_shuiHuas: level.links('Splash', 8),
    level_20_forward_wall: '#sides/back',
    level_20_bgAudioSource_river: '#River',
  },
  level.camera([2, quay + 9, -58], [2, quay + 1, 0], { top: '#78bde8', horizon: '#e6f4f0', bottom: '#fff4e0', horizonHeight: 0.5 } + stage.haze(90, 300)),
  level.walls(12.4, quay + 28),
  level.puppet([-7, quay, 0], 20),
  scenery=[
    level.ground('Ground_1', [-7.4, quay, 0], [12.4, 14, 40]),
    level.ground('QuayWall', [edge - 0.45, quay + 2.2, 0], [0.9, 2.2, 40]),
    level.prop('Quay', quaySide),
    level.distant('FarBank', farSide),
    stage.backdrop('Water', m.plane([farBank - edge + 2, 320]), stage.glowing(p.white) { texture: 'puppet20/river', tiling: [1, 16] }, [(edge + farBank) / 2, surface, 60])
    + level.looping(5, { '.': { position: [[0, [0, 0, 0]], [5, [0, 0, 20], 'Linear']] } }),
    level.glowing('Clouds', m.group([props.cloud(at[0], at[1], props.shaded('#e4f0ff', p.white)) for at in [[[-20, 30, 90], 1.6], [[22, 38, 120], 2]]]))
    + level.looping(50, { '.': { position: anim.wave([4, 0, 0]) } }),
    level.sound('River', 'puppet20/river', 0.8),
    level.pool('Splash', 8, splash),
  ],
  // Limbs sink in a little before the current has them.
  tools=[level.ground('water_break_0', [(edge + farBank) / 2, surface - 0.5, 90], [farBank - edge, 6, 200]) { BoxCollider+: { friction: 0, bounciness: 0 } } + level.tool],
  paint='#5fa8c8',
  light=level.light(10),
)
