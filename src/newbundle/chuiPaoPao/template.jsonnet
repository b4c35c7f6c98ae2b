local anim = import 'anim.libsonnet';
local kit = import 'kit.libsonnet';

// The camera shows 40 units from bottom to top on every screen; the game puts the side walls at the screen's edges.
// The table's front edge is at y -12.5; bubbles float between it and the ceiling under the overlay.
local skins = ['1red', '2pink', '3yellow', '4bule', '5green', '6per'];
local groups = 8, perGroup = 12;

local sprite(name, picture, position, size, order) = {
  name: name,
  position: position,
  SpriteRenderer: { sprite: 'chuiPaoPao/' + picture, size: size, sortingOrder: order },
};

// Three drops of soap ride inside each bubble and fly when it pops.
local drop(i, r) = {
  name: 'ShuiZhu' + i,
  active: false,
  position: [[-0.45, 0, 0.45][i] * r, [-0.2, -0.5, -0.2][i] * r],
  SpriteRenderer: { sprite: 'chuiPaoPao/drop', size: [0.42, 0.42], sortingOrder: 31 },
  Body2D: { mass: 0.1 },
  CircleCollider2D: { radius: 0.17 },
  ChuiPaoPao_ShuiZhu: { chuiPaoPao_PaoPao: '../..' },
};

// Radii drawn from a fixed table so that sizes mix.
local radius(n) = [1.05, 1.3, 0.9, 1.2, 1.45, 1.0, 0.85, 1.15, 1.35, 0.95, 1.25, 1.1][n % 12];
local bubble(g, i) = {
  local r = radius(g * 5 + i),
  name: 'PaoPao' + (i + 1),
  tag: 'chuiPaoPao_paoPao',
  active: false,
  SpriteRenderer: { sprite: 'chuiPaoPao/bubble', size: [2 * r * 256 / 248, 2 * r * 256 / 248], sortingOrder: 20 + (g * perGroup + i) % 9 },
  Body2D: { drag: 1.1, angularDrag: 1 },
  CircleCollider2D: { radius: r, friction: 0, bounciness: 0.5 },
  ChuiPaoPao_PaoPao: { chuiPaoPao_GameControl: '/' },
  children: [
    { name: 'bao', active: false, scale: r, WorldSkeleton: { data: 'chuiPaoPao/pop', sortingOrder: 32 }, ChuiPaoPao_baoSkeleton: {} },
    kit.group('shuiZhus', [drop(k, r) for k in std.range(0, 2)]),
  ],
};

local box(name, position, size) = { name: name, position: position, BoxCollider2D: { size: size, friction: 0, bounciness: 0.3 } };

local swatch(n) = kit.button('Skin_' + n, { call: 'ChuiPaoPao_GameControl.Btn_SetSkin', with: '.' }, [124, 124], [
  kit.image('Mark', 'chuiPaoPao/chosen', [0, 0], [150, 150]) { active: false },
  kit.image('Swatch', 'chuiPaoPao/swatch-' + skins[n - 1], [0, 4], [96, 96]),
  kit.image('vedioIcon', 'shell/lockBadge', [0, -58], [120, 45]) { active: n > 1 },
], hue='cream', position=[-440 + 128 * (n - 1), 110]) + kit.bottom;

