// An inventor's attic at night: two coils keep its metal floor live.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 10.09668;
local top = level.groundUnder(standHeight), floor = -10, wallZ = 17, standX = -5;
local spark = '#9ff3ff', copper = '#e8935c', night = '#4a4088';

local stand = props.placed([
  props.post(3.2, 1.2, [0, floor, 0], props.slate, 20, 0.3),
  props.post(1.1, top - floor - 1, [0, floor, 0], p.cream.dark),
  props.row(m.lathe([[1, 0], [2.5, 0.1], [2.4, 0.5], [1, 1.3]], 2) { sides: 18, position: [0, floor + 1.7, 0], color: p.cream.light }, 7, [0, 1.6, 0]),
  props.post(4.1, 0.9, [0, top - 1.2, 0], p.wood.mid, 28, 0.25),
  props.post(3.7, 0.4, [0, top - 0.4, 0], p.coral.mid, 28, 0.15),
], [standX, 0, 0]);

local coil(position, height) = props.placed([
  props.block([4.6, 2.2, 4.6], [0, 1.1, 0], p.mint.dark, 0.4),
  props.post(1.15, height - 2, [0, 2, 0], p.wood.dark),
  props.row(m.torus(1.25, 0.3) { sides: 12, position: [0, 3, 0], color: copper }, std.floor((height - 4) / 0.7), [0, 0.7, 0]),
  m.torus(1.9, 0.85) { sides: 18, position: [0, height, 0], color: '#dfe4f5' },
  props.ball(1.2, [0, height + 1.3, 0], p.white, 14),
], position);
local tallTip = [8.6, floor + 18.3, 9], shortTip = [1.2, floor + 11.3, 11];

local dial(x, y, turn) = props.placed([
  props.disc(1.7, 0.5, [0, 0, 0], p.honey.dark),
  props.disc(1.4, 0.6, [0, 0, 0], p.cream.light),
  m.group([props.block([0.2, 1.2, 0.1], [0, 0.5, -0.4], p.coral.dark)]) { rotation: [0, 0, turn] },
], [x, y, wallZ - 1.6]);

local room = m.group([
  props.panel([60, 60], [0, floor + 30, wallZ], props.shaded('#7a68c8', '#3b3474')),
  props.row(props.panel([0.25, 60], [-27, floor + 30, wallZ - 0.05], night), 12, [5, 0, 0]),
  props.block([60, 4, 0.6], [0, floor + 2, wallZ - 0.3], night),
  props.block([60, 1.8, 2], [0, 25, wallZ - 1], '#6b4a58'),
  m.torus(5.6, 0.55) { position: [5.5, 16, wallZ - 0.4], rotation: [90, 0, 0], color: p.wood.mid },
  props.placed(props.block([11, 0.35, 0.3], [0, 0, 0], p.wood.mid) { repeat: { count: 2, rotation: [0, 0, 90] } }, [5.5, 16, wallZ - 0.6]),
  props.block([8.6, 12, 2.6], [-12, floor + 6, wallZ - 1.3], p.mint.dark, 0.5),
  props.placed([dial(-13.8, floor + 9.4, 40), dial(-10, floor + 9.4, -55)], [0, 0, -1.1]),
  props.rod([[-13, floor + 12, wallZ - 1], [-13, 19, wallZ - 1], [-4, 19, wallZ - 1], [-4, 25, wallZ - 1]], 0.55, copper) { round: 1.6, sides: 8 },
  props.rod([[-11, floor + 12, wallZ - 1], [-11, 7, wallZ - 1], [-20, 7, wallZ - 1]], 0.4, props.steel) { round: 1.2, sides: 8 },
  props.block([60, 3, 28], [0, floor - 1.55, 3], '#2f2b58'),
  props.stripes(12, 1.5, [0, floor - 0.8, -11.1]),
  props.panel([60, 20], [0, floor - 11.5, -11], night),
  props.placed([
    props.plate([[-2.6, -1.9], [2.6, -1.9], [0, 2.5]], 0.3, [0, 0, 0], p.honey.mid) { round: 0.5 },
    props.plate([[0.5, 1.3], [-0.7, -0.3], [-0.05, -0.3], [-0.4, -1.5], [0.8, 0.1], [0.1, 0.1]], 0.4, [0, 0, 0], p.ink),
  ], [0, floor - 1.3, -11.4], 0.75),
]);

