// A sandstone quarry. The puppet stands on a boulder, and a stonemason's hammer hangs on its rack beside it.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local p = import 'palette.libsonnet';
local level = import 'puppet/level/level.libsonnet';
local props = import 'puppet/level/props.libsonnet';
local stage = import 'stage.libsonnet';

// The puppet stands with its head at the height 0.
local top = level.groundUnder(0), floor = top - 8;
local stoneX = 3.5, stoneWidth = 12;
local sand = '#f2d7a4', rock = '#e2b98a', darkRock = '#c48f62', shade = '#a8744c';

local boulder = m.group([
  props.rock([stoneWidth / 2 + 0.4, 4.4, 4.6], [0, -3.8, 0], props.shaded(darkRock, rock), 3),
  props.rock([stoneWidth / 2 - 0.3, 0.9, 3.4], [0, -0.8, 0], props.shaded(rock, '#ecc898'), 11),
]);
local crack(points) = props.rod([[point[0], point[1], -4.1] for point in points], 0.12, '#6d4a3a');
local cracks = [
  m.group([crack([[-0.4, -0.2], [0.2, -1.6], [-0.5, -3], [0.3, -4.6]])]),
  m.group([crack([[0.2, -1.6], [2.2, -2.6], [3, -4.4]]), crack([[-0.5, -3], [-2.6, -3.8], [-3.4, -5.6]])]),
];
local pieces = [
  [[-2.7, -1.6, 0], [2.8, 3, 3.4]],
  [[2.7, -1.6, 0], [2.8, 3, 3.4]],
  [[-2.7, -5.6, 0], [2.9, 2.6, 3.6]],
  [[2.7, -5.6, 0], [2.9, 2.6, 3.6]],
  [[0, -3.4, 2.4], [2.2, 2.4, 2.2]],
];

local stone = {
  name: 'Stone',
  position: [stoneX, top, 0],
  Body: { type: 'Kinematic' },
  BoxCollider: { center: [0, -4, 0], size: [stoneWidth, 8, 8], friction: 0.9 },
  Puppet_Level_13_stone: {},
  children: [
    level.prop('Whole', boulder),
    [level.prop('Crack' + (i + 1), cracks[i]) { active: false } for i in [0, 1]],
    {
      name: 'Pieces',
      active: false,
      children: [
        level.prop('Piece' + i, props.rock([size / 2 for size in pieces[i][1]], [0, 0, 0], props.shaded(darkRock, rock), i + 5), pieces[i][0]) {
          Body: { mass: 40, drag: 0.2, angularDrag: 0.5 },
          BoxCollider: { size: [size * 0.85 for size in pieces[i][1]], friction: 0.8 },
        }
        for i in std.range(0, std.length(pieces) - 1)
      ],
    },
  ],
};

// It hangs from its grip, with the head down; its origin is the middle of its head, where a hand most likely takes it.
local hammerMesh = m.group([
  props.post(0.32, 6.2, [0, 0.6, 0], p.wood.mid, 8, 0.1),
  props.post(0.42, 1.4, [0, 4.8, 0], p.coral.dark, 8, 0.1),
  props.block([3.6, 2, 2], [0, 0, 0], props.steel, 0.3),
  props.block([0.5, 2.1, 2.1], [1.9, 0, 0], '#8f97b4', 0.2),
  props.block([0.5, 2.1, 2.1], [-1.9, 0, 0], '#8f97b4', 0.2),
]);
local hammer = stage.solid('chuiZi', hammerMesh) {
  layer: 'puppet',
  Body: { mass: 5, drag: 0.3, angularDrag: 0.6, freezePosition: 'xyz', freezeRotation: 'xyz', continuous: true },
  BoxCollider: { size: [4.4, 2.1, 2.1], friction: 0.5, bounciness: 0.1 },
  Puppet_ThrowObj: {},
  children: [{ name: 'Handle', layer: 'puppet', CapsuleCollider: { center: [0, 3.2, 0], radius: 0.4, height: 6.4, axis: 'y', friction: 0.5 } }],
};
local rackAt = [-8.2, floor, -0.4];
local rack = m.group([
  props.block([3.4, 0.6, 3], [0, 0.3, 0], p.wood.dark, 0.2),
  props.post(0.45, 11.2, [0, 0.6, 0.9], p.wood.mid, 8),
  props.block([3.4, 0.6, 0.7], [0.9, 11.3, 0.9], p.wood.mid, 0.2),
  props.rod([[2.2, 11.3, 0.9], [2.2, 10.6, 0.6], [2, 10.3, 0.2]], 0.12, props.slate),
]);

