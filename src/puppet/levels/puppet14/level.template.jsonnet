// A fairground test of nerve at night: a live mechanical hand holds the puppet by the head above a bed of spikes,
// with a brazier on one side and a crackling coil on the other.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local floor = 0, spikesTop = 1.6, clawY = 15.4;
local feet = clawY - 9.2;
local fireX = -8.6, coilX = 8.6;
local night = '#3a3470', spark = '#9ff3ff', flame = '#ffb347';

// A gantry across the top with a trolley from which the hand hangs.
local gantry = m.group([
  props.block([30, 1.2, 1.6], [0, 23, 2], props.slate, 0.3),
  [props.post(0.7, 23, [x, floor, 2], props.slate, 8) for x in [-12.5, 12.5]],
  [props.rod([[x, 19, 2], [x + side * 3, 23, 2]], 0.25, props.steel) for x in [-12.5, 12.5] for side in [1, -1] if (x < 0) == (side > 0)],
  props.block([4.2, 2.2, 2.6], [0, 21.6, 1], p.coral.mid, 0.5),
  [props.disc(0.6, 2.8, [x, 22.9, 1], props.steel, 12) for x in [-1.4, 1.4]],
  props.stripes(6, 0.5, [0, 23, 1.15]) { scale: [1.4, 1, 1] },
]);
local hand = m.group([
  props.post(0.3, 4.4, [0, 1.8, 0], props.steel, 8),
  props.post(1.5, 1.2, [0, 1.2, 0], p.honey.mid, 16, 0.3),
  props.ball([1.6, 0.9, 1.6], [0, 0.8, 0], p.coral.dark, 14),
  // Three fingers round the head
  [
    props.rod([[std.cos(a) * 0.6, 0.6, std.sin(a) * 0.6], [std.cos(a) * 1.9, -0.4, std.sin(a) * 1.9], [std.cos(a) * 1.3, -1.9, std.sin(a) * 1.3]], 0.24, props.slate, 1)
    for a in [0.5, 2.6, 4.7]
  ],
]);

local spike(x, z, h) = m.cone(0.5, h) { sides: 6, position: [x, floor + 0.6 + h / 2, z], color: props.shaded(props.slate, '#eef2ff') };
local spikes = m.group([
  props.block([10, 0.8, 5], [0, floor + 0.4, 0], '#4d4770', 0.2),
  [spike(-4.2 + i * 0.92 + (j % 2) * 0.46, -1.6 + j * 1.1, 1 + (i * 7 + j * 3) % 3 * 0.15) for i in std.range(0, 9) for j in std.range(0, 3)],
  props.stripes(9, 0.4, [0, floor + 0.4, -2.56]),
]);

local brazier = m.group([
  m.lathe([[0, 0], [1.2, 0], [1.6, 2.4], [2.4, 3.6], [2.2, 3.8], [0, 3.8]]) { sides: 14, color: props.shaded(props.slate, '#8a6690') },
  [props.post(0.25, 1, [std.cos(a) * 1.5, 3.6, std.sin(a) * 1.5], p.honey.dark, 5) for a in [0, 1.57, 3.14, 4.71]],
]);
local coil = m.group([
  props.block([3.4, 1.6, 3.4], [0, 0.8, 0], p.mint.dark, 0.4),
  props.post(0.8, 6, [0, 1.6, 0], p.wood.dark),
  props.row(m.torus(0.95, 0.25) { sides: 12, position: [0, 2.2, 0], color: '#e8935c' }, 8, [0, 0.62, 0]),
  m.torus(1.5, 0.6) { sides: 16, position: [0, 7.8, 0], color: '#dfe4f5' },
  props.ball(1, [0, 8.8, 0], p.white, 14),
]);

