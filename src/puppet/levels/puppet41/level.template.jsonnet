// A workshop where a bottling machine hums and shudders. Its hopper stands open on top, its lid raised; a chute on
// its side points at a crate of empty straw.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 5.806485;
local floor = level.groundUnder(standHeight);
local paint = '#82c4f2';
// The machine's middle, its size, and its hopper's place on top
local machineX = 6.6, width = 7.4, height = 9, depth = 6.4;
local hopperX = machineX - 1, top = floor + height;
local chute = [machineX - width / 2, floor + 3.2];
local teal = props.shaded('#2f8a8a', '#5cc2b8'), trim = props.shaded(p.honey.dark, p.honey.mid);

local gauge(at, color) = m.group([
  props.disc(0.95, 0.3, at, p.cream.light, 18),
  props.disc(1.1, 0.22, [at[0], at[1], at[2] + 0.08], p.ink, 18),
  props.block([0.1, 0.8, 0.05], [at[0] + 0.2, at[1] + 0.3, at[2] - 0.2], color) { rotation: [0, 0, -30] },
  props.ball(0.14, [at[0], at[1], at[2] - 0.2], p.ink, 6),
]);

local body = m.group([
  props.block([width, height - 1, depth], [0, 1 + (height - 1) / 2, 0], teal, 0.4),
  props.block([width + 0.6, 1, depth + 0.6], [0, 0.5, 0], props.shaded('#24585e', '#357a80'), 0.2),
  props.block([width + 0.4, 0.5, depth + 0.4], [0, height - 0.25, 0], trim, 0.15),
  // Riveted panels, two gauges, a window onto the works and a big red button
  [props.ball(0.12, [-width / 2 + 0.5 + i * 0.85, height - 1, -depth / 2 - 0.02], p.honey.light, 6) for i in std.range(0, 8)],
  [props.ball(0.12, [-width / 2 + 0.5 + i * 0.85, 1.5, -depth / 2 - 0.02], p.honey.light, 6) for i in std.range(0, 8)],
  gauge([-1.9, 6.9, -depth / 2 - 0.15], p.coral.dark),
  gauge([0.6, 6.9, -depth / 2 - 0.15], p.mint.dark),
  props.block([4.6, 2.4, 0.2], [-0.4, 4.1, -depth / 2 - 0.05], p.ink, 0.2),
  props.block([4.2, 2, 0.2], [-0.4, 4.1, -depth / 2 - 0.1], props.shaded('#5a7088', '#9ab8d0'), 0.2),
  props.post(0.5, 0.4, [2.9, 6.7, -depth / 2 - 0.2], p.coral.dark, 12) { rotation: [90, 0, 0], position: [2.9, 6.7, -depth / 2 - 0.2] },
  props.block([1.4, 1.4, 0.3], [2.9, 6.7, -depth / 2 - 0.05], props.slate, 0.2),
  // A lever, pipes and a chimney
  props.rod([[width / 2, 5.5, -1], [width / 2 + 1.3, 7.4, -1]], 0.16, props.slate),
  props.ball(0.4, [width / 2 + 1.3, 7.4, -1], p.coral.mid, 8),
  props.rod([[width / 2 - 1.5, height, 2], [width / 2 - 1.5, height + 3.5, 2]], 0.55, props.slate),
  props.post(0.8, 0.4, [width / 2 - 1.5, height + 3.5, 2], p.ink, 10),
  props.rod([[-width / 2, 8, 2.4], [-width / 2 - 1.2, 8, 2.4], [-width / 2 - 1.2, 0.4, 2.4]], 0.3, props.steel, 2),
  // The chute, on which the bottles come out
  props.block([2.4, 0.3, 2.8], [-width / 2 - 0.9, 2.9, 0], props.steel, 0.1) { rotation: [0, 0, -12] },
  props.block([2.4, 0.8, 0.2], [-width / 2 - 0.9, 3.3, -1.4], props.steel, 0.05) { rotation: [0, 0, -12] },
  props.block([0.3, 2.6, 3.2], [-width / 2 - 0.1, 3.6, 0], p.ink, 0.1),
  // The hopper: a funnel that opens upwards
  m.lathe([[1.2, 0], [1.4, 0], [3.1, 3.1], [3.3, 3.2], [3.3, 3.4], [2.9, 3.4], [1.1, 0.3]]) { sides: 18, color: props.shaded(props.slate, props.steel), position: [hopperX - machineX, height, 0] },
  props.stripes(5, 0.4, [hopperX - machineX, height + 2.2, -2.7]) { scale: [1, 1, 1] },
]);

