// A farmyard at harvest, where a tractor stands with its engine running and its great rear wheel turning.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 5.621485;
local yard = level.groundUnder(standHeight);
local rear = [2.6, yard + 3.2, 0], rearRadius = 3.2, frontRadius = 1.5;
local paint = props.shaded('#b8322c', '#e85a48');

// A tyre with lugs round its tread, facing -z
local tyre(radius, width, hub) = m.group([
  props.wheel(radius, width, hub),
  m.group([props.block([radius * 0.22, radius * 0.16, width * 1.02], [0, radius * 0.97, 0], '#2a2a30', 0.04)]) { repeat: { count: 18, rotation: [0, 0, 20] } },
]);

local body = m.group([
  props.block([6.4, 2.8, 3.2], [7.6, yard + 3.2, 0], paint, 0.4),
  props.block([6.6, 0.4, 3.4], [7.6, yard + 4.7, 0], '#9a2824', 0.1),
  [props.block([0.12, 1.8, 0.1], [5.4 + i * 0.5, yard + 3.3, -1.65], '#3a3a44', 0.02) for i in std.range(0, 5)],
  props.block([1.2, 2, 3.4], [11, yard + 2.8, 0], props.steel, 0.2),
  props.disc(0.45, 0.2, [10.9, yard + 3.6, -1.75], p.honey.light, 10),
  // The cabin over the rear wheel
  props.block([4.6, 0.5, 3.6], [2.6, yard + 6.6, 0], '#9a2824', 0.1),
  [props.post(0.14, 3.4, [2.6 + x, yard + 6.8, z], '#3a3a44', 6) for x in [-2, 2] for z in [-1.6, 1.6]],
  props.block([5, 0.5, 4], [2.6, yard + 10.3, 0], paint, 0.2),
  props.block([0.8, 1.2, 0.8], [2.6, yard + 7.6, 0.5], '#3a3a44', 0.2),
  props.post(0.25, 3.2, [8.8, yard + 4.6, 0.6], '#3a3a44', 8),
  props.post(0.34, 0.3, [8.8, yard + 7.7, 0.6], '#3a3a44', 8),
  // Mudguard
  props.rod([[rear[0] - rearRadius - 0.4, rear[1] + 0.4, -1.4], [rear[0] - 2, rear[1] + rearRadius + 0.4, -1.4], [rear[0] + 2, rear[1] + rearRadius + 0.4, -1.4], [rear[0] + rearRadius + 0.4, rear[1] + 0.4, -1.4]], 0.3, '#9a2824', 2),
]);

local farm = m.group([
  props.block([140, 2, 120], [0, -1, 20], props.shaded('#a88a5a', '#c8a870')),
  [props.patch([120, 1.2], [0, 0.02, 12 + i * 3], if i % 2 == 0 then '#d8b860' else '#b89a50') for i in std.range(0, 10)],
  [props.patch([120, 1.6], [0, 0.02, -24 + i * 3.2], if i % 2 == 0 then '#b8985e' else '#a8884e') for i in std.range(0, 6)],
  [props.ball([0.9, 0.5, 0.7], [-14 + i * 5.3, 0.1, -12 - i % 3 * 3], props.shaded('#8a8070', '#b0a890'), 7) for i in std.range(0, 5)],
  // The barn, a fence and hay bales
  props.block([14, 10, 10], [-20, 5, 36], props.shaded('#a8322c', '#d8524a'), 0.2),
  props.plate([[-8, 0], [8, 0], [0, 5]], 10.4, [-20, 10, 36], '#6a3a30'),
  props.block([5, 6, 0.3], [-20, 3, 30.9], p.cream.light, 0.1),
  props.row(props.block([0.4, 2.4, 0.4], [-30, 1.2, 8], p.wood.light, 0.1), 24, [2.6, 0, 0]),
  props.block([64, 0.3, 0.3], [0, 1.9, 8], p.wood.light, 0.05),
  [props.post(1.4, 2.2, [x, 0, 14 + x % 3], p.honey.mid, 14) { rotation: [90, 0, 0] } for x in [-12, 10, 16]],
  [props.tree([x, 0, 50 + x % 4], 1.7) for x in [-36, 4, 26]],
  // A threshing machine off to the right, on the belt
  props.block([6, 5, 4], [17.5, 2.5, 2], props.shaded(p.sky.dark, p.sky.mid), 0.3),
  props.rod([[rear[0], rear[1] - yard + 2.4, 1.9], [16, 4, 1.9]], 0.12, '#4a3a30'),
  props.rod([[rear[0], rear[1] - yard - 2.4, 1.9], [16, 1.2, 1.9]], 0.12, '#4a3a30'),
]);

local shudder(size) = { Body: { position: anim.wave([0, size, 0], cycles=1) } };

level.root(
  24,
  { standHeight: standHeight, level_24_audio_car: '#Engine' },
  level.camera([2, yard + 10, -58], [2, yard + 6, 0], { top: '#68b0f0', horizon: '#fff0c8', bottom: '#ffe0b0', horizonHeight: 0.45 } + stage.haze(90, 300)),
  level.walls(12.4, yard + 30),
  level.puppet([-6, yard, 0], 20),
  scenery=[
    level.ground('Ground_1', [0, yard, 0], [60, 2, 30]),
    level.ground('Tractor', [7.8, yard + 4.6, 0], [7.4, 3.6, 4]),
    level.distant('Farm', farm) { position: [0, yard, 0] },
    {
      name: 'tuoLaJi',
      Puppet_Level_24_tuoLaJi: { daLun: '#daLun_break_0/Tyre', xiaoLun_l: 'FrontNear', xiaoLun_r: 'FrontFar', audioSource: '#Engine' },
      Animator: { startState: 'idle', clips: {
        idle: { length: 0.3, loop: true, objects: shudder(0.03) },
        tuoLaJi_state_2: { length: 0.18, loop: true, objects: shudder(0.09) },
      } },
      children: [
        level.prop('Body', body),
        { name: 'FrontNear', position: [9.2, yard + frontRadius, -1.6], children: [level.prop('Tyre', tyre(frontRadius, 0.8, p.honey.mid))] },
        { name: 'FrontFar', position: [9.2, yard + frontRadius, 1.6], rotation: [0, 180, 0], children: [level.prop('Tyre', tyre(frontRadius, 0.8, p.honey.mid))] },
        effects.inWorld.puff('#8a8a90', { loop: true, duration: 1, burst: 0, rate: 3, lifetime: [1.2, 2], speed: [0.4, 0.7], gravity: [0.05, 0.25, 0], width: [0.25, 0.45] }) { name: 'Smoke', position: [8.8, yard + 8, 0.6], scale: 7 },
      ],
    },
    level.glowing('Sun', m.group([props.disc(4, 0.5, [-20, 36, 90], p.honey.light, 24)])) { position: [0, yard, 0] },
    level.sound('Engine', 'puppet24/engine', 0.7),
  ],
  tools=[{
    name: 'daLun_break_0',
    position: rear,
    SphereCollider: { radius: rearRadius, friction: 0.8 },
    children: [level.prop('Tyre', tyre(rearRadius, 1.6, p.honey.mid))],
  } + level.tool],
  paint='#e85a48',
  light=level.light(-8),
)
