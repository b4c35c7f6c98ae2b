// The workshop where the puppet was made, with a toothed wheel running in its bench.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 146.3373;
// The scene is laid out around this point.
local origin = [0, 136, -8];
local shelf = level.groundUnder(standHeight) - origin[1], bench = -10.5, wallZ = 5;
local gearAt = [-3.4, -8.4, 0], gearRadius = 6.4, teeth = 16;
local here(object) = object { position: [object.position[i] + origin[i] for i in [0, 1, 2]] };

local polar(radius, turns) = [radius * std.cos(turns * 6.2832), radius * std.sin(turns * 6.2832)];
local gear = m.group([
  m.extrusion([polar(point[0], (i + point[1]) / teeth) for i in std.range(0, teeth - 1) for point in [[gearRadius - 1.2, 0], [gearRadius, 0.62], [gearRadius - 1.2, 0.72]]], 2.4, 0.12)
  { color: '#dde3f4', detail: 0.5 },
  props.disc(4.1, 2.6, [0, 0, 0], p.coral.mid, 32),
  m.group([props.disc(0.7, 2.7, [2.8, 0, 0], p.cream.light, 12)]) { repeat: { count: 5, rotation: [0, 0, 72] } },
  props.disc(1.5, 3, [0, 0, 0], props.slate),
  props.disc(0.8, 3.5, [0, 0, 0], p.honey.mid, 6),
]);

local hung(pieces, x, y, tilt=0) = m.group(pieces) { position: [x, y, wallZ - 0.6], rotation: [0, 0, tilt] };
local paintCan(position, color) = props.placed([
  props.post(1.25, 2.7, [0, 0, 0], props.steel, 14, 0.1),
  props.post(1.29, 1.5, [0, 0.5, 0], color, 14),
  props.post(1.05, 0.1, [0, 2.68, 0], color, 14),
], position);

local tools = m.group([
  // A hand saw, a mallet, screwdrivers and a set square
  hung([
    props.plate([[-1.1, 0], [1.2, 0], [1.2, -8.6]] + [[0.1 - i * 0.075 - (i % 2) * 0.35, -8.6 + i * 0.52] for i in std.range(0, 15)], 0.15, [0, 0, 0], '#dde3f4'),
    m.extrusion([[-1.3, -0.3], [1.4, -0.3], [1.4, 2.6], [-0.9, 2.6]], 0.6) { holes: [m.circle(0.65, [0.2, 1.3], 10)], round: 0.5, color: p.coral.dark },
  ], -10, 13.4),
  hung([props.block([0.7, 7, 0.6], [0, -3, 0], p.wood.mid, 0.25), props.block([3.4, 1.9, 1.2], [0, 0.4, 0], p.wood.dark, 0.35)], -5.6, 14.4, 4),
  [
    hung([m.capsule(0.48, 2.6) { sides: 8, color: [p.honey.mid, p.sky.dark, p.lilac.dark][i] }, props.post(0.13, 2.6 + i * 0.6, [0, -3.6 - i * 0.6, 0], props.steel, 5)], -2.4 + i * 1.5, 14.2)
    for i in [0, 1, 2]
  ],
  hung([m.extrusion([[0, 0], [5, 0], [0, 4]], 0.2) { holes: [[[0.9, 0.8], [2.7, 0.8], [0.9, 2.2]]], color: p.honey.mid }], -6.6, 2.4),
  hung([m.torus(1.3, 0.42) { sides: 16, rotation: [90, 0, 0], color: p.sky.dark }], 0, 6.4),
  paintCan([10.4, shelf, 3.2], p.lilac.mid),
  paintCan([10.4, shelf + 2.75, 3.2], p.coral.mid),
  paintCan([9.4, bench, 3], p.honey.mid),
  paintCan([-8.6, 18.5, 3.2], p.sky.mid),
  props.flowerPot([-4.8, 18.5, 3.2], p.coral.mid, 0.9),
  props.placed([props.post(1, 2.6, [0, 0, 0], p.cream.light), [props.rod([[0, 1, 0], [lean[0], 5, 0]], 0.2, lean[1]) for lean in [[-0.9, p.coral.dark], [0.1, p.sky.dark], [0.9, p.leaf.dark]]]], [6.2, bench, 3.4]),
  // The wheel's guard
  props.block([15, 0.7, 5], [gearAt[0], bench + 0.2, 0], props.slate, 0.25),
  props.stripes(7, 0.55, [gearAt[0], bench + 0.25, -2.56]) { scale: [1.8, 1, 1] },
]);

