// A city at dusk. The puppet stands on the roof of a tall building beside a wooden pole, from which power lines run
// out over the street far below.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local roof = level.groundUnder(5.966486), street = level.groundUnder(-48.12351);
local edge = 2, poleX = -0.5, lineEnd = 12.4, sag = 1.5;
local lineHeights = [roof + 12, roof + 13.5, roof + 15];
local wall = '#c8a0a0', darkWall = '#8a6a7a', glass = props.shaded('#4a5a8a', '#8ab0e0');

// A line from the pole's arm to the edge of the picture, sagging in the middle, as points.
local linePoints(y) = [[poleX + (lineEnd - poleX) * t / 6, y - sag * 4 * (t / 6) * (1 - t / 6), 0] for t in std.range(0, 6)];
local deg(rad) = rad * 180 / 3.14159265;
local segment(a, b) = {
  name: 'elect_break_0',
  tag: level.tool.tag,
  position: [(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, 0],
  rotation: [0, 0, deg(std.atan((b[1] - a[1]) / (b[0] - a[0])))],
  BoxCollider: { size: [std.sqrt(std.pow(b[0] - a[0], 2) + std.pow(b[1] - a[1], 2)), 0.5, 3] },
};

local building = m.group([
  props.block([44, roof - street, 12], [edge - 22, (roof + street) / 2, 1], props.shaded(darkWall, wall), 0.2),
  props.block([44.4, 0.8, 12.4], [edge - 22, roof + 0.2, 1], '#a88088', 0.1),
  props.block([0.6, 1.4, 12.4], [edge - 0.3, roof + 0.5, 1], '#a88088', 0.1),
  // Rows of windows down the front, some lit
  [props.panel([2.6, 3.2], [edge - 2.4 - col * 4.2, roof - 4 - row * 5.6, -5.02], if (row * 7 + col * 3) % 5 == 0 then props.shaded('#ffd890', '#fff0c0') else glass) for row in std.range(0, 9) for col in std.range(0, 3)],
  // A water tank and an air vent on the roof
  props.placed([
    [props.post(0.2, 4, [x, 0, z], props.slate, 5) for x in [-1.6, 1.6] for z in [-1.6, 1.6]],
    props.post(2.4, 4, [0, 4, 0], p.wood.mid, 14),
    m.cone(2.6, 1.4) { sides: 14, position: [0, 8, 0], color: p.wood.dark },
  ], [-10, roof, 4]),
  props.block([3, 2, 2.4], [-4, roof + 1, 4.4], props.steel, 0.3),
]);

local city = m.group([
  props.panel([200, 140], [0, -10, 80], props.shaded('#ffb07a', '#4a3a78')),
  [props.block([10 + i % 3 * 3, 40 + (i * 17) % 30, 8], [-40 + i * 13, street + (40 + (i * 17) % 30) / 2, 40 + i % 2 * 8], props.shaded('#5a4a78', '#7a6a98'), 0.2) for i in std.range(0, 6)],
  [props.panel([1.2, 1.6], [-40 + b * 13 + (c - 1) * 2.6, street + 8 + r * 4, 35.9 + b % 2 * 8], '#ffe0a0') for b in std.range(0, 6) for c in [0, 1, 2] for r in std.range(0, 5) if (b + c + r) % 3 == 0],
  // The street: road, kerbs, a crossing and two cars
  props.block([200, 30, 60], [0, street - 15, 10], props.shaded('#2a2838', '#4a4658')),
  props.block([200, 0.6, 6], [0, street + 0.3, 11], '#8a8698'),
  [props.patch([1.4, 6], [edge + 2 + i * 2.6, street + 0.02, -2], p.white) for i in std.range(0, 4)],
  props.placed([props.block([6, 2, 3], [0, 1.2, 0], p.coral.mid, 0.6), props.block([3.4, 1.6, 2.8], [-0.4, 2.8, 0], p.sky.light, 0.5), [props.disc(0.8, 3.2, [x, 0.8, 0], p.ink, 12) for x in [-2, 2]]], [-10, street, 2]),
  props.placed([props.block([6, 2, 3], [0, 1.2, 0], p.honey.mid, 0.6), props.block([3.4, 1.6, 2.8], [0.4, 2.8, 0], p.sky.light, 0.5), [props.disc(0.8, 3.2, [x, 0.8, 0], p.ink, 12) for x in [-2, 2]]], [16, street, 6]),
]);

local pole = m.group([
  props.post(0.45, lineHeights[2] - roof + 1, [poleX, roof, 1], props.shaded('#5a3a28', '#8a5e40'), 8),
  [props.block([3.6, 0.35, 0.5], [poleX + 0.4, y + 0.3, 1], '#6a4a32', 0.05) for y in lineHeights],
  [props.post(0.22, 0.6, [poleX + 0.2, y - 0.1, 0], '#b8e0d8', 8) for y in lineHeights],
  // The far pole, off over the street
  props.post(0.5, lineHeights[2] - street + 2, [lineEnd + 4, street, 2], props.shaded('#5a3a28', '#8a5e40'), 8),
]);

local lines = {
  name: 'dianXian',
  children: [
    level.distant('Wires', m.group([props.rod(linePoints(y) + [[lineEnd + 4, y - 0.4, 1.5]], 0.1, '#2a2634', 2) for y in lineHeights])),
  ] + [
    segment(points[i], points[i + 1])
    for y in lineHeights
    for points in [linePoints(y)]
    for i in std.range(0, 5)
  ],
};

// The lines once they have snapped: they hang from the pole's arm, sparking at their ends.
local snapped = {
  name: 'Snapped',
  active: false,
  children: [
    level.distant('Ends', m.group([props.rod([[poleX + 0.2, y, 0], [poleX + 1.4, y - 3, -0.4], [poleX + 1.8, y - 6 - i, -0.6]], 0.1, '#2a2634', 2) for i in [0, 1, 2] for y in [lineHeights[i]]])),
  ] + [
    effects.inWorld.sparkle('#bfe8ff', { loop: true, duration: 0.6, burst: 4, rate: 10, speed: [1, 3], width: [0.04, 0.08], lifetime: [0.2, 0.4], gravity: [0, -3, 0] }) { position: [poleX + 1.8, lineHeights[i] - 6 - i, -0.6], scale: 6 }
    for i in [0, 1, 2]
  ],
};

local blast = level.effect('ElectBlast', [
  effects.inWorld.sparkle('#bfe8ff', { burst: 26, speed: [2, 6] }),
  effects.inWorld.splash('#fff6a0', { burst: 18, spread: 180, speed: [3, 7], gravity: [0, -4, 0], sprite: 'kit/fxGlow', blend: 'Add' }),
  effects.inWorld.puff('#5a5468', { burst: 8, speed: [0.5, 1.5], lifetime: [0.8, 1.4] }),
], scale=1.3);

level.root(
  30,
  {
    standHeights: { Ground_1: 5.966486, Ground_break_6000: -48.12351 },
    touchColliderBreakForceUseObjVal: true,
    level_30_dianXian_colliders: '#dianXian',
    level_30_elect_explsion_tx: '#ElectBlast',
    level_30_snapped: '#Snapped',
    level_30_elect_explsion_soundClip: 'puppet30/zap',
    level_30_elect_audio: '#Hum',
  },
  level.camera([0, 4, -58], [0, 3.5, 0], { top: '#4a3a78', horizon: '#ffb07a', bottom: '#ff9a70', horizonHeight: 0.4 } + stage.haze(90, 300)) {
    Puppet_Level_30_Camera: { target: '#Bip001 Spine1' },
  },
  level.walls(12.4, lineHeights[2] + 10),
  level.puppet([-7, roof, 0], 15),
  scenery=[
    level.ground('Ground_1', [edge - 22, roof, 0], [44, 2, 30]),
    level.prop('Building', building),
    level.distant('City', city),
    level.prop('Pole', pole),
    lines,
    snapped,
    blast,
    level.sound('Hum', 'puppet30/hum', 0.5),
  ],
  tools=[level.ground('Ground_break_6000', [0, street, 0], [100, 2, 40]) + level.tool],
  paint='#4a4658',
  light=level.light(fields={ color: '#ffe4cc', ground: '#c08090' }),
)
