// A zebra crossing in a small town. The car and the tarmac break only what hits them hard.
local anim = import 'anim.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 10.21338;
local kerb = level.groundUnder(standHeight), road = kerb - 0.7;
local roadX = -3.6, roadWidth = 13, farZ = 190, postX = 8.6;

local house(side, z, height, hue, roofHue) = props.placed([
  props.block([17, height, 14], [0, height / 2, 7], hue.mid),
  m.extrusion([[-9.6, 0], [9.6, 0], [0, 6.5]], 15.4) { position: [0, height, 7], color: roofHue.dark },
  m.extrusion([[-7.6, 0], [7.6, 0], [0, 5]], 15.6) { position: [0, height + 0.1, 7], color: hue.light },
  props.block([2, 5, 2], [4.5, height + 4, 6], p.cream.dark),
  local window(x, y) = [props.block([3.2, 4, 0.4], [x, y, 0], p.cream.light), props.grid(props.panel([1.2, 1.6], [x - 0.68, y - 0.88, -0.25], p.sky.dark), 2, 2, [1.36, 1.76])];
  [
    [window(x, y) for x in [-5, 0, 5] for y in [13, 19] if y + 3 <= height],
    [window(x, 5.2) for x in [-5, 5]],
    [props.placed(window(x, y), [side * 8.5, 0, 7], turn=-side * 90) for x in [-3.2, 3.2] for y in [5.2, 13, 19] if y + 3 <= height],
  ],
  props.block([3.4, 7, 0.5], [0, 3.5, 0], roofHue.dark),
  [props.block([2, 0.3, 3.4], [0, 0, 0], if i % 2 == 0 then roofHue.mid else p.white) { position: [-7 + i * 2, 8.8, -1.4], rotation: [-24, 0, 0] } for i in std.range(0, 7)],
], [roadX + side * 15.5, kerb, z], turn=side * 90);

local hues = [p.coral, p.honey, p.sky, p.lilac, p.mint];
local town = m.group([
  [house(side, 28 + i * 21 + side * 3, [17, 23, 17, 23, 17][(i + side + 1) % 5], hues[(i * 2 + side + 1) % 5], hues[(i * 2 + side + 3) % 5]) for side in [-1, 1] for i in std.range(0, 4)],
  [props.tree([roadX + side * 10.5, kerb, z], 1.15) for side in [-1, 1] for z in [38 + side * 8, 82, 130]],
  [props.ball(hill[0], hill[1], props.shaded(p.leaf.dark, p.leaf.mid), 16) for hill in [[[70, 34, 30], [-50, 0, 250]], [[80, 44, 30], [55, 0, 270]]]],
]);

local street = m.group([
  props.patch([roadWidth, 300], [roadX, road, 110], '#7f7ca0'),
  [props.block([60, 1, 300], [roadX + side * (30 + roadWidth / 2 + 0.8), kerb - 0.5, 110], p.cream.mid) for side in [-1, 1]],
  [props.block([0.9, 1, 300], [roadX + side * (roadWidth / 2 + 0.4), kerb - 0.46, 110], '#cfcbe2') for side in [-1, 1]],
  [props.row(props.patch([14, 0.14], [roadX + side * 14.4, kerb + 0.03, -30], p.cream.dark), 22, [0, 0, 4]) for side in [-1, 1]],
  props.row(props.patch([1.25, 8], [roadX - 5, road + 0.04, 0], p.white), 5, [2.5, 0, 0]),
  props.row(props.patch([0.45, 5], [roadX, road + 0.04, 12], p.honey.mid), 14, [0, 0, 11]),
  props.row(props.patch([0.45, 5], [roadX, road + 0.04, -11], p.honey.mid), 3, [0, 0, -11]),
  props.post(1.5, 0.06, [roadX + 3, road, -12], props.slate, 18),
]);

local lamp(position) = props.placed([
  props.post(0.6, 1.6, [0, 0, 0], p.mint.dark),
  props.rod([[0, 0, 0], [0, 16, 0], [3, 16, 0], [3, 15, 0]], 0.24, p.mint.dark) { round: 1.4 },
  m.dome(1.2) { sides: 10, position: [3, 14, 0], color: p.mint.dark },
  props.ball(0.7, [3, 13.9, 0], p.honey.light, 8),
], position);

local furniture = m.group([
  props.placed([
    props.post(0.26, 11, [0, 0, 0], props.slate),
    props.block([2.1, 5.2, 1.6], [0, 13, 0], p.ink, 0.5),
    [props.ball([0.62, 0.62, 0.3], [0, 14.6 - i * 1.6, -0.8], ['#ff6a5c', '#8a7440', '#3f6a58'][i]) for i in [0, 1, 2]],
  ], [postX, kerb, 0.4]),
  lamp([-11.6, kerb, 9]),
  props.placed([
    m.lathe([[1, 0], [1, 0.4], [0.72, 0.4], [0.72, 2.4], [0.95, 2.4], [0.9, 2.8], [0.4, 3.4], [0, 3.5]]) { sides: 12 },
    m.cylinder(0.36, 2.2) { sides: 8, position: [0, 1.7, 0], rotation: [0, 0, 90] },
  ], [5.4, kerb, -9]) { color: p.coral.dark },
  props.flowerPot([7.6, kerb, -14], p.honey.mid),
  props.trafficCone([-8.4, road, -9]),
]);