// A cog on the machine's flank that turns as it works
local cog = m.group([
  props.disc(1.6, 0.4, [0, 0, 0], trim, 12),
  props.block([0.7, 4, 0.4], [0, 0, 0], p.honey.mid, 0.1) { repeat: { count: 4, rotation: [0, 0, 45] } },
  props.disc(0.45, 0.6, [0, 0, 0], props.slate, 10),
]);

// Flat, its middle on its origin
local lid = m.group([
  props.post(3.35, 0.35, [0, -0.17, 0], props.shaded(props.slate, props.steel), 22),
  m.torus(3.3, 0.16) { position: [0, 0, 0], color: p.coral.mid, detail: 0.6 },
  props.block([1.4, 0.35, 0.4], [0, 0.3, 0], p.coral.dark, 0.15),
]);

local workshop = m.group([
  props.block([140, 2, 100], [0, floor - 1, 5], props.shaded('#8a7a6a', '#a89684')),
  [props.patch([3.8, 3.8], [-30 + i % 16 * 4, floor + 0.01, -36 + std.floor(i / 16) * 4], if (i + std.floor(i / 16)) % 2 == 0 then '#b8a490' else '#9c8a78') for i in std.range(0, 16 * 12 - 1)],
  // A brick wall with windows and a shelf of tins
  props.panel([100, 60], [0, floor + 30, 14], props.shaded('#a8584a', '#c8786a')),
  [props.block([3.2, 1, 0.3], [-40 + i % 24 * 3.6 + std.floor(i / 24) % 2 * 1.8, floor + 1 + std.floor(i / 24) * 2.4, 13.8], if i % 5 == 0 then '#b86a5a' else '#9a4e42', 0.1) for i in std.range(0, 24 * 14 - 1)],
  [props.block([7, 9, 0.3], [x, floor + 16, 13.6], p.cream.light, 0.2) for x in [-14, 0]],
  [props.block([6.2, 8.2, 0.3], [x, floor + 16, 13.5], props.shaded(p.sky.mid, p.sky.light), 0.1) for x in [-14, 0]],
  [props.block([0.3, 8.2, 0.2], [x, floor + 16, 13.4], p.cream.light) for x in [-14, 0]],
  props.block([12, 0.4, 2], [-14, floor + 8, 12.6], p.wood.mid, 0.1),
  [props.post(0.6, 1.2, [-18 + i * 1.6, floor + 8.2, 12.4], [p.coral.mid, p.sky.mid, p.honey.mid, p.mint.mid][i % 4], 10) for i in std.range(0, 5)],
  // A workbench with a vice, and a clock
  props.block([7, 0.5, 3], [-14, floor + 4.2, 8], p.wood.mid, 0.1),
  [props.post(0.2, 4, [-14 + x, floor, 8 + z], p.wood.dark, 6) for x in [-3.2, 3.2] for z in [-1.2, 1.2]],
  props.disc(2.2, 0.3, [2, floor + 26, 13.5], p.cream.light, 24),
  props.block([0.2, 1.6, 0.1], [2, floor + 26.6, 13.2], p.ink),
  props.block([1.2, 0.2, 0.1], [2.5, floor + 26, 13.2], p.ink),
]);

// The crate at the foot of the chute
local crateX = -4.2, crateWidth = 5, crateHeight = 1.8;
local crate = m.group([
  props.block([crateWidth, 0.3, 4], [0, 0.15, 0], p.wood.dark, 0.05),
  [props.block([crateWidth, 0.5, 0.25], [0, 0.5 + h, z], p.wood.mid, 0.05) for z in [-1.9, 1.9] for h in [0, 0.8]],
  [props.block([0.25, 0.5, 4], [x, 0.5 + h, 0], p.wood.mid, 0.05) for x in [-crateWidth / 2, crateWidth / 2] for h in [0, 0.8]],
  [props.ball([0.9, 0.3, 0.5], [-1.6 + i * 0.8, 0.5, -1 + i % 2 * 1.4], p.honey.light, 6) for i in std.range(0, 4)],
]);
local crateWall(name, at, size) = { name: name, position: at, BoxCollider: { size: size, friction: 0.6 } };

