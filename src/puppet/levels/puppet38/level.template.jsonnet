// A greenhouse full of pots. On the floor stands a wooden box with a flower painted on its side; inside waits a
// flower that eats wooden things.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

local standHeight = 5.806485;
local floor = level.groundUnder(standHeight);
local boxX = 5, boxSize = [7, 5, 5], boxTop = floor + boxSize[1];
local headHeight = 9.5;
local plank = props.shaded(p.wood.mid, p.wood.light), petal = props.shaded(p.coral.dark, p.coral.light);

local box = m.group([
  props.block(boxSize, [0, boxSize[1] / 2, 0], plank, 0.15),
  [props.block([boxSize[0] + 0.2, 0.5, 0.3], [0, h, -boxSize[2] / 2 - 0.05], p.wood.dark, 0.08) for h in [0.4, boxSize[1] - 0.4]],
  [props.block([0.5, boxSize[1], 0.3], [x, boxSize[1] / 2, -boxSize[2] / 2 - 0.1], p.wood.dark, 0.08) for x in [-boxSize[0] / 2 + 0.3, boxSize[0] / 2 - 0.3]],
  // A flower painted on its front, and a catch
  props.post(0.25, 1.8, [0, 1.2, -boxSize[2] / 2 - 0.15], p.leaf.mid, 6) { rotation: [0, 0, 0] },
  [props.ball([0.55, 0.55, 0.08], [0.7 * std.cos(i * 1.2566), 3.2 + 0.7 * std.sin(i * 1.2566), -boxSize[2] / 2 - 0.2], p.coral.mid, 8) for i in std.range(0, 4)],
  props.ball([0.4, 0.4, 0.1], [0, 3.2, -boxSize[2] / 2 - 0.25], p.honey.mid, 8),
  props.block([0.8, 0.6, 0.3], [-boxSize[0] / 2 + 0.6, boxSize[1] - 0.5, -boxSize[2] / 2 - 0.2], props.steel, 0.1),
]);
local lid = m.group([
  props.block([boxSize[0] + 0.4, 0.5, boxSize[2] + 0.4], [0, 0, 0], props.shaded(p.wood.dark, p.wood.mid), 0.15),
  props.block([1.4, 0.3, 0.5], [0, 0.35, -boxSize[2] / 2 + 0.4], p.honey.mid, 0.1),
]);

// The flower, in its sprung-out pose, from which its clips move it; its head faces the camera.
local stem = m.group([
  m.tube([[0, 0, 0], [0.4, 3, 0], [-0.5, 6, 0], [0, headHeight - 1, 0]], 0.45, 3) { sides: 8, color: props.shaded(p.leaf.dark, p.leaf.mid) },
  [props.ball([1.6, 0.3, 0.8], [side * 1.4, 3 + side * 0.8, 0], props.shaded(p.leaf.dark, p.leaf.mid), 8) { rotation: [0, 0, side * 25] } for side in [-1, 1]],
]);
local petals = m.group([
  m.group([props.ball([1.3, 2.4, 0.35], [0, 2.5, 0.2], petal, 10)]) { repeat: { count: 8, rotation: [0, 0, 45] } },
  props.disc(2.2, 0.5, [0, 0, 0], props.shaded(p.honey.dark, p.honey.mid), 20),
]);
local mouth = m.group([
  props.disc(1.6, 0.3, [0, 0, -0.3], '#5a1e2e', 20),
  m.group([m.cone(0.24, 0.6) { sides: 4, color: p.white, position: [0, 1.35, -0.45], rotation: [0, 0, 180] }]) { repeat: { count: 12, rotation: [0, 0, 30] } },
  props.ball([0.8, 0.4, 0.2], [0, -0.7, -0.42], p.coral.mid, 8),
  // Eyes above the mouth, wide
  [props.ball(0.5, [side * 0.95, 2.2, -0.5], p.white, 10) for side in [-1, 1]],
  [props.ball(0.24, [side * 0.85, 2.1, -0.9], p.ink, 6) for side in [-1, 1]],
]);