local lights = m.group([
  props.disc(5.5, 0.1, [5.5, 16, wallZ - 0.1], '#26305e', 28),
  props.disc(1.9, 0.1, [7.6, 18, wallZ - 0.2], p.honey.light),
  props.disc(1.6, 0.1, [6.8, 18.5, wallZ - 0.3], '#26305e'),
  [props.plate(m.star(0.45, 0.18, 4), 0.05, [at[0], at[1], wallZ - 0.25], p.cream.light) for at in [[2.6, 18], [4, 19.8], [3, 13.8], [7.4, 13], [9, 14.6]]],
  [props.ball(0.45, [-14.6 + i * 1.7, floor + 5.8, wallZ - 2.7], [p.coral.mid, p.honey.mid, spark, p.leaf.mid][i], 8) for i in [0, 1, 2, 3]],
]);

local mesh = m.group([
  props.row(props.patch([0.2, 27], [-21, floor + 0.02, 2.6], spark), 15, [3, 0, 0]),
  props.row(props.patch([60, 0.3], [0, floor + 0.02, -10], spark), 9, [0, 0, 3]),
]);

// A crooked line that takes another shape for each seed.
local bolt(from, to, seed, bow) = [
  local t = i / 9, swing = std.sin(t * 3.1416), jolt(k) = std.sin(seed * 12.9 + i * i * k) * 0.9 * std.sqrt(std.abs(swing));
  [from[0] + (to[0] - from[0]) * t + jolt(3.7), from[1] + (to[1] - from[1]) * t + std.abs(swing) * bow + jolt(7.3) * 0.7, from[2] + (to[2] - from[2]) * t]
  for i in std.range(0, 9)
];
local takes = std.range(0, 4);
local arcs = {
  name: 'Arcs',
  children: [
    local onFloor(k) = [10 * std.sin(take * 2.4 + k * 1.9), floor + 0.1, -3 + 6 * std.cos(take * 1.7 + k * 2.6)];
    level.glowing('Take' + take, m.group([
      m.tube(path, 0.13) { sides: 4, color: '#e6fdff' }
      for path in [bolt(tallTip, shortTip, take, 1.5), bolt(onFloor(0), onFloor(1), take + 9, 1.6), bolt(onFloor(2), onFloor(3), take + 5, 1.2)]
    ]))
    for take in takes
  ] + [level.glowing('Mesh', mesh)] + [level.glow([tip[0], tip[1], tip[2] - 2.5], [9, 9], '#58c8ff90') for tip in [tallTip, shortTip]],
} + level.looping(0.7, {
  ['Take' + take]: { active: [[t * 0.14, t == take] for t in takes] }
  for take in takes
} + { Mesh: { color: anim.cycle(0.7, ['#ffffff', '#70a8e8']) } });

level.root(
  2,
  {
    standHeight: standHeight,
    pushesBrokenBones: false,
    Electricity_explone: '#Blast',
    eleExplsionAudioClip: 'puppet02/zap',
    electAudio: '#Hum',
  },
  level.camera([0, 13, -53], [0, 1.5, 0], { top: night, horizon: night, bottom: night }),
  level.walls(11.5, 26),
  level.puppet([standX, top, 0], -12),
  scenery=[
    level.ground('Ground_1', [standX, top, 0], [7.4, 1.2, 7.4]),
    { name: 'Column', position: [standX, (top + floor) / 2 - 1, 0], CapsuleCollider: { radius: 2.2, height: top - floor } },
    stage.solid('Stand', stand),
    stage.solid('Coils', m.group([coil([tallTip[0], floor, tallTip[2]], 17), coil([shortTip[0], floor, shortTip[2]], 10)])),
    level.backdrop('Room', room),
    level.glowing('Lights', lights),
    arcs,
    effects.inWorld.sparkle(spark, { loop: true, duration: 1, burst: 0, rate: 14, box: [5, 0, 3], spread: 30, speed: [0.5, 2] }) { position: [0, floor, -2], scale: 4.5 },
    level.sound('Hum', 'puppet02/hum', 0.7),
    level.effect('Blast', [
      effects.inWorld.puff('#58c8ff', { sprite: 'kit/fxGlow', blend: 'Add', burst: 1, width: [1.1, 1.5], speed: 0, lifetime: 0.4 }),
      effects.inWorld.sparkle(spark),
      effects.inWorld.splash(p.honey.light, { sprite: 'puppet/gust', spread: 180, burst: 8, stretch: 0.01, width: [0.05, 0.09] }),
    ]),
  ],
  tools=[level.ground('elect_break_0', [0, floor, 3], [60, 4, 28]) + level.tool],
  paint=p.honey.mid,
  light=level.light(fields={ sky: '#c4c4ff', ground: '#c8c8ff' }),
)