local fair = m.group([
  props.panel([80, 60], [0, 18, 22], props.shaded('#2c2760', night)),
  // A big wheel and tents far behind, lit up
  props.placed([m.torus(11, 0.35) { sides: 32, rotation: [90, 0, 0], color: '#6a5fb0' }, [props.rod([[0, 0, 0], [11 * std.cos(a * 0.524), 11 * std.sin(a * 0.524), 0]], 0.15, '#6a5fb0') for a in std.range(0, 11)]], [-18, 20, 20]),
  [props.placed([m.cone(4, 4) { sides: 8, position: [0, 6, 0], color: [p.coral.mid, p.lilac.mid, p.mint.mid][i] }, props.post(3.6, 4, [0, 0, 0], p.cream.light, 8)], [8 + i * 8, floor, 18 + i % 2 * 2]) for i in [0, 1, 2]],
  props.block([80, 1, 30], [0, floor - 0.5, 6], '#2a2550'),
  props.block([120, 1, 60], [0, floor - 0.5, -39], props.shaded('#1f1b40', '#2a2550')),
  // Popcorn left behind by the crowd, and a rope barrier to keep it back
  [props.placed([m.lathe([[0, 0], [0.7, 0], [0.9, 1.8], [0, 1.8]]) { sides: 8, color: p.coral.mid }, [props.ball(0.3, [a * 0.3, 1.9 + (std.abs(a) % 2) * 0.2, 0.2 * a], p.cream.light, 5) for a in [-1, 0, 1]]], [at[0], floor, at[1]]) for at in [[-9, -20], [8.5, -22], [2, -26]]],
  [props.post(0.3, 1.6, [x, floor, -16], p.coral.dark, 8) for x in [-11, -3.7, 3.7, 11]],
  [props.rod([[x, 1.4, -16], [x + 3.65, 0.8, -16], [x + 7.3, 1.4, -16]], 0.12, p.honey.mid, 1) for x in [-11, -3.7, 3.7]],
  [props.ball(0.4, [x, 1.8, -16], p.honey.light, 8) for x in [-11, -3.7, 3.7, 11]],
]);
local bulbs = m.group([
  [props.ball(0.32, [-28 + i * 1.6, 27 - std.abs(std.sin(i * 0.3)) * 3, 19], [p.honey.light, p.coral.light, p.mint.light][i % 3], 6) for i in std.range(0, 34)],
  [props.ball(0.4, [-18 + 11 * std.cos(a * 0.524), 20 + 11 * std.sin(a * 0.524), 19.6], p.honey.light, 6) for a in std.range(0, 11)],
]);

local flames(scale) = effects.inWorld.puff(flame, {
  sprite: 'kit/fxGlow',
  loop: true,
  duration: 1,
  burst: 0,
  rate: 40,
  radius: 0.3,
  spread: 10,
  speed: [1, 2],
  drag: 1,
  gravity: [0, 2.5, 0],
  lifetime: [0.35, 0.7],
  width: [0.35, 0.6],
  blend: 'Add',
  colors: ['#ffcf5a', '#ff8a3a', '#ff6a4a'],
  sizeOverLife: [[0, 0.7], [0.3, 1], [1, 0.1, 'InQuad']],
}) { scale: scale };

local fire = {
  name: 'fire_break_0',
  position: [fireX, floor, 0],
  BoxCollider: { center: [0, 3.2, 0], size: [4.6, 6.4, 5], friction: 0.2 },
  children: [
    level.prop('Brazier', brazier),
    flames(5.5) { position: [0, 3.9, 0] },
    level.glow([0, 5.5, -2.6], [9, 9], '#ff903080'),
    level.effect('touch_tx', [
      flames(1) { WorldParticles+: { loop: false, burst: 30, rate: 0, speed: [2, 5], width: [0.6, 1] } },
      effects.inWorld.sparkle(flame, { burst: 12 }),
    ]) { position: [0, 5, -1] },
  ],
} + level.tool;

