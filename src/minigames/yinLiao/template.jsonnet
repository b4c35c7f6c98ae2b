local effects = import 'effects.libsonnet';
local fruits = import 'fruits.libsonnet';
local kit = import 'kit.libsonnet';

// A unit is a hundred pixels. The toss lifts a fruit about 19 units, from below the tallest screen.
local births = [[0, -16.2], [-3, -18], [3.1, -19.2], [-0.2, -21], [3.3, -15], [-3.3, -22], [-3.1, -14.6], [3, -22.8], [0.3, -18.6]];
local corners = 56;
local outline(radii) = [
  [radii[0] / 100 * std.cos(6.283185 * i / corners), radii[1] / 100 * std.sin(6.283185 * i / corners)]
  for i in std.range(0, corners - 1)
];

local bladeShadow(number) = {
  name: 'daoYing_' + number,
  active: false,
  children: [{
    name: 'Flash',
    SpriteRenderer: { sprite: 'yinLiao/blade', sortingOrder: 30 },
    Animator: { clips: 'yinLiao/flash', startState: 'flash' },
  }],
};

local fruit(index, kind) = {
  name: kind.name,
  CutSprite: {
    enterGame_qieShuiGuo_1: '/',
    cutObject: 'cutObj',
    juice: 'Splash',
    cutClips: kit.numbered('yinLiao/' + kind.voice, 3),
    pieceMass: 9,
  },
  children: [
    std.map(bladeShadow, [1, 2, 3]),
    effects.inWorld.splash(kind.juice, effects.onDemand {
      sprite: 'yinLiao/drop',
      sortingOrder: 20,
      flat: true,
      spread: 150,
      speed: [2, 11],
      width: [0.1, 0.32],
      stretch: 0.012,
      gravity: [0, -18, 0],
    }),
    {
      name: 'cutObj',
      scale: 0.88,
      SlicedSprite: {
        sprite: 'yinLiao/' + kind.name,
        cutFace: 'yinLiao/%s-face' % kind.name,
        sortingOrder: index,
        shadow: '#0818502a',
        shadowOffset: [0.22, -0.36],
      },
      Body2D: { gravityScale: 1.06 },
      PolygonCollider2D: { points: outline(kind.radii), collidesWith: [] },
      qieShuiGuo_obj: { polygonCollider2D: '.' },
      children: [{
        name: 'wuZi',
        scale: 0.001,
        children: [{
          name: 'spr',
          scale: kind.radii[0] / 190,
          SpriteRenderer: { sprite: 'yinLiao/splash' + (index % 3 + 1), color: kind.juice, sortingOrder: -5 },
        }],
      }],
    },
  ],
};

local glass(name, x, scale) = kit.image('Glass', 'yinLiao/glass-' + name, [x, 165]) + kit.bottom { pivot: [0.45, 0.07], scale: scale };

kit.game('ab3_', 'enterGame_yinLiao') {
  enterGame_qieShuiGuo: {
    pefabs: ['Fruits/' + kind.name for kind in fruits],
    birthPoints: kit.numbered('BirthPoints/', std.length(births)),
    GameSpece: 'GameSpece',
    huaDongClip: 'yinLiao/swipe',
    tossClip: 'yinLiao/toss',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6 } },
    kit.canvas('Wall', [
      kit.image('Boards', 'yinLiao/wall') + kit.fill,
      kit.image('Bunting', 'yinLiao/bunting', [0, -370]) + kit.top,
    ], -10) { Canvas+: { space: 'Camera', camera: '/Camera' } },
    kit.group('GameSpece', []),
    kit.group('BirthPoints', std.mapWithIndex(function(i, at) { name: '' + (i + 1), position: at }, births)),
    kit.group('Fruits', std.mapWithIndex(fruit, fruits)) { active: false },
    {
      name: 'Stroke',
      WorldTrail: { sprite: 'yinLiao/blade', width: 1.1, seconds: 0.16, roundCaps: false, emitting: false, sortingOrder: 40 },
      fengLing_TrailRendererController: { trail: '.' },
    },
    kit.canvas('Stall', [
      kit.image('Awning', 'yinLiao/awning', [0, -165]) + kit.top,
      kit.image('Counter', 'yinLiao/counter', [0, 125]) + kit.bottom,
      glass('kiwi', -270, 0.72),
      glass('orange', -430, 0.9),
      glass('melon', 410, 0.9),
      kit.hint('Hint', '划过水果，松手切开', 'Swipe across the fruit and let go', 740, [0, 62]) + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