local drawer(x, y) = [props.block([9, 3.8, 0.6], [x, y, -6.6], p.mint.mid, 0.25), props.ball(0.55, [x, y, -7.2], p.cream.light, 10)];
local woodwork = m.group([
  props.block([40, 2, 13], [0, bench - 1, -1.5], p.wood.light, 0.35),
  props.block([13, 1, 8.4], [9, shelf - 0.5, 0.8], p.wood.light, 0.25),
  props.block([13, 0.7, 3.4], [-9, 18.15, 3.3], p.wood.light, 0.2),
  [m.extrusion([[0, 0], [0, -4.4], [0.8, -4.4], [6, -0.6], [6, 0]], 0.7) { rotation: [0, 90, 0], position: [x, shelf - 1, wallZ], color: p.wood.mid } for x in [4.6, 10.6]],
]);

local room = m.group([
  props.panel([44, 70], [0, 8, wallZ + 0.3], props.shaded(p.mint.mid, p.mint.light)),
  props.block([16.6, 18.4, 0.3], [-5.2, 8.2, wallZ + 0.1], p.wood.dark, 0.14),
  props.panel([15.8, 17.6], [-5.2, 8.2, wallZ - 0.08], '#f3dcb4'),
  props.grid(props.panel([0.22, 0.22], [-12, 0.6, wallZ - 0.12], p.wood.dark), 10, 11, [1.5, 1.5]),
  props.block([38, 22, 11], [0, bench - 13, -1], p.mint.dark),
  [drawer(x, bench - 4.6 - row * 4.4) for x in [-9.6, 0, 9.6] for row in [0, 1, 2]],
  // A plan of the puppet, pinned up
  hung([
    props.panel([5.4, 6.4], [0, 0, 0.5], p.sky.dark),
    m.torus(0.8, 0.07) { sides: 12, position: [0, 1.6, 0.4], rotation: [90, 0, 0], color: p.white },
    [props.rod([[at[0], at[1], 0.4] for at in stroke], 0.07, p.white) for stroke in [[[0, 0.8], [0, -1]], [[-1.5, -0.4], [0, 0.4], [1.5, -0.4]], [[-1, -2.6], [0, -1], [1, -2.6]]]],
    props.ball(0.28, [0, 2.9, 0.3], p.coral.dark, 6),
  ], 8.2, 18.4, -5),
]);

level.root(
  3,
  {
    standHeight: standHeight,
    chiLun: '#chiLun_break_0',
    chiLunAudioSources: ['#Motor', '#Whine'],
    level_3_huoHuaHitTxs: level.links('Sparks', 5),
  },
  level.camera([0, origin[1] + 13, origin[2] - 54], [0, origin[1] + 2.5, origin[2]], { top: p.mint.light }),
  level.walls(11.6, 26, origin, 2.8),
  here(level.puppet([6.2, shelf, 0], 12)),
  scenery=[
    here(level.ground('Ground_1', [9, shelf, 0.8], [13, 1, 8.4])),
    here(level.ground('Bench', [0, bench, 0], [40, 4, 13])),
    level.prop('Tools', tools, origin),
    stage.solid('Woodwork', woodwork, stage.wood(p.white, 2.2), origin),
    level.backdrop('Room', room, origin),
    here(effects.inWorld.confetti([p.wood.light, p.wood.mid], {
      sprites: ['puppet/shaving'],
      loop: true,
      duration: 1,
      burst: 0,
      rate: 9,
      direction: [1, 1.6, 0],
      spread: 22,
      speed: [1.5, 4],
      lifetime: [0.6, 1],
    }) { position: [gearAt[0] + gearRadius, bench + 0.6, -1.5], scale: 6 }),
    level.sound('Motor', 'puppet03/motor', 0.7),
    level.sound('Whine', 'puppet03/whine', 0.5),
    level.pool('Sparks', 5, level.effect('', [
      effects.inWorld.splash(p.honey.mid, { sprite: 'puppet/gust', colors: [p.white, '#ffb070'], burst: 10, rate: 40, duration: 0.3, spread: 80, stretch: 0.008, width: [0.03, 0.05], lifetime: [0.3, 0.6] }),
      effects.inWorld.sparkle(fields={ burst: 3 }),
    ], 'puppet03/bite')),
  ],
  tools=[here(stage.solid('chiLun_break_0', gear, position=gearAt) + level.tool {
    MeshCollider: { mesh: props.disc(gearRadius - 0.3, 6, [0, 0, 0], p.white, 24), convex: true, friction: 0.04 },
  })],
  paint=p.lilac.mid,
)