local flower = {
  name: 'Hua',
  position: [boxX, floor + 1.5, 0],
  Animator: { startState: 'hidden', clips: {
    // Folded down in the box
    hidden: { length: 0.1, objects: { Stem: { scale: [[0, [1, 0.08, 1]]] }, Head: { position: [[0, [0, 0.8 - headHeight, 0]]], scale: [[0, 0.2]] } } },
    zuan: { length: 0.9, objects: {
      Stem: { scale: [[0, [1, 0.08, 1]], [0.6, [1, 1, 1], 'OutBack']] },
      Head: { position: [[0, [0, 0.8 - headHeight, 0]], [0.6, [0, 0, 0], 'OutBack']], scale: [[0, 0.2], [0.5, 1.15, 'OutBack'], [0.9, 1]] },
    } },
    sway: { length: 2.6, loop: true, objects: {
      Stem: { rotation: anim.wave([0, 0, 4]) },
      Head: { position: anim.wave([0.5, 0.2, 0]), rotation: anim.wave([0, 0, -6]) },
      Mouth: { scale: anim.wave([0.12, 0.12, 0], cycles=2) },
    } },
    // It lunges and shuts its petals on what it has caught, three times
    eat: { length: 1.2, objects: {
      Head: { position: [[0, [0, 0, 0]], [0.15, [-1.2, -0.8, -0.4], 'OutQuad'], [1.2, [0, 0, 0]]] },
      Petals: { scale: [[0, 1], [0.12, [0.35, 0.35, 1]], [0.3, 1.1], [0.45, [0.4, 0.4, 1]], [0.62, 1.1], [0.78, [0.45, 0.45, 1]], [1.2, 1]] },
      Mouth: { scale: [[0, 1], [0.12, [0.2, 0.2, 1]], [0.3, 1], [0.45, [0.2, 0.2, 1]], [0.62, 1], [0.78, [0.25, 0.25, 1]], [1.2, 1]] },
    } },
  } },
  children: [
    { name: 'Stem', children: [level.prop('Look', stem)] },
    { name: 'Head', position: [0, headHeight, 0], children: [
      { name: 'Petals', children: [level.prop('Look', petals)] },
      { name: 'Mouth', children: [level.prop('Look', mouth)] },
    ] },
  ],
};

local pot(at, scale, hue) = props.flowerPot(at, hue, scale);
local greenhouse = m.group([
  props.block([140, 2, 100], [0, floor - 1, 5], props.shaded('#9a8a78', '#b8a894')),
  [props.patch([3, 1.2], [-14 + i % 10 * 3.2, floor + 0.01, -10 + std.floor(i / 10) * 1.6], if i % 3 == 0 then '#a89682' else '#c4b4a0') for i in std.range(0, 39)],
  // Glass walls and a roof of panes on white frames
  props.panel([90, 50], [0, floor + 25, 18], props.shaded('#b8e0e8', '#e8f8f8')),
  [props.block([0.3, 40, 0.3], [-30 + i * 6, floor + 20, 17.6], p.white) for i in std.range(0, 10)],
  [props.block([70, 0.3, 0.3], [0, floor + 6 + i * 7, 17.6], p.white) for i in std.range(0, 4)],
  // Shelves of pots against the glass, and plants hanging from the frame
  [props.block([22, 0.4, 3], [x, floor + h, 14], p.wood.mid, 0.1) for x in [-14, 14] for h in [4, 9]],
  [props.post(0.15, 9, [x + side * 10.5, floor, 14], p.wood.dark, 6) for x in [-14, 14] for side in [-1, 1]],
  [pot([-23 + i * 3.6 + (if i > 5 then 9 else 0), floor + 4.2 + std.floor(i % 2) * 0, 13.6], 1 + i % 2 * 0.3, [p.coral.mid, p.honey.mid, p.lilac.mid, p.sky.mid][i % 4]) for i in std.range(0, 11)],
  [pot([-22 + i * 4.2 + (if i > 4 then 6 else 0), floor + 9.2, 13.6], 1.1, [p.honey.light, p.coral.light, p.lilac.light][i % 3]) for i in std.range(0, 9)],
  [props.placed([props.rod([[0, 0, 0], [0, 4, 0]], 0.05, p.ink), props.ball([1.4, 1, 1.4], [0, -0.4, 0], props.shaded(p.leaf.dark, p.leaf.mid), 9)], [x, floor + 22, 10]) for x in [-10, 2, 12]],
  // A watering can and a sack of soil on the floor
  props.placed([
    props.post(0.9, 1.6, [0, 0, 0], p.mint.mid, 12),
    props.rod([[0.8, 0.4, 0], [2, 1.6, 0]], 0.16, p.mint.mid),
    m.torus(0.6, 0.12) { position: [0, 1.8, 0], rotation: [0, 0, 0], color: p.mint.dark },
  ], [-2.5, floor, -3]),
  props.ball([1.5, 1.4, 1.1], [-12, floor + 1.2, 3], props.shaded('#8a6a48', '#b08a60'), 10),
  props.stripes(4, 0.4, [boxX, floor + 0.3, -2.8]),
]);

