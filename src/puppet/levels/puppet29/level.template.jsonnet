// The works of a clock tower. The puppet stands on the floor, chained by the head to a hook in a beam, out of reach of
// two great meshing gears that turn beside it.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local ragdoll = import 'ragdoll.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 2.949564;
local floor = level.groundUnder(standHeight), standX = -6.6;
local links = 10, linkLength = 0.75;
local headTop = floor + 8.8;
local big = { at: [5.4, floor + 6.2], radius: 4.6, teeth: 12 };
local small = { at: [8.6, floor + 12.9], radius: 3, teeth: 8 };
local brass = '#e0b050', darkBrass = '#a8782e', iron = '#5a5670';

local polar(radius, turns) = [radius * std.cos(turns * 6.2832), radius * std.sin(turns * 6.2832)];
local gearMesh(gear, color) = m.group([
  m.extrusion([polar(point[0], (i + point[1]) / gear.teeth) for i in std.range(0, gear.teeth - 1) for point in [[gear.radius - 1, 0], [gear.radius, 0.2], [gear.radius, 0.5], [gear.radius - 1, 0.7]]], 1.6, 0.1)
  { color: color, detail: 0.5 },
  props.disc(gear.radius - 1.5, 1.8, [0, 0, 0], darkBrass, 28),
  m.group([props.disc(gear.radius * 0.17, 1.9, [gear.radius * 0.55, 0, 0], '#3a2a30', 12)]) { repeat: { count: 5, rotation: [0, 0, 72] } },
  props.disc(gear.radius * 0.3, 2, [0, 0, 0], color, 16),
  props.disc(gear.radius * 0.12, 2.4, [0, 0, 0], iron, 10),
]);

// A gear with a tooth of its own that breaks whatever it meets, and a rim that keeps bones out of its middle.
local gear(name, g, color) = {
  name: name,
  position: [g.at[0], g.at[1], 0],
  children: [level.prop('Brass', gearMesh(g, color))] + [
    level.tool {
      name: 'chiLun_break_0',
      rotation: [0, 0, (i + 0.35) * 360 / g.teeth],
      BoxCollider: { center: [g.radius - 0.5, 0, 0], size: [1.1, 0.9, 1.8], friction: 0.3 },
    }
    for i in std.range(0, g.teeth - 1)
  ] + [level.tool { name: 'chiLun_break_0', SphereCollider: { radius: g.radius - 0.9, friction: 0.3 } }],
};

local works = m.group([
  props.panel([80, 90], [0, floor + 34, 9], props.shaded('#4a3a48', '#7a6068')),
  // Brick courses and a round window with the clock's face seen from behind
  [props.row(props.panel([3.6, 1.5], [-30 + (row % 2) * 1.8, floor + 1 + row * 1.7, 8.8], if row % 4 == 0 then '#6a4a50' else '#8a6a6e'), 17, [3.8, 0, 0]) for row in std.range(0, 25)],
  props.disc(7.5, 0.5, [-3, floor + 21, 8.5], '#3a2a38', 32),
  props.disc(6.8, 0.4, [-3, floor + 21, 8.2], props.shaded('#ffe8b0', '#fff6dc'), 32),
  [props.block([0.3, 1.2, 0.1], [-3 + 5.8 * std.sin(h * 0.5236), floor + 21 + 5.8 * std.cos(h * 0.5236), 8], '#3a2a38') { rotation: [0, 0, -h * 30] } for h in std.range(0, 11)],
  props.block([0.4, 5, 0.1], [-3 - 1.2, floor + 21 + 2, 7.9], '#3a2a38') { rotation: [0, 0, 25] },
  props.block([0.4, 3.6, 0.1], [-3 + 1.4, floor + 21 + 1, 7.9], '#3a2a38') { rotation: [0, 0, -60] },
  // Gears far behind on the wall, a shaft and the beam with the hook
  props.placed([gearMesh({ radius: 5, teeth: 14 }, darkBrass)], [-16, floor + 10, 7]),
  props.placed([gearMesh({ radius: 3.4, teeth: 10 }, darkBrass)], [18, floor + 22, 7]),
  props.rod([[big.at[0], big.at[1], 0.8], [big.at[0], big.at[1], 7]], 0.5, iron),
  props.rod([[small.at[0], small.at[1], 0.8], [small.at[0], small.at[1], 7]], 0.4, iron),
  props.block([30, 1.6, 1.8], [0, headTop + links * linkLength + 0.8, 1.2], props.shaded('#5a3a28', '#8a5a3a'), 0.3),
  props.post(0.5, 1, [standX, headTop + links * linkLength - 0.2, 0], props.steel, 10),
  // The floor's boards
  props.block([80, 20, 30], [0, floor - 10, 0], props.shaded('#3a2a22', '#8a5e40')),
  props.block([80, 0.8, 0.6], [0, floor - 1.4, -15.2], '#4a3024', 0.1),
  [props.patch([80, 0.06], [0, floor + 0.01, -8 + i * 2.4], '#6a4632') for i in std.range(0, 7)],
]);

