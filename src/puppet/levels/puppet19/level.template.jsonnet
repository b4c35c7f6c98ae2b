// A back garden on a summer's day, where a hose has filled a giant water balloon on the lawn.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = -9.262498;
// The scene is laid out around the lawn's top.
local lawn = level.groundUnder(standHeight);
local here(object) = object { position: [object.position[0], object.position[1] + lawn, object.position[2]] };
local balloonAt = [5.2, 3.9, 0], radius = 3.8;

local garden = m.group([
  props.block([120, 2, 60], [0, -1, 14], props.shaded(p.leaf.dark, p.leaf.mid)),
  props.block([120, 2, 50], [0, -1.01, -40], props.shaded(p.leaf.dark, p.leaf.mid)),
  props.row(props.patch([0.6, 40], [-24, 0.01, 10], '#8fd07a'), 12, [4, 0, 0]),
  // A wooden fence with a gate, and the house's corner
  props.row(m.group([props.block([1.4, 7, 0.4], [0, 3.5, 0], p.wood.light, 0.2), m.cone(0.72, 0.8) { sides: 4, rotation: [0, 45, 0], position: [0, 7.4, 0], color: p.wood.light }]), 30, [1.7, 0, 0]) { position: [-26, 0, 16] },
  props.block([52, 0.6, 0.3], [0, 2, 15.6], p.wood.mid, 0.1),
  props.block([52, 0.6, 0.3], [0, 5.5, 15.6], p.wood.mid, 0.1),
  props.block([14, 22, 10], [-19, 11, 24], props.shaded(p.cream.mid, p.cream.light), 0.3),
  props.block([4, 5, 0.3], [-16, 13, 18.9], p.sky.light, 0.1),
  [props.tree([x, 0, 20 + x % 3], 1.2 + (x % 2) * 0.3) for x in [-4, 9, 18]],
  [props.ball([2.2, 1.6, 1.6], [x, 1.2, 13.5], props.shaded(p.leaf.dark, p.mint.mid), 9) for x in [-12, -8, 13, 17]],
  [props.flowerPot([x, 0, 9], [p.coral.mid, p.honey.mid, p.lilac.mid][i], 1.1) for i in [0, 1, 2] for x in [[-10, 0.5, 11.5][i]]],
  // A paddling pool, a duck, and the tap with its hose
  props.placed([m.torus(3.2, 0.8) { sides: 20, color: p.sky.mid }, props.post(3, 0.3, [0, -0.2, 0], '#9ad8f0', 20)], [-3, 0.8, 8]),
  props.placed([props.ball(0.6, [0, 0.5, 0], p.honey.mid, 8), props.ball(0.35, [0.45, 1.1, 0], p.honey.mid, 8), props.ball([0.2, 0.1, 0.1], [0.8, 1.05, 0], p.coral.mid, 6)], [-2, 0.7, 8]),
  props.block([1.2, 1.8, 0.8], [12, 3.5, 15.2], props.steel, 0.2),
  props.rod([[12, 3, 14.8], [11, 0.3, 12], [8, 0.2, 6], [balloonAt[0] + 2.5, 0.3, 1.5], [balloonAt[0] + 1, 0.4, 0]], 0.2, p.leaf.dark, 2),
]);

local balloon = m.group([
  props.ball([radius * 1.02, radius * 0.95, radius], [0, 0, 0], props.shaded('#3a8ee0', '#8fd4ff'), 20),
  props.ball([0.5, 0.4, 0.4], [-0.8, -radius * 0.92, 0], '#3a8ee0', 8),
  props.ball([0.9, 0.6, 0.2], [-1.4, 1.8, -3.5], p.white, 10),
]);

local burst = level.effect('Burst', [
  effects.inWorld.splash('#8fd4ff', { colors: ['#8fd4ff', '#c8ecff', p.white], burst: 60, spread: 180, speed: [3, 9], width: [0.08, 0.16], lifetime: [0.6, 1.2] }),
  effects.inWorld.splash('#3a8ee0', { burst: 30, spread: 70, speed: [5, 10], width: [0.06, 0.12], lifetime: [0.6, 1] }),
  effects.inWorld.puff('#e8f8ff', { burst: 10, speed: [1, 3], width: [0.6, 1] }),
], scale=1.2);

level.root(
  19,
  {
    standHeight: standHeight,
    level_19_water_tx_explsion: '#Burst',
    levle_19_water_soundClip_explsion: 'puppet19/burst',
  },
  level.camera([0, lawn + 10, -58], [0, lawn + 8, 0], { top: '#6cb8f0', horizon: p.sky.light, bottom: '#fff0e0', horizonHeight: 0.45 } + stage.haze(80, 260)),
  level.walls(12.4, lawn + 30, [0, 0, 0]),
  here(level.puppet([-6, 0, 0], -10)),
  scenery=[
    here(level.ground('Ground_1', [0, 0, 0], [60, 2, 30])),
    level.distant('Garden', garden) { position: [0, lawn, 0] },
    level.glowing('Sun', m.group([props.disc(4, 0.5, [16, 30, 80], p.honey.light, 24)])) { position: [0, lawn, 0] },
    level.glowing('Clouds', m.group([props.cloud(at[0], at[1], props.shaded('#e4f0ff', p.white)) for at in [[[-16, 26, 60], 1.4], [[10, 34, 90], 1.8]]])) { position: [0, lawn, 0] }
    + level.looping(40, { '.': { position: anim.wave([3, 0, 0]) } }),
    here(burst { position: balloonAt }),
    level.sound('Birds', 'puppet19/garden', 0.5) { AudioPlayer+: { playOnEnable: true } },
  ],
  tools=[here({
    name: 'water_break_7000',
    position: balloonAt,
    SphereCollider: { radius: radius * 0.97, bounciness: 0.5, friction: 0.3 },
    children: [stage.solid('Balloon', balloon, stage.plastic(p.white) { gloss: 1 }) + level.looping(2.4, { '.': { scale: [[0, [1, 1, 1]], [1.2, [1.03, 0.97, 1.03]], [2.4, [1, 1, 1]]] } })],
  } + level.tool)],
  paint=p.sky.dark,
)
