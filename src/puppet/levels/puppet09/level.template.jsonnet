// A farm at night. A flying saucer hovers over the field and draws the puppet up in its beam.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

// The beam reaches down to the height -30, below the field, and up to the saucer.
local field = -22, saucerY = 17.5, pullAt = [0, 7, 0];
local night = '#23305e', dusk = '#4b4f8a';

local saucer = m.group([
  props.ball([9, 1.6, 9], [0, 0, 0], props.shaded('#9aa3c8', '#e8ecf8'), 28),
  props.ball([6.4, 0.9, 6.4], [0, -1, 0], '#6e7499', 24),
  props.ball([3.6, 2.8, 3.6], [0, 1.4, 0], props.shaded('#8ff0d8', '#e0fff6'), 18),
  props.ball([0.7, 0.7, 0.7], [0, 1.2, -3.1], '#7ac06a', 8),
  [props.ball(0.22, [x, 1.4, -3.55], p.ink, 6) for x in [-0.25, 0.25]],
  props.post(0.1, 1.4, [0, 4.1, 0], props.steel, 4),
  props.ball(0.3, [0, 5.6, 0], p.coral.mid, 6),
]);
local lights = m.group([props.ball([0.5, 0.35, 0.5], [7.6, -0.3, 0], p.honey.light, 8)]) { repeat: { count: 12, rotation: [0, 30, 0] } };
local beam = m.lathe([[9.5, field - saucerY], [1.6, -1.2], [0, -1.2]]) { sides: 28 };

local barn = props.placed([
  props.block([12, 9, 10], [0, 4.5, 0], p.coral.dark),
  m.extrusion([[-6.8, 0], [6.8, 0], [0, 5.4]], 10.6) { position: [0, 9, 0], color: '#8a4a5a' },
  props.block([4.6, 6, 0.3], [0, 3, -5.1], p.cream.light),
  props.plate([[-2, 0.3], [-1.4, 0.3], [2, 5.7], [1.4, 5.7]], 0.2, [0, 0, -5.3], p.coral.dark),
  props.plate([[1.4, 0.3], [2, 0.3], [-1.4, 5.7], [-2, 5.7]], 0.2, [0, 0, -5.3], p.coral.dark),
  props.block([2.2, 2.2, 0.3], [0, 10.6, -5.1], '#ffe9a0'),
], [-17, field, 22], turn=-8);

local farm = m.group([
  props.patch([200, 220], [0, field, 40], '#3f6a58'),
  // Rows of crops, lit from above by the beam
  [props.row(props.ball([0.8, 0.7, 0.8], [-26 + row % 2, field + 0.3, -6 + row * 4], props.shaded('#4f8a5a', '#7fc06a'), 6), 18, [3, 0, 0]) for row in std.range(0, 5)],
  [props.row(props.patch([60, 1.4], [0, field + 0.02, -5 + row * 4], '#5a4a4a'), 1, [0, 0, 0]) for row in std.range(0, 5)],
  barn,
  // A track along the fence, and a pumpkin patch in front of it
  props.patch([200, 5], [0, field + 0.02, -14], '#6a5a52'),
  [props.placed([
    props.ball([1.3, 0.95, 1.3], [0, 0.8, 0], props.shaded('#d8702e', '#f4a04a'), 10),
    props.post(0.14, 0.5, [0, 1.6, 0], p.leaf.dark, 4),
    props.ball([0.7, 0.15, 0.5], [0.6, 0.25, 0.3], p.leaf.mid, 5),
  ], [-24 + col * 5.2 + row % 2 * 2.4, field, -22 - row * 6], 0.8 + (col + row) % 3 * 0.15) for row in std.range(0, 3) for col in std.range(0, 9)],
  [props.row(props.ball([0.9, 0.35, 0.9], [-26 + row % 2, field + 0.1, -19 - row * 6], '#4f8a5a', 6), 18, [3, 0, 0]) for row in std.range(0, 3)],
  // A fence, a water tower and a windmill on the hills
  props.row(props.post(0.18, 2.4, [-30, field, -10], p.cream.mid, 5), 21, [3, 0, 0]),
  props.block([62, 0.25, 0.25], [0, field + 1.8, -10], p.cream.mid),
  props.placed([
    [props.post(0.3, 12, [x, 0, z], p.wood.dark, 5) for x in [-2, 2] for z in [-2, 2]],
    props.post(3.2, 5, [0, 12, 0], p.sky.dark, 14),
    m.cone(3.6, 2) { sides: 14, position: [0, 18, 0], color: p.sky.mid },
  ], [22, field, 34]),
  [props.ball([40, 16, 20], [x, field - 6, 90], props.shaded('#2c4e52', '#37605c'), 16) for x in [-50, 0, 50]],
  [props.tree([x, field, 60 + std.abs(x) % 5 * 3], 1.6, p.mint) for x in [-34, -26, 14, 30, 40]],
]);

