// A lone peak above a valley, in a storm. A dark cloud full of lightning drifts beside the puppet.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local peak = level.groundUnder(5.566485), valley = level.groundUnder(-17.87351);
local standX = -4.6, cloudAt = [5.4, 6.6, 0];
local spark = '#c8f4ff', rock = '#7a7098', darkRock = '#4e4670';

local mountain = m.group([
  m.lathe([[6, 0], [4.2, 6], [3.4, 14], [3.2, 20], [3.6, peak - valley - 0.5], [0, peak - valley]], 2) { sides: 9, faceted: true, rough: { height: 0.6, size: 3 }, position: [standX, valley, 0], color: props.shaded(darkRock, rock) },
  props.block([7, 0.6, 6], [standX, peak - 0.3, 0], '#9a90b8', 0.3),
  props.tree([standX - 2.6, peak, 2.2], 0.35, p.mint),
  props.pine([standX + 2.8, peak, 2], 0.28),
]);
local valleyFloor = m.group([
  props.block([120, 2, 80], [0, valley - 1, 20], props.shaded('#3a5a58', '#4e7a6a')),
  [props.pine([-24 + i * 6.5, valley, 8 + (i * 5) % 9], 0.8 + (i % 3) * 0.2, p.mint) for i in std.range(0, 8)],
  [props.rock([5 + i % 2 * 3, 8 + i % 3 * 5, 4], [-30 + i * 14, valley, 40 + i % 2 * 10], props.shaded(darkRock, rock), i) for i in std.range(0, 4)],
  [m.cone(14 + i % 2 * 6, 30 + i % 3 * 8) { sides: 7, faceted: true, position: [-50 + i * 25, valley + 15 + i % 3 * 4, 90], color: props.shaded('#4a4478', '#6a64a0') } for i in std.range(0, 4)],
]);

local stormCloud = m.group([
  props.cloud([0, 0, 0], 0.78, props.shaded('#3a3560', '#8a84b0')),
]);
local bolt(seed, length) = [
  local t = i / 6, jolt(k) = std.sin(seed * 12.9 + i * i * k) * 0.8 * std.sin(t * 3.1416);
  [jolt(3.7) + seed % 3 - 1, -1.5 - t * length, -1.2 + jolt(5.1) * 0.2]
  for i in std.range(0, 6)
];
local takes = std.range(0, 3);

local cloud = {
  name: 'dianYun_break_0',
  tag: 'puppet_breakPlayerTool',
  layer: 'puppet',
  position: cloudAt,
  Body: { mass: 20, useGravity: false, drag: 4, angularDrag: 5, freezeRotation: 'xyz', freezePosition: 'z' },
  SphereCollider: { radius: 3.2, center: [1, 0.5, 0], friction: 0.2 },
  Puppet_Level_18_yun: {},
  Puppet_Level_18_dianYun: {},
  children: [
    stage.solid('Cloud', stormCloud, stage.rubber()),
    {
      name: 'Lightning',
      children: [level.glowing('Bolt' + take, m.group([m.tube(bolt(take, 2.6 + take % 2), 0.09) { sides: 4, color: '#f0fcff' }])) for take in takes]
                + [level.glow([0.5, -1.8, -2.4], [7, 5], '#80d8ff70')],
    } + level.looping(1.6, { ['Bolt' + take]: { active: [[0, false], [take * 0.4, true], [take * 0.4 + 0.08, false], [take * 0.4 + 0.16, take % 2 == 0], [take * 0.4 + 0.22, false]] } for take in takes }),
    effects.inWorld.splash('#a8c8f0', { loop: true, duration: 1, burst: 0, rate: 16, box: [4, 0, 1], direction: [0, -1, 0], spread: 2, speed: [4, 6], lifetime: [0.3, 0.5], gravity: [0, -4, 0], width: [0.02, 0.035], stretch: 0.03 }) { position: [0.6, -1.4, -0.5], scale: 6 },
  ],
};

local calmCloud(name, position, scale) = {
  name: name,
  position: position,
  Puppet_Level_18_yun: {},
  children: [level.glowing('Puff', m.group([props.cloud([0, 0, 0], scale, props.shaded('#c8c4e8', '#f4f0ff'))]))],
};

level.root(
  18,
  {
    standHeights: { Ground_1: 5.566485, Ground_2: -17.87351 },
    level_18_elect_explsion_tx: 'GameScene/Zaps/Zap',
    level_18_elect_explsion_soundClip: 'puppet18/zap',
  },
  level.camera([0, 5, -58], [0, 2.5, 0], { top: '#2c2a5c', horizon: '#7a6aa8', bottom: '#c89ab8', horizonHeight: 0.45 } + stage.haze(70, 260)) {
    Puppet_Level_18_CameraFollow: { bip001Spine: '#Bip001 Spine' },
  },
  level.walls(12.4, 30),
  level.puppet([standX, peak, 0], 12),
  scenery=[
    level.ground('Ground_1', [standX, peak, 0], [7, 1, 6]),
    { name: 'Column', position: [standX, (peak + valley) / 2, 0], CapsuleCollider: { radius: 3.4, height: peak - valley } },
    level.ground('Ground_2', [0, valley, 0], [120, 2, 30]),
    level.prop('Mountain', mountain),
    level.distant('Valley', valleyFloor),
    calmCloud('Cloud1', [-8, 18, 10], 0.8),
    calmCloud('Cloud2', [9, 21, 14], 1),
    calmCloud('Cloud3', [-2, -8, 16], 1.2),
    level.sound('Storm', 'puppet18/storm', 0.6) { AudioPlayer+: { playOnEnable: true } },
    {
      name: 'Zaps',
      active: false,
      children: [level.effect('Zap', [
        effects.inWorld.puff('#58c8ff', { sprite: 'kit/fxGlow', blend: 'Add', burst: 1, width: [1.3, 1.7], speed: 0, lifetime: 0.4 }),
        effects.inWorld.sparkle(spark, { burst: 24 }),
        effects.inWorld.splash(p.honey.light, { sprite: 'puppet/gust', spread: 180, burst: 10, stretch: 0.01, width: [0.05, 0.09] }),
      ])],
    },
  ],
  tools=[cloud],
  paint='#5a5470',
  light=level.light(fields={ color: '#e8e4ff', ground: '#8a80c0' }),
)