local bottle = m.group([
  m.lathe([[0, 0], [0.42, 0], [0.48, 0.1], [0.48, 0.8], [0.3, 1.05], [0.16, 1.15], [0.16, 1.4], [0, 1.4]]) { sides: 12, color: props.shaded('#4a94d0', paint), position: [0, -0.7, 0] },
  props.post(0.5, 0.4, [0, -0.35, 0], p.cream.light, 12),
  props.ball([0.12, 0.14, 0.04], [0, -0.15, -0.48], p.wood.mid, 6),
  props.post(0.19, 0.22, [0, 0.68, 0], p.wood.mid, 8),
]);

local bang = level.effect('Bang', [
  effects.inWorld.puff('#f0ece8', { burst: 14, spread: 180, speed: [2, 5], lifetime: [0.6, 1.2], width: [0.5, 0.9] }),
  effects.inWorld.sparkle(p.honey.light, { burst: 16, speed: [3, 7] }),
  effects.inWorld.splash(paint, { burst: 18, spread: 70, speed: [4, 8] }),
], scale=1.4) { position: [hopperX, top + 3.5, 0] };

level.root(
  41,
  {
    standHeight: standHeight,
    level_41_tx_explsion: '#Bang',
    level_41_audioClip_explsion: 'puppet41/bang',
    level_41_gaiZi: '#ShutLid',
    level_41_openLid: '#OpenLid',
    level_41_point: '#CratePoint',
    level_41_pingMode: '#Bottles',
    level_41_jiQiAudioSource: '#Hum',
    level_41_jiQi: '#jiQi',
  },
  level.camera([0, floor + 11, -58], [0, floor + 8, 0], { top: '#8ab8e0', horizon: '#f6e4cc', bottom: '#e8c8a4', horizonHeight: 0.5 }),
  level.walls(12.4, floor + 34),
  level.puppet([-7.5, floor, 0], -20),
  scenery=[
    level.ground('Ground_1', [0, floor, 0], [60, 2, 30]),
    level.ground('Machine', [machineX, top, 0], [width, height, depth]),
    crateWall('CrateLeft', [crateX - crateWidth / 2, floor + 0.9, 0], [0.3, crateHeight, 4]),
    crateWall('CrateRight', [crateX + crateWidth / 2, floor + 0.9, 0], [0.3, crateHeight, 4]),
    level.backdrop('Workshop', workshop),
    level.prop('Crate', crate, [crateX, floor, 0]),
    {
      name: 'jiQi',
      position: [machineX, floor, 0],
      children: [
        level.prop('Body', body),
        { name: 'Cog', position: [width / 2 + 0.05, 4.6, 1], rotation: [0, 90, 0], children: [level.prop('Look', cog)] },
        // Hinged at the back of the hopper's rim
        { name: 'OpenLid', position: [hopperX - machineX, height + 3.6, 3.3], rotation: [80, 0, 0], children: [level.prop('Look', lid, [0, 0, -3.3])] },
        { name: 'ShutLid', active: false, position: [hopperX - machineX, height + 3.6, 0], children: [level.prop('Look', lid)] },
        effects.inWorld.puff('#c8c4c8', { loop: true, duration: 1, burst: 0, rate: 3, lifetime: [1.4, 2.2], speed: [0.5, 0.9], gravity: [0.05, 0.3, 0], width: [0.3, 0.6] }) { name: 'Smoke', position: [width / 2 - 1.5, height + 4, 2], scale: 7 },
      ],
    },
    level.glow([hopperX, top + 2, -1], [9, 5], '#fff4c060'),
    level.sound('Hum', 'puppet41/hum', 0.7),
    bang,
    { name: 'CratePoint', position: [crateX + 2.6, floor + 7.4, 0] },
    {
      name: 'Bottles',
      active: false,
      children: [{
        name: 'Bottle%d' % (i + 1),
        active: false,
        position: [chute[0] - 1.2 - i % 2 * 0.9, chute[1] + 0.5, -1.5 + i * 0.6],
        rotation: [0, 0, 20],
        Body: { mass: 1.5, drag: 0, angularDrag: 0.4, continuous: true },
        CapsuleCollider: { radius: 0.48, height: 1.4, friction: 0.7, bounciness: 0.1 },
        children: [level.prop('Look', bottle)],
        scale: 1.3,
      } for i in std.range(0, 5)],
    },
  ],
  tools=[level.tool {
    name: 'jiQi_break_0',
    position: [hopperX, top + 1.8, 0],
    BoxCollider: { size: [4.6, 2.6, 6], isTrigger: true },
  }],
  paint=paint,
  light=level.light(6),
)