local stars = m.group([props.ball(0.3 + i % 3 * 0.15, [-70 + (i * 37) % 140, 10 + (i * 53) % 70, 160], '#fffbe0', 4) for i in std.range(0, 60)]);

local rising(color, fields) = effects.inWorld.puff(color, { loop: true, duration: 1, burst: 0, spread: 8, drag: 0 } + fields);

level.root(
  9,
  {
    touchColliderBreakForceUseObjVal: true,
    pushesBrokenBones: false,
    level_9_left_tui_rb: '#Bip001 L Calf',
    level_9_right_tui_rb: '#Bip001 R Calf',
    level_9_bodyCenter: '#Bip001 Spine1',
    level_9_ufo_xi_point: '#PullPoint',
    level_9_bgAudio: '#Hum',
  },
  level.camera([0, 2, -86], [0, 1, 0], { top: '#141c40', horizon: dusk, bottom: night, horizonHeight: 0.4 }),
  level.walls(16.6, saucerY + 2),
  level.puppet([0.5, field + 6, 0], 10),
  scenery=[
    {
      name: 'Saucer',
      position: [0, saucerY, 0],
      children: [
        level.prop('Hull', saucer),
        level.glowing('Lights', lights) + level.looping(2.4, { '.': { rotation: anim.spin(2.4, [0, 360, 0]) } }),
        stage.backdrop('Beam', beam, stage.glowing('#b8ffe040')),
        level.glow([0, field - saucerY + 0.4, 0], [21, 21], '#b8ffe070') { rotation: [90, 0, 0] },
      ],
    } + level.looping(4, { '.': { position: anim.wave([0.6, 0.5, 0], [0, saucerY, 0]) } }),
    { name: 'PullPoint', position: pullAt },
    // The reach of the beam, from the saucer down to just above the field.
    {
      name: 'XiLiArea',
      layer: 'NoRays',
      position: [0, (saucerY + field + 3) / 2, 0],
      BoxCollider: { size: [18, saucerY - field - 3, 8], isTrigger: true },
      Puppet_Level_9_xiLiArea: {},
    },
    rising('#d8fff0', { sprite: 'kit/fxGlow', rate: 10, box: [8, 0, 3], lifetime: [2, 3.5], speed: [1.5, 3], gravity: [0, 0.6, 0], width: [0.08, 0.14] }) { name: 'Motes', position: [0, field + 0.5, 0], scale: 7 },
    level.distant('Farm', farm),
    level.glowing('Stars', stars),
    level.glowing('Moon', props.disc(6, 0.5, [-34, 58, 150], '#fff6d0', 28)),
    level.sound('Hum', 'puppet09/hum', 0.7),
  ],
  // The field breaks only what falls on it.
  tools=[level.ground('Field_break_3000', [0, field, 0], [80, 4, 40]) + level.tool],
  paint=p.mint.mid,
  light=level.light(fields={ color: '#c8e0ff', ground: '#70a8a0' }),
)