local chain = ragdoll.chain(links, linkLength, 2, function(index) {
  Body+: if index < links - 1 then { type: 'Kinematic', useGravity: false } else {},
  // No link is tied to the beam: once every link is loose, the chain goes with the puppet.
  HingeJoint: if index > 0 then { axis: [0, 0, 1], connectedBody: '../link%d' % (index - 1) },
  CapsuleCollider+: { collidesWith: ['Default'] },
  children: [level.prop('Ring', m.torus(linkLength * 0.42, 0.09) { sides: 8, position: [0, -linkLength / 2, 0], rotation: [0, index % 2 * 90, 90], scale: [1, 1.5, 1], color: props.slate })],
}) { position: [standX, headTop + links * linkLength, 0] };

local chained(bone) =
  if bone.kind == 'head' then { HingeJoint: { connectedBody: '#link%d' % (links - 1), anchor: [0, 0.6, 0], axis: [0, 0, 1] } } else {};

level.root(
  29,
  {
    standHeight: standHeight,
    level_29_lianZi_checkObjs: ['#link%d' % i for i in std.range(0, links - 1)],
    level_29_bigGear: '#BigGear',
    level_29_smallGear: '#SmallGear',
    level_29_bigGearSeconds: 4,
    level_29_smallGearSeconds: 4 * small.teeth / big.teeth,
    level_29_sparks: level.links('Sparks', 5),
    level_29_bg_audioSouece_1: '#Grind',
    level_29_bg_audioSouece_2: '#Tick',
  },
  level.camera([0, floor + 15, -58], [0, floor + 14.5, 0], { top: '#2e2434', horizon: '#4a3a48', bottom: '#4a3a48', horizonHeight: 0.4 }),
  level.walls(12.4, headTop + links * linkLength),
  level.puppet([standX, floor, 0], 18, chained),
  scenery=[
    level.ground('Ground_1', [0, floor, 0], [60, 2, 30]),
    chain,
    level.backdrop('Works', works),
    level.glow([-3, floor + 21, 7.6], [20, 20], '#fff0c040') { name: 'Window' },
    level.pool('Sparks', 5, level.effect('', [
      effects.inWorld.splash(p.honey.mid, { colors: [p.white, '#ffd070', '#ffa040'], burst: 14, spread: 90, stretch: 0.01, width: [0.03, 0.05], lifetime: [0.3, 0.6] }),
      effects.inWorld.confetti(['#f6d9a8', '#dfab6b'], { sprites: ['puppet/shaving'], burst: 8, rate: 0, spread: 160, speed: [1, 3], lifetime: [0.6, 1] }),
    ], 'puppet29/crunch')),
    level.sound('Grind', 'puppet29/grind', 0.6),
    level.sound('Tick', 'puppet29/tick', 0.5),
  ],
  tools=[gear('BigGear', big, brass), gear('SmallGear', small, '#d8a848')],
  paint=p.mint.mid,
  light=level.light(fields={ color: '#ffe8c8', ground: '#a07060' }),
)