local cliffs = m.group([
  // Terraces cut into the rock, stepping back and up
  [props.block([80, 7 + step * 7, 14], [-4 + step * 6, floor - 1 + (7 + step * 7) / 2, 26 + step * 16], props.shaded(['#d8a878', '#cf9c70', '#c4926a'][step], ['#f6dcb0', '#ecc898', '#e4bc8c'][step]), 0.6) for step in [0, 1, 2]],
  [props.rock([4 + i % 4, 2.6 + i % 3, 2.4], [-34 + i * 9.5, floor - 1 + 7 + (i % 3) * 7, 19.5 + (i % 3) * 16], props.shaded(shade, rock), i + 20) for i in std.range(0, 7)],
  [props.block([82, 0.6, 2.4], [-4 + step * 6, floor - 1 + 7 + step * 7 + 0.3, 20 + step * 16], '#f6e0b8', 0.2) for step in [0, 1, 2]],
  // Pines on the rim, and a haze of far hills
  [props.pine([x, floor + 20, 64], 1.3 + std.abs(x) % 3 * 0.2, p.leaf) for x in [-34, -26, -10, 8, 18, 30]],
  [props.ball([40, 14, 20], [x, floor + 20, 110], props.shaded('#c8d8b0', '#dce8c8'), 14) for x in [-50, 0, 50]],
  [props.rock([3 + i % 3, 1.6 + i % 2, 2.4], [-30 + i * 7.3, floor - 0.3, 6 + i * 5 % 9], props.shaded(shade, rock), i) for i in std.range(0, 8)],
  props.patch([120, 80], [0, floor, 20], sand),
  // A crane and a pulley on the top terrace
  props.placed([
    props.block([1, 26, 1], [0, 13, 0], p.honey.mid),
    props.block([18, 1, 1], [6, 26, 0], p.honey.mid),
    props.rod([[14, 26, 0], [14, 16, 0]], 0.12, props.slate),
    props.block([2.6, 2, 2.6], [14, 15, 0], props.slate, 0.3),
  ], [-26, floor + 20, 56]),
]);

local yard = m.group([
  // A cart of cut stone on rails, a stack of blocks and a bucket of tools
  props.row(props.block([0.5, 0.3, 40], [0, floor + 0.15, 8], props.slate), 2, [3.4, 0, 0]) { position: [9, 0, 0] },
  props.placed([
    props.block([6, 3, 4], [0, 2.4, 0], p.coral.mid, 0.3),
    [props.placed(props.wheel(0.9, 0.5), [x, 0.9, z]) for x in [-2, 2] for z in [-2.1, 2.1]],
    [props.block([1.6, 1.4, 1.6], [x, 4.6, 0.4], sand, 0.15) for x in [-1.7, 0, 1.7]],
  ], [14, floor, 14]),
  props.placed([
    [props.block([4, 2, 3.4], [0, 1 + i * 2, 0], ['#ecc898', rock, '#f0cd9c'][i], 0.2) for i in [0, 1, 2]],
  ], [-13, floor, 6]),
  props.placed([
    m.lathe([[0, 0], [1, 0], [1.2, 2], [0, 2]]) { sides: 10, color: p.sky.dark },
    props.rod([[0.3, 1.6, 0], [1.8, 5, 0.4]], 0.14, p.wood.mid),
    props.block([1.4, 0.5, 0.2], [1.9, 5.1, 0.4], props.steel),
  ], [-4.2, floor, -4]),
  props.trafficCone([10.8, floor, -5.5]),
  // Rubble and chips in front
  [props.rock([0.6 + i % 3 * 0.4, 0.4 + i % 2 * 0.3, 0.5], [-11 + i * 3.7, floor, -7 - i * 3 % 5], props.shaded(darkRock, rock), i + 30) for i in std.range(0, 6)],
  props.placed([props.block([5, 2.4, 3], [0, 1.2, 0], p.wood.mid, 0.2), props.block([5.2, 0.4, 3.2], [0, 2.4, 0], p.wood.dark, 0.1), props.rod([[-1.8, 2.6, 0], [1.8, 3.4, 0]], 0.15, props.steel)], [-1, floor, -9]),
]);

local knock = level.effect('Knock', [
  effects.inWorld.puff('#f3dfbf', { burst: 6, speed: [0.3, 1.2], lifetime: [0.8, 1.4] }),
  effects.inWorld.splash(rock, { colors: [rock, darkRock, '#ecc898'], burst: 16, spread: 70, speed: [3, 6], width: [0.1, 0.2], lifetime: [0.4, 0.8] }),
  effects.inWorld.sparkle(p.white, { burst: 3 }),
]);

level.root(
  13,
  {
    level_13_bodyCent_PPP: '#Bip001 Spine1',
    level_13_bg_audio: '#Wind',
    level_13_qiaoJiTx: '#Knock',
    level_13_audioClip_zaShiTou: 'puppet13/strike',
    level_13_audioClip_shiTouSuiKai: 'puppet13/split',
    level_13_cracks: ['#Crack1', '#Crack2'],
    level_13_stoneWhole: '#Whole',
    level_13_stonePieces: '#Pieces',
  },
  level.camera([0, 4, -58], [0, -3, 0], { top: '#7cc0f0', horizon: '#fde8c8', bottom: sand, horizonHeight: 0.7 } + stage.haze(80, 300)),
  level.walls(12.6, 24),
  level.puppet([stoneX + 0.8, top, 0], 14),
  scenery=[
    level.ground('Floor', [0, floor, 0], [80, 4, 40]),
    stone,
    { name: 'HammerRack', position: rackAt, children: [hammer { position: [2, 10.3 - 6.2, 0.4] }] },
    stage.solid('Rack', rack, stage.wood(p.white, 2), rackAt),
    level.backdrop('Cliffs', cliffs),
    level.prop('Yard', yard),
    level.glowing('Clouds', m.group([props.cloud(at[0], at[1], props.shaded('#ffe6c8', p.white)) for at in [[[-24, 50, 120], 1.8], [[26, 62, 140], 2.2]]])),
    level.sound('Wind', 'puppet13/wind', 0.6),
    knock,
  ],
  tools=[],
  paint=p.honey.dark,
)
