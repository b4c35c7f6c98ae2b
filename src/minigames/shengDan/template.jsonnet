local kit = import 'kit.libsonnet';

// Pixels from the bottom of the screen: where the snow's surface lies, and the tree's trunk stands.
local snowLine = 300;
local treeScale = 0.95;

// Where the tree holds an ornament: small branches, in the tree picture's pixels from the foot of its trunk.
// An ornament let go while it touches one stays on the tree; anywhere else it falls.
local places = [
  [-380, 200],
  [-190, 180],
  [0, 185],
  [190, 180],
  [380, 200],
  [-270, 360],
  [0, 380],
  [270, 360],
  [-130, 520],
  [130, 520],
  [-300, 560],
  [-100, 520],
  [100, 520],
  [300, 560],
  [-160, 700],
  [160, 700],
  [0, 760],
  [-200, 920],
  [0, 890],
  [200, 920],
  [-90, 1050],
  [90, 1050],
  [0, 1200],
  [0, 1310],
];
// The picture's middle lies this far above the foot of the trunk.
local footToMiddle = 672;
local place(index, at) = { name: 'Place' + (index + 1), tag: 'shengDan_tree', position: [at[0], at[1] - footToMiddle], CircleCollider2D: { radius: 34 } };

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
local ornament(index, it) = kit.image(it[0], 'shengDan/' + it[0], [-459 + 102 * index, snowLine + 75]) + kit.bottom {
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
      { name: 'Floor', position: [0, snowLine - 200], size: [1400, 400], BoxCollider2D: { friction: 0.8 } } + kit.bottom,
      { name: 'Wall', position: [-640, 1200], size: [200, 2400], BoxCollider2D: {} } + kit.bottom,
      { name: 'Wall', position: [640, 1200], size: [200, 2400], BoxCollider2D: {} } + kit.bottom,
      kit.image('Tree', 'shengDan/tree', [0, snowLine - 10]) + kit.bottom {
        pivot: [0.5, 0.02],
        scale: treeScale,
        children: std.mapWithIndex(place, places),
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
        { name: 'MinY', position: [0, snowLine - 60] } + kit.bottom,
        { name: 'MaxY', position: [0, -kit.overlayHeight - 40] } + kit.top,
      ]) + kit.fill,
      kit.hint('Hint', '把装饰拖到树枝上，松手挂好', 'Drag the ornaments onto the branches', 780, [0, -kit.overlayHeight - 70]) + kit.top + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
