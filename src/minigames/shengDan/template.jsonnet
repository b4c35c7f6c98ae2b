local kit = import 'kit.libsonnet';

// Pixels from the bottom of the screen: where the snow's surface lies, and the tree's trunk stands; and where the
// ornaments lie, lower down on the snow in front of the tree, clear of its hem and its trunk.
local snowLine = 300, restLine = 150;
local treeScale = 0.95;

// The tree's three tiers of needles as the picture draws them, in its pixels (y down): apex, hem and half-width. Each
// side bows in, a curve from the apex through a point pulled towards the middle to the corner of the hem.
local tiers = [[680, 1240, 490], [330, 900, 400], [60, 520, 290]];
// The foot of the trunk, from which the tree is placed, and the picture's middle, from which its children are.
local foot = [500, 1372], footToMiddle = 672;
// An ornament that touches the branches stays on the tree; the outline lies this far inside the needles' edge, so that
// one let go over the green hangs, and one let go beside it, half over the snowy air, falls.
local inset = 24;
local side(tier, sign) =
  local top = tier[0] + inset * 1.5, bottom = tier[1] - inset / 2, half = tier[2] - inset;
  [
    local t = k / 8, x = 2 * t * (1 - t) * 0.3 * half + t * t * half, y = top + (2 * t * (1 - t) * 0.5 + t * t) * (bottom - top);
    [sign * x, foot[1] - y]
    for k in std.range(1, 8)
  ];
local branches(index, tier) = {
  name: 'Branches' + (index + 1),
  tag: 'shengDan_tree',
  position: [0, -footToMiddle],
  PolygonCollider2D: {
    isTrigger: true,
    points: [[0, foot[1] - tier[0] - inset * 1.5]] + side(tier, 1) + std.reverse(side(tier, -1)),
  },
};

// Ornaments: picture, start on the snow, the size of their box, and whether that box is round.
local ornaments = [
  ['cone', [76, 104], true],
  ['ball-coral', [96, 96], true],
  ['bell', [96, 110], false],
  ['ball-sky', [96, 96], true],
  ['cane', [80, 130], false],
  ['star', [120, 116], false],
  ['parcel', [96, 86], false],
  ['ball-honey', [96, 96], true],
  ['heart', [100, 90], false],
  ['ball-lilac', [96, 96], true],
];
// In a row across the snow below the tree, each a hand's breadth from the next.
local gap = 6;
local rowWidth = std.foldl(function(sum, it) sum + it[1][0] + gap, ornaments, -gap);
local restX(index) = -rowWidth / 2 + std.foldl(function(sum, it) sum + it[1][0] + gap, ornaments[0:index], 0) + ornaments[index][1][0] / 2;
local ornament(index, it) = kit.image(it[0], 'shengDan/' + it[0], [restX(index), restLine + it[1][1] / 2 + 2]) + kit.bottom {
  Image+: { hittable: true },
  Body2D: { gravityScale: 50, angularDrag: 2 },
  BoxCollider2D: { size: it[1], cornerRadius: if it[2] then it[1][0] / 2 - 1 else 14, friction: 0.6, bounciness: 0.2 },
  shengDan_Drag: {
    rigidbody2D: '.',
    boxCollider2D: '.',
    dragUpClip: 'shengDan/hang' + (index % 4 + 1),
    maxPosX_obj: '/GameCanvas/Bounds/MaxX',
    minPosX_obj: '/GameCanvas/Bounds/MinX',
    maxPosY_obj: '/GameCanvas/Bounds/MaxY',
    minPosY_obj: '/GameCanvas/Bounds/MinY',
  },
};

// Snowflakes drift down slowly: a little gravity against a lot of air.
local flakes = [['crystal', 64], ['soft', 34], ['sparkle', 44], ['crystal', 44], ['soft', 24]];
local flake(index, it) = kit.image('Flake' + (index + 1), 'shengDan/' + it[0], size=[it[1], it[1]]) {
  Body2D: { gravityScale: 18, drag: 1, angularDrag: 0 },
};

kit.game('ab2_', 'enterGame_shengDan') {
  PhysicsScale2D: { unitsPerMeter: 100 },
  enterGame_shengDan: {
    templates: ['GameCanvas/Flakes/' + f.name for f in std.mapWithIndex(flake, flakes)],
    xueHuaPar: 'GameCanvas/Snow',
    xueHuaMaxLocalYPoint: 'GameCanvas/Snow/Top',
    xueHuaMinLocalYPoint: 'GameCanvas/Snow/Bottom',
    xueHuaMaxLocalXPoint: 'GameCanvas/Snow/Right',
    xueHuaMinLocalXPoint: 'GameCanvas/Snow/Left',
  },
  children: [
    { name: 'Audio Source', AudioPlayer: { clip: 'shengDan/music', loop: true, playOnEnable: true, volume: 0.8 } },
    kit.canvas('GameCanvas', [
      kit.image('Sky', 'shengDan/sky'),
      kit.image('Ground', 'shengDan/ground', [0, 240]) + kit.bottom,
      { name: 'Floor', position: [0, restLine - 200], size: [1400, 400], BoxCollider2D: { friction: 0.8 } } + kit.bottom,
      { name: 'Wall', position: [-640, 1200], size: [200, 2400], BoxCollider2D: {} } + kit.bottom,
      { name: 'Wall', position: [640, 1200], size: [200, 2400], BoxCollider2D: {} } + kit.bottom,
      kit.image('Tree', 'shengDan/tree', [0, snowLine - 10]) + kit.bottom {
        pivot: [0.5, 0.02],
        scale: treeScale,
        children: std.mapWithIndex(branches, tiers),
      },
      kit.group('Snow', [
        { name: 'Left', position: [-520, 0] },
        { name: 'Right', position: [520, 0] },
        { name: 'Bottom', position: [0, 40] },
        { name: 'Top', position: [0, 260] },
      ]) + kit.top,
      kit.group('Flakes', std.mapWithIndex(flake, flakes)) { active: false },
      kit.group('Ornaments', std.mapWithIndex(ornament, ornaments)) + kit.fill,
      kit.group('Bounds', [
        { name: 'MinX', position: [50, 0] } + { anchor: [0, 0.5] },
        { name: 'MaxX', position: [-50, 0] } + { anchor: [1, 0.5] },
        { name: 'MinY', position: [0, restLine + 20] } + kit.bottom,
        { name: 'MaxY', position: [0, -kit.overlayHeight - 40] } + kit.top,
      ]) + kit.fill,
      kit.hint('Hint', '把装饰拖到树枝上，松手挂好', 'Drag the ornaments onto the branches', 780, [0, -kit.overlayHeight - 70]) + kit.top + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
