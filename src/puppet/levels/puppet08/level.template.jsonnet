// A town seen from the top of its tallest tower. The puppet stands on the roof with a parachute on its back; far
// below are roofs, a church spire and the street.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 16.11649;
local roof = level.groundUnder(standHeight), street = roof - 66;
local towerX = 10, spireX = -12;
local hues = [p.coral, p.honey, p.sky, p.lilac, p.mint];

local windows(width, height, step=[3, 4.2], color=p.cream.light) =
  props.grid(props.panel([1.3, 2], [-width / 2 + 1.8, 2.4, -0.05], color), std.floor((width - 2) / step[0]), std.floor((height - 3) / step[1]), step);

// A house of `height` by its foot, facing -z, with a pitched roof.
local house(x, z, width, height, hue, roofHue) = props.placed([
  props.block([width, height, 9], [0, height / 2, 4.5], hue.mid, 0.2),
  windows(width, height) { position: [0, 0, 0] },
  m.extrusion([[-width / 2 - 0.8, 0], [width / 2 + 0.8, 0], [0, 4]], 10) { position: [0, height, 4.5], color: roofHue.dark },
  props.block([1.4, 3, 1.4], [width / 4, height + 2.5, 6], p.cream.dark),
], [x, street, z]);

local tower = m.group([
  props.block([12, roof - street, 12], [towerX, (roof + street) / 2, 3], props.shaded(p.sky.dark, p.sky.mid), 0.3),
  props.block([13, 1.2, 13], [towerX, roof - 0.6, 3], p.cream.light, 0.3),
  [props.row(props.panel([1.6, 2.6], [towerX - 4 + i * 2.7, roof - 6, -3.05], p.cream.light), 12, [0, -5, 0]) for i in [0, 1, 2, 3]],
  // A water tank and an aerial on the roof
  props.placed([
    [props.post(0.18, 2, [x, 0, z], props.slate, 4) for x in [-1.2, 1.2] for z in [-1.2, 1.2]],
    props.post(1.8, 2.6, [0, 2, 0], p.wood.mid, 12),
    m.cone(2, 1) { sides: 12, position: [0, 5.1, 0], color: p.wood.dark },
  ], [towerX + 3.6, roof, 6]),
  props.post(0.12, 6, [towerX - 4.6, roof, 7], props.slate, 4),
  props.block([2.6, 0.12, 0.12], [towerX - 4.6, roof + 5, 7], props.slate),
]);

local church = props.placed([
  props.block([8, 28, 8], [0, 14, 4], p.cream.light, 0.2),
  props.block([8.6, 1, 8.6], [0, 28.5, 4], p.cream.mid, 0.2),
  props.disc(2, 0.4, [0, 22, -0.1], p.white, 20),
  props.disc(1.6, 0.5, [0, 22, -0.15], p.ink, 20),
  props.block([0.2, 1.3, 0.2], [0, 22.5, -0.5], p.white),
  props.block([1, 0.2, 0.2], [0.4, 22, -0.5], p.white),
  props.block([2.2, 5, 0.3], [0, 2.5, -0.1], p.wood.dark, 0.4),
  m.cone(5.6, 16) { sides: 4, rotation: [0, 45, 0], position: [0, 37, 4], color: props.shaded('#4e7ad0', '#6e98e8') },
  props.block([20, 14, 10], [8, 7, 12], p.cream.mid, 0.2),
  m.extrusion([[-10.5, 0], [10.5, 0], [0, 6]], 11) { position: [8, 14, 12], color: '#4e7ad0' },
], [spireX, street, 0]);

local town = m.group([
  // The street, its pavements and a crossing
  props.patch([120, 20], [0, street + 0.01, -6], '#8a86a8'),
  props.block([140, 40, 30], [0, street - 20.3, -10], props.shaded('#6e6a90', '#8a86a8')),
  props.block([140, 0.6, 1], [0, street - 0.3, -16], p.cream.mid),
  props.row(props.patch([1.2, 7], [-8, street + 0.03, -6], p.white), 6, [2.6, 0, 0]),
  [props.block([120, 0.6, 4], [0, street + 0.3, z], p.cream.mid) for z in [-17, 5]],
  tower,
  church,
  house(-30, 6, 12, 22, p.honey, p.coral),
  house(-1, 6, 10, 26, p.coral, p.lilac),
  house(24, 6, 12, 34, p.mint, p.honey),
  house(38, 6, 12, 24, p.lilac, p.sky),
  [house(-52 + i * 15, 30 + i % 2 * 6, 11, 18 + i * 7 % 16, hues[i % 5], hues[(i + 2) % 5]) for i in std.range(0, 7)],
  [props.tree([x, street, 10], 1.4) for x in [-22, -4, 18, 32]],
  [props.placed([props.post(0.25, 8, [0, 0, 0], p.mint.dark), props.ball(0.8, [0, 8.3, 0], p.honey.light, 8)], [x, street, 5]) for x in [-16, 6, 28]],
  // Hills beyond
  [props.ball([60, 30, 30], [x, street - 4, 110], props.shaded(p.leaf.dark, p.leaf.mid), 16) for x in [-60, 10, 80]],
]);