local carBody = m.group([
  m.box([8, 3.3, 13], 1.4) { position: [0, 2.7, 0], color: p.coral.mid },
  m.box([6.9, 4.4, 7], 1.6) { position: [0, 5, -1], color: p.cream.light },
  props.block([5.4, 2.2, 7.14], [0, 5.4, -1], props.shaded(p.sky.dark, p.sky.mid), 0.6),
  props.block([7.04, 1.9, 4.6], [0, 5.4, -1], p.sky.dark, 0.6),
  props.block([8.4, 0.9, 1.2], [0, 1.5, 6.4], '#dde3f4', 0.42),
  m.group([props.disc(1, 0.7, [2.5, 3.1, 6.2], '#dde3f4', 14), props.ball([0.8, 0.8, 0.4], [2.5, 3.1, 6.55], '#fff6c8'), props.ball([0.6, 0.45, 0.3], [4.1, 4.7, 2], p.coral.dark, 8)]) { mirror: true },
  props.row(props.block([2.4, 0.2, 0.3], [0, 2.4, 6.45], p.ink), 3, [0, 0.42, 0]),
  props.block([4, 1.2, 3.4], [0, 7.8, -1], p.wood.dark, 0.3),
  props.block([2.6, 0.9, 2.4], [0.2, 8.8, -1], p.mint.mid, 0.3),
  [props.placed(props.wheel(1.5, 1.3), [x, 1.5, z], turn=90) for x in [-3.6, 3.6] for z in [-3.9, 3.9]],
]);

// It comes out of the haze, and has passed the camera by the end of a lap.
local lap(seconds, from, arrival) = {
  length: seconds,
  objects: {
    '.': { position: [[0, [0, 0, -from]], [arrival, [0, 0, -farZ], 'Linear'], [arrival + 1.8, [0, 0, -farZ - 64], 'Linear']] },
    Shell: { position: anim.wave([0, 0.08, 0], cycles=30), rotation: anim.wave([0, 0, 1], cycles=11) },
  },
  events: [[arrival - 1.3, 'Honk']],
};

level.root(
  4,
  {
    standHeight: standHeight,
    standDirection: [0.1, 1, 0],
    touchColliderBreakForceUseObjVal: true,
    level4_car: '#car_break_1500',
    level4_car_audio: '#Engine',
  },
  level.camera([0, 21, -44], [0, 12.5, 0], { top: '#6db9f0', horizon: '#e4f3fd', bottom: '#e4f3fd', horizonHeight: 0.7 } + stage.haze(80, 460), 46),
  level.walls(10.6, 36, halfDepth=null) {
    // There is room to be thrown along the street.
    children+: [{ name: 'fence', layer: 'NoRays', position: [0, 0, z], BoxCollider: { size: [80, 200, 10], friction: 0 } } for z in [-19, 10]],
  },
  level.puppet([5.8, kerb, 0], 10),
  scenery=[
    level.ground('Ground_1', [roadX + roadWidth / 2 + 15, kerb, 0], [30, 4, 80]),
    level.ground('Ground_2', [roadX - roadWidth / 2 - 15, kerb, 0], [30, 4, 80]),
    // The puppet leans on the traffic light while it waits.
    { name: 'Post', layer: 'NoRays', position: [postX + 2, kerb + 8, 0], BoxCollider: { size: [4.5, 16, 4] } },
    level.backdrop('Street', street),
    level.distant('Town', town),
    level.prop('Furniture', furniture),
    level.glowing('Clouds', m.group([props.cloud(at[0], at[1]) for at in [[[-14, 52, 150], 1.8], [[22, 70, 170], 2.2], [[-20, 88, 160], 1.6]]])),
    { name: 'roadEnd', position: [roadX, road + 3, -62], BoxCollider: { size: [roadWidth, 6, 2], isTrigger: true } },
    level.sound('Engine', 'puppet04/engine', 0.15),
  ],
  tools=[
    level.ground('Road_break_9000', [roadX, road, 0], [roadWidth, 4, 80]) + level.tool,
    level.tool {
      name: 'car_break_1500',
      position: [roadX, road, farZ],
      rotation: [0, 180, 0],
      Body: { type: 'Kinematic' },
      Puppet_Level_4_Car: { horn: 'puppet04/horn' },
      Animator: { startState: 'PuppetLevel4Car_1', clips: { PuppetLevel4Car_1: lap(6, 40, 4.2), PuppetLevel4Car_2: lap(8.1, 0, 5.4) { loop: true } } },
      // The nose is a wedge, which tosses what it hits over the roof.
      MeshCollider: { convex: true, friction: 0.2, mesh: m.extrusion([[-7, 0.2], [6.5, 0.2], [6.5, 7], [0, 7], [-7, 1.2]], 8) { rotation: [0, 90, 0] } },
      children: [stage.solid('Shell', carBody)],
    },
  ],
  paint=p.sky.mid,
)
