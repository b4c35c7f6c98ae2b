// A lumberyard in a pine wood. In the sawmill's bench a great circular blade spins, half out of its slot, beside a
// log that it has begun to cut.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 5.826485;
local yard = level.groundUnder(standHeight);
local benchTop = yard + 4.6, bladeAt = [4.4, yard + 4.4, 0], bladeRadius = 4.4;
local bark = props.shaded('#6a4428', '#9a6a40'), cut = props.shaded(p.wood.mid, p.wood.light);

// The blade spins about its own y, which faces the camera; its teeth lean the way that it turns.
local blade = m.group([
  props.post(bladeRadius - 0.25, 0.16, [0, -0.08, 0], props.shaded('#9aa4b8', '#e0e6f0'), 36),
  m.group([props.block([0.9, 0.18, 0.5], [bladeRadius - 0.2, 0, 0], '#cfd6e2', 0.02) { rotation: [0, 32, 0] }]) { repeat: { count: 30, rotation: [0, 12, 0] } },
  props.post(bladeRadius * 0.72, 0.2, [0, -0.1, 0], props.shaded('#b8c0d0', '#f0f4fa'), 36),
  // Slots that show the spin, the hub and its bolts
  m.group([props.block([0.2, 0.24, 1.6], [0, 0, bladeRadius * 0.5], p.ink, 0.05)]) { repeat: { count: 4, rotation: [0, 90, 0] } },
  props.post(1.1, 0.5, [0, -0.25, 0], p.coral.mid, 16),
  m.group([props.post(0.16, 0.6, [0.7, -0.3, 0], p.ink, 6)]) { repeat: { count: 6, rotation: [0, 60, 0] } },
]);

local log(length, radius) = m.group([
  props.post(radius, length, [0, -length / 2, 0], bark, 12) { rotation: [0, 0, 90], position: [0, 0, 0] },
  props.disc(radius - 0.1, 0.1, [length / 2 + 0.02, 0, 0], cut, 12) { rotation: [0, 90, 0], position: [length / 2 + 0.02, 0, 0] },
  props.disc(radius - 0.1, 0.1, [-length / 2 - 0.02, 0, 0], cut, 12) { rotation: [0, 90, 0], position: [-length / 2 - 0.02, 0, 0] },
  props.disc(radius * 0.5, 0.12, [length / 2 + 0.05, 0, 0], props.shaded(p.wood.light, p.cream.light), 10) { rotation: [0, 90, 0], position: [length / 2 + 0.05, 0, 0] },
]);

local bench = m.group([
  props.block([16, 0.6, 6], [bladeAt[0] + 3, benchTop - 0.3, 0], props.shaded(p.wood.dark, p.wood.mid), 0.1),
  props.block([15, benchTop - yard - 0.6, 5], [bladeAt[0] + 3, (benchTop + yard) / 2 - 0.3, 0], props.shaded('#4a5a6a', '#6a7a8a'), 0.2),
  // The slot of the blade, a fence to guide the logs and a red stop button
  props.block([9.6, 0.1, 0.9], [bladeAt[0], benchTop + 0.02, 0], p.ink),
  props.block([14, 0.8, 0.4], [bladeAt[0] + 3, benchTop + 0.4, 2.2], props.steel, 0.1),
  props.stripes(7, 0.45, [bladeAt[0] + 3, benchTop - 1.3, -2.55]),
  props.post(0.5, 0.4, [bladeAt[0] + 8.4, benchTop - 2.6, -2.7], p.coral.dark, 12) { rotation: [90, 0, 0], position: [bladeAt[0] + 8.4, benchTop - 2.6, -2.7] },
  props.block([1.6, 1.6, 0.3], [bladeAt[0] + 8.4, benchTop - 2.6, -2.55], p.honey.mid, 0.2),
  // The motor under it, with its belt
  props.post(1.2, 2.4, [bladeAt[0] + 1, yard + 1.2, 1], props.slate, 14) { rotation: [90, 0, 0], position: [bladeAt[0] + 1, yard + 2.2, 1] },
]);