// Crooked lines that take another shape for each seed.
local bolt(from, to, seed) = [
  local t = i / 7, jolt(k) = std.sin(seed * 12.9 + i * i * k) * 0.7 * std.sin(t * 3.1416);
  [from[0] + (to[0] - from[0]) * t + jolt(3.7), from[1] + (to[1] - from[1]) * t + jolt(7.3), from[2]]
  for i in std.range(0, 7)
];
local takes = std.range(0, 3);
local current = {
  name: 'elect_break_0',
  position: [coilX, floor, 0],
  BoxCollider: { center: [0, 4.8, 0], size: [3.6, 9.6, 5], friction: 0.2 },
  children: [
    stage.solid('Coil', coil),
    {
      name: 'Arcs',
      children: [
        level.glowing('Arc' + take, m.group([m.tube(bolt([0, 9, -1], [-4 + take, 12 + take % 2 * 2, -1], take), 0.1) { sides: 4, color: '#e6fdff' }]))
        for take in takes
      ] + [level.glow([0, 8.8, -2], [6, 6], '#58c8ffa0')],
    } + level.looping(0.5, { ['Arc' + take]: { active: [[t * 0.125, t == take] for t in takes] } for take in takes }),
    level.effect('touch_tx', [
      effects.inWorld.puff('#58c8ff', { sprite: 'kit/fxGlow', blend: 'Add', burst: 1, width: [1.3, 1.7], speed: 0, lifetime: 0.4 }),
      effects.inWorld.sparkle(spark, { burst: 24 }),
      effects.inWorld.splash(p.honey.light, { sprite: 'puppet/gust', spread: 180, burst: 10, stretch: 0.01, width: [0.05, 0.09] }),
    ]) { position: [0, 8, -1.5] },
  ],
} + level.tool;

local spikeBed = {
  name: 'ci_break_800',
  position: [0, floor, 0],
  BoxCollider: { center: [0, spikesTop / 2, 0], size: [10, spikesTop, 5], friction: 0.9 },
  children: [
    stage.solid('Spikes', spikes, stage.metal('#ffffff')),
    level.effect('touch_tx', [
      effects.inWorld.sparkle(p.white, { burst: 16 }),
      effects.inWorld.splash('#dfe4f5', { sprite: 'puppet/gust', spread: 120, burst: 8, stretch: 0.01, width: [0.04, 0.07] }),
    ]) { position: [0, spikesTop + 0.5, -1.5] },
  ],
} + level.tool;

level.root(
  14,
  {
    touchColliderBreakForceUseObjVal: true,
    level_14_hingeJoint_hand: '#Claw',
    level_14_elect_explsion_clip: 'puppet14/zap',
    level_14_bgAudioSource_electle: '#Hum',
    level_14_bgAudioSource_fire_1: '#Fire1',
    level_14_bgAudioSource_fire_2: '#Fire2',
  },
  level.camera([0, 8.5, -58], [0, 6.5, 0], { top: '#231f50', horizon: '#5a4a90', bottom: '#9a70b0', horizonHeight: 0.3 }),
  level.walls(12.4, 26),
  level.puppet([0, feet, 0], -8),
  scenery=[
    level.ground('Ground_1', [0, floor, 0], [60, 2, 30]),
    stage.solid('Gantry', gantry),
    {
      name: 'Trolley',
      position: [0, clawY, 0],
      children: [
        level.prop('Hand', hand, [0, 1.6, 0]),
        { name: 'Claw', Body: { type: 'Kinematic' }, HingeJoint: { axis: [0, 0, 1], connectedBody: '#Bip001 Head', breakForce: 4200 } },
        level.glow([0, 2.6, -1.8], [3.6, 3.6], '#58c8ff90') + level.looping(0.4, { '.': { scale: [[0, 1], [0.2, 1.25], [0.4, 1]] } }),
      ],
    },
    level.backdrop('Fair', fair),
    level.glowing('Bulbs', bulbs) + level.looping(1.2, { '.': { color: anim.cycle(1.2, ['#ffffff', '#c0b0ff']) } }),
    level.sound('Hum', 'puppet14/hum', 0.6),
    level.sound('Fire1', 'puppet14/fire', 0.7),
    level.sound('Fire2', 'puppet14/roar', 0.5),
  ],
  tools=[spikeBed, fire, current],
  paint='#67637c',
  light=level.light(fields={ color: '#ffe6d0', ground: '#b08ad0' }),
)