kit.game('newAb1_', 'enterGame_chuiPaoPao') {
  ChuiPaoPao_SumControl: {},
  ChuiPaoPao_GameControl: {
    chuiPaoPao_SumControl: '.',
    bangZiPar: 'BangZiPar',
    bangZi: 'BangZiPar/BangZi',
    yinDao: '#YinDao',
    selectImgs: ['#Skin_%d/Mark' % n for n in std.range(1, 6)],
    chuiPaoPao_BangzIPar: 'BangZiPar',
    birthPaoPaosObj: 'Living',
    paoPaoTemplatesObj: 'Groups',
    birthPaoPaoPoints: ['BangZiPar/Points/' + i for i in std.range(0, 2)],
    leftSide: 'Walls/Left',
    rightSide: 'Walls/Right',
    shuiZhuSpaces: 'Drops',
    baoSkeletonsSpace: 'Pops',
    pressClip: 'chuiPaoPao/pop',
    shuiZhuTxs: ['Splashes/' + i for i in std.range(1, 8)],
    huangDongClip: 'chuiPaoPao/shake',
    zhuanShuiClip: 'chuiPaoPao/dip',
    chuiSource: 'Blow',
    birthPaoPaoClip: 'chuiPaoPao/birth',
    vedioIcons: ['#Skin_%d/vedioIcon' % n for n in std.range(1, 6)],
    dipHint: '#DipHint',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 20, keepWidth: false }, ColliderPicker: {} },
    { name: 'Blow', AudioPlayer: { clip: 'chuiPaoPao/blow' } },
    kit.canvas('Sky', [kit.image('Garden', 'chuiPaoPao/garden')], -10) { Canvas+: { space: 'Camera', camera: '/Camera' } },
    // A wall stands where the game puts it; its inner face lies near the edge of the screen.
    kit.group('Walls', [
      { name: 'Left', position: [-11.4, 0], children: [box('Face', [-0.85, 0], [2, 60])] },
      { name: 'Right', position: [11.4, 0], children: [box('Face', [0.85, 0], [2, 60])] },
      box('Ceiling', [0, 16.4], [40, 2]),
      box('Floor', [0, -12.2], [40, 2]),
    ]),
    sprite('BowlBack', 'bowlBack', [0, -9.8], [7.8, 3.9], 5),
    {
      name: 'BangZiPar',
      position: [0, -5, 0],
      BoxCollider2D: { isTrigger: true, size: [3.8, 11.6], offset: [0, 1.9] },
      ChuiPaoPao_BangzIPar: { chuiPaoPao_GameControl: '/' },
      children: [
        { name: 'BangZi', scale: 1.15, WorldSkeleton: { data: 'chuiPaoPao/wand', startAnimation: 'daiji2', sortingOrder: 10 } },
        kit.group('Points', [{ name: '' + i, position: [[-0.8, 0, 0.8][i], [6.3, 6.7, 6.3][i]] } for i in std.range(0, 2)]),
      ],
    },
    sprite('BowlFront', 'bowlFront', [0, -10.4], [8.4, 4.5], 15),
    sprite('Table', 'table', [0, -16.6], [26, 8.4], 16),
    kit.group('Groups', [kit.group('Group' + (g + 1), [bubble(g, i) for i in std.range(0, perGroup - 1)]) for g in std.range(0, groups - 1)]),
    kit.group('Living', []),
    kit.group('Drops', []),
    kit.group('Pops', []),
    kit.group('Splashes', [{ name: '' + i, active: false, WorldSkeleton: { data: 'chuiPaoPao/splash', sortingOrder: 17 } } for i in std.range(1, 8)]),
    kit.canvas('GameCanvas', [
      swatch(n)
      for n in std.range(1, 6)
    ] + [
      kit.textButton('Clear', 'ChuiPaoPao_GameControl.Btn_Clear', '全戳破', 'Pop all', [250, 124], 'sky', [395, 110]) + kit.bottom,
      kit.hint('DipHint', '泡泡棒正在蘸泡泡水……', 'The wand is dipping into the soap…', 800, [0, -220]) + kit.top,
      kit.group('YinDao', [
        kit.image('Hand', 'shell/hand', [70, -330]) {
          Animator: { clips: { drag: { loop: true, objects: { '.': {
            position: anim.cycle(2, [[70, -330], [70, -330], [-200, -40], [200, 40], [70, -330]]),
            scale: anim.cycle(2, [1, 0.86, 0.86, 0.86, 1]),
          } } } } },
        },
        kit.hint('Hint', '按住泡泡棒拖动，吹出泡泡', 'Hold the wand and drag it to blow bubbles', 800, [0, -220]) + kit.top,
      ]) { active: false } + kit.fill,
    ], 5),
  ],
}