local yardScene = m.group([
  props.block([140, 2, 100], [0, yard - 1, 5], props.shaded('#8a7050', '#b09068')),
  [props.ball([1.6 + i % 3 * 0.8, 0.45, 1.2], [-18 + i * 4.4, yard, -10 + i % 4 * 3], props.shaded('#c8a070', '#e8c898'), 8) for i in std.range(0, 8)],
  // A heap of sawdust at the foot of the bench
  props.ball([3.4, 1.2, 2.4], [bladeAt[0] - 1, yard, -3], props.shaded('#d8b080', '#f0d0a0'), 12),
  // A stack of logs at the back, a shed and the wood
  [props.placed([log(12, 1.2)], [-15 + (i % 4) * 0.4, yard + 1.2 + std.floor(i / 4) * 2.1, 14 + (i % 4) * 2.5 + std.floor(i / 4) * 1.2]) for i in std.range(0, 10)],
  props.block([18, 10, 10], [14, yard + 5, 30], props.shaded('#8a4a34', '#b0644a'), 0.3),
  props.plate([[-10, 0], [10, 0], [0, 4.5]], 11, [14, yard + 10, 30], '#5a3a30'),
  props.block([5, 6, 0.3], [14, yard + 3, 24.8], p.wood.dark, 0.1),
  [props.pine([-40 + i * 6.4, yard, 44 + i % 3 * 6], 1.6 + i % 2 * 0.5) for i in std.range(0, 12)],
  [props.pine([-36 + i * 9, yard, 64 + i % 2 * 5], 2.3) for i in std.range(0, 8)],
]);

local sparks = level.effect('', [
  effects.inWorld.splash(p.honey.mid, { sprite: 'puppet/gust', colors: [p.white, '#ffd070'], burst: 14, rate: 40, duration: 0.3, spread: 70, stretch: 0.008, width: [0.03, 0.05], lifetime: [0.3, 0.6] }),
  effects.inWorld.sparkle(fields={ burst: 4 }),
], 'puppet37/zing');

level.root(
  37,
  {
    standHeight: standHeight,
    level_37_daoPian: '#daoPian_break_0',
    level_37_audioSource_chiLun_1: '#Motor',
    level_37_audioSource_chiLun_2: '#Whirr',
    level_37_huoHuaHitTxs: level.links('Sparks', 5),
  },
  level.camera([0, yard + 11, -58], [0, yard + 8, 0], { top: '#8cc4ec', horizon: '#fbefd6', bottom: '#f0d8b0', horizonHeight: 0.5 } + stage.haze(90, 300)),
  level.walls(12.4, yard + 34),
  level.puppet([-7.5, yard, 0], -20),
  scenery=[
    level.ground('Ground_1', [0, yard, 0], [60, 2, 30]),
    level.ground('Bench', [bladeAt[0] + 3, benchTop, 0], [16, benchTop - yard, 6]),
    level.prop('Bench', bench),
    level.backdrop('Yard', yardScene),
    // The log that it has begun to cut
    level.prop('Log', log(7, 1.3), [bladeAt[0] + 6.2, benchTop + 1.3, 0.4]),
    level.glow([bladeAt[0], bladeAt[1] + 2, -1], [12, 8], '#ffffff40'),
    effects.inWorld.puff('#f0d0a0', { loop: true, duration: 1, burst: 0, rate: 6, direction: [-1, 1.2, 0], spread: 25, speed: [1.5, 3], lifetime: [0.5, 0.9], width: [0.08, 0.16] }) { name: 'Sawdust', position: [bladeAt[0] + 1.8, benchTop + 0.8, -0.6], scale: 7 },
    level.sound('Motor', 'puppet37/motor', 0.7),
    level.sound('Whirr', 'puppet37/whirr', 0.45),
    level.pool('Sparks', 5, sparks),
  ],
  tools=[level.tool {
    name: 'daoPian_break_0',
    position: bladeAt,
    rotation: [90, 0, 0],
    MeshCollider: { mesh: props.post(bladeRadius - 0.1, 0.8, [0, -0.4, 0], p.white, 24), convex: true, friction: 0.04 },
    children: [level.prop('Look', blade)],
  }],
  paint=p.coral.mid,
  light=level.light(-6),
)