local petalsEffect = level.effect('Petals', [
  effects.inWorld.confetti([p.coral.mid, p.coral.light, p.honey.light], { burst: 24, spread: 120, speed: [2, 5], lifetime: [1, 1.8] }),
  effects.inWorld.splash('#7a9a4a', { burst: 12, spread: 80, speed: [3, 6] }),
], scale=1.2) { position: [boxX - 1, floor + 1.5 + headHeight, -1] };

level.root(
  38,
  {
    standHeight: standHeight,
    level_38_hand: '#TipUI/Hand',
    level_38_tipUI: '#TipUI',
    level_38_box_gaiZiPar: '#GaiZi',
    level_38_hua_animator: '#Hua',
    level_38_hua_gongJi_clip: 'puppet38/chomp',
    level_38_open_clip: 'puppet38/creak',
    level_38_petals: '#Petals',
  },
  level.camera([0, floor + 11, -58], [0, floor + 8, 0], { top: '#a8dce8', horizon: '#f4fae8', bottom: '#e0ecc8', horizonHeight: 0.5 }),
  level.walls(12.4, floor + 34),
  level.puppet([-7.5, floor, 0], -20),
  scenery=[
    level.ground('Ground_1', [0, floor, 0], [60, 2, 30]),
    level.ground('Box', [boxX, boxTop, 0], boxSize),
    level.backdrop('Greenhouse', greenhouse),
    level.prop('Box', box, [boxX, floor, 0]),
    { name: 'SliceArea', position: [boxX, floor + boxSize[1] / 2, -boxSize[2] / 2], Puppet_Level_38_SliceArea: { halfSize: [boxSize[0] / 2 + 0.5, boxSize[1] / 2 + 1] } },
    { name: 'GaiZi', position: [boxX + boxSize[0] / 2, boxTop + 0.25, 0], children: [level.prop('Look', lid, [-boxSize[0] / 2, 0, 0])] },
    flower,
    petalsEffect,
    level.glow([0, floor + 24, 10], [40, 30], '#fffce060'),
    level.sound('Birds', 'puppet38/birds', 0.5) { AudioPlayer+: { playOnEnable: true } },
    kit.canvas('TipCanvas', [
      kit.group('TipUI', [
        kit.image('Hand', 'shell/hand', [-60, -330]),
        kit.hint('Advice', '向右一划，打开箱子', 'Swipe right across the box to open it', 800, [0, 620]),
      ]),
    ]),
  ],
  tools=[level.tool {
    name: 'touchDie_triger',
    position: [boxX, floor + 1.5 + headHeight, 0],
    BoxCollider: { size: [5.6, 5.6, 7], isTrigger: true },
  }],
  paint=p.lilac.mid,
  light=level.light(4),
)