// The parachute, in a bone's space: its canopy, and the cords down to the straps.
local canopyMesh = m.group([
  m.dome(5.4) { sides: 24, scale: [1, 0.55, 1], color: props.shaded(p.coral.dark, p.coral.mid) },
  [m.dome(5.45) { sides: 24, scale: [0.35, 0.56, 1.003], rotation: [0, turn, 0], color: p.white } for turn in [0, 60, 120]],
  m.cylinder(5.45, 0.5) { sides: 24, position: [0, 0.2, 0], color: p.honey.mid },
  [props.rod([[5 * std.cos(a * 0.785), 0, 5 * std.sin(a * 0.785)], [0.6 * std.cos(a * 0.785), -7.4, 0.4 * std.sin(a * 0.785)]], 0.05, p.white) for a in std.range(0, 7)],
]);
local parachute = {
  name: 'JiangLuoSan',
  position: [0, 1.6, 0.02],
  scale: 0.2,
  layer: 'NoRays',
  BoxCollider: { center: [0, 1.2, 0], size: [10, 2.4, 10], enabled: false, friction: 0.5 },
  children: [stage.solid('Canopy', canopyMesh)] + [level.prop('Pack', props.block([2.8, 3.4, 1.2], [0, -7.8, -1.6], p.coral.dark, 0.4))],
};

level.root(
  8,
  {
    standHeight: standHeight,
    Level_8_jiangLuoSan: '#JiangLuoSan',
    level_8_bgAudio: '#Breeze',
    level_8_tearClip: 'puppet08/tear',
  },
  level.camera([towerX - 8, roof + 6, -64], [towerX - 8, roof - 6, 0], { top: '#62b2ee', horizon: p.sky.light, bottom: '#fff0e4', horizonHeight: 0.45 } + stage.haze(90, 300), 46) {
    Puppet_Level_8_CameraFollow: { BodyNode_Bip001Spine: '#Bip001 Spine', puppet: '#Puppet', lowestY: street + 24 },
  },
  level.walls(26, roof + 20),
  level.puppet([towerX - 1.5, roof, 0], 10, function(bone) if bone.kind == 'chest' then { children+: [parachute] } else {}),
  scenery=[
    level.ground('Ground_1', [towerX, roof, 3], [12, 4, 12]),
    level.ground('Church', [spireX + 8, street + 14, 12], [20, 2, 10]),
    level.ground('Roofs', [-1, street + 26, 6], [10, 2, 9]),
    level.ground('Roofs', [24, street + 34, 6], [12, 2, 9]),
    level.ground('Roofs', [-30, street + 22, 6], [12, 2, 9]),
    { name: 'Block', layer: 'NoRays', position: [towerX, (roof + street) / 2, 3], BoxCollider: { size: [12, roof - street, 12] } },
    level.backdrop('Town', town),
    level.glowing('Clouds', m.group([props.cloud(at[0], at[1], props.shaded('#dcebfb', p.white)) for at in [[[-24, roof + 14, 70], 1.6], [[30, roof - 10, 90], 2], [[-10, roof - 40, 60], 1.4]]])) + level.looping(40, { '.': { position: anim.wave([4, 0, 0]) } }),
    level.sound('Breeze', 'puppet08/breeze', 0.6),
  ],
  tools=[
    level.ground('Street_break_1', [0, street, -6], [120, 4, 40]) + level.tool,
    // The weathercock's spike on the church
    { name: 'spire_break_0', tag: level.tool.tag, position: [spireX, street + 45, 4], CapsuleCollider: { radius: 0.6, height: 5, axis: 'y' }, children: [level.prop('Cock', m.group([props.post(0.12, 4, [0, -2, 0], p.honey.dark, 5), props.plate([[-1.2, 0], [1.4, 0], [0.6, 1.4], [-0.6, 1.1]], 0.12, [0, 0.6, 0], p.honey.mid)]))] },
  ],
  paint=p.sky.dark,
)
