local kit = import 'kit.libsonnet';
local svg = import 'svg.libsonnet';

// Rows of balloons on the cork, from the bottom: each is [knot height, knots across]. A balloon is pinned at its knot.
local rows = [[-430, [-330, -110, 110, 330]], [-185, [-220, 0, 220]], [60, [-330, -110, 110, 330]], [305, [-220, 0, 220]]];
local colours = ['4', '2', '5', '3', '6', '1', '7', '5', '4', '3', '7', '2', '1', '6'];
local knots = [[x, row[0]] for row in rows for x in row[1]];

// The crosshair's trigger finds the balloon two levels above the collider that it touches.
local balloon(i) = kit.image('QiQiu' + (i + 1), 'feiBiao/balloon/' + colours[i], knots[i]) {
  pivot: [0.5, 0.15],
  children: [{ name: 'Body', position: [0, 20], children: [{ name: 'Skin', BoxCollider2D: { size: [164, 198], cornerRadius: 80 } }] }],
};
local marker(name, x, y) = { name: name, position: [x, y] };

// Rubber flies apart from the point, spinning, and falls; the burst of air swells and fades first.
local shredCount = 9;
local shred(i) = kit.image('Shred' + (i + 1), 'feiBiao/shred' + (i % 3 + 1)) { rotation: 40 * i, scale: 0.7 + 0.5 * svg.chance(i, 2) };

kit.game('ab1_', 'enterGame_feiBiao') {
  PhysicsScale2D: { unitsPerMeter: 100 },
  enterGame_feiBiao: {
    shootClip: kit.numbered('feiBiao/throw', 3),
    baoZhaClip: kit.numbered('feiBiao/pop', 4),
    stickClip: kit.numbered('feiBiao/stick', 3),
    refillClip: 'feiBiao/refill',
    qiQiuSprs: ['feiBiao/balloon/' + n for n in std.range(1, 7)],
    qiQiuImgs: ['#QiQiu' + (i + 1) for i in std.range(0, std.length(knots) - 1)],
    miaoZhun: '#MiaoZhun',
    miaoZhunImg: '#Sight',
    miaoZhunFeiBiaoPar: '#FlyTo',
    feiBiaoImgObjPar: '#DartRest',
    feiBiaoImgObj: '#Dart',
    leftSide: '#leftSide',
    rightSide: '#rightSide',
    upSide: '#upSide',
    downSide: '#downSide',
    daQiQiu_MiaoZhun_1: '#MiaoZhun',
    maxFarFeiBiaoPoint: '#maxFarPoint',
    ani: '#Burst',
    tipAni: '#SwipeHint',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.backdrop('lilac'),
      kit.image('Bunting', 'feiBiao/bunting') + kit.top { position: [0, -250] },
      // The lower things keep to the middle, so that a taller screen shows more of the counter and of the wall.
      kit.image('Counter', 'feiBiao/counter', [0, -540]) { pivot: [0.5, 1] },
      kit.image('Cup', 'feiBiao/cup', [-390, -630]) { pivot: [0.5, 0], scale: 0.68 },
      kit.image('Prize', 'feiBiao/prize', [390, -630]) { pivot: [0.5, 0], scale: 0.68 },
      kit.image('Board', 'feiBiao/board', [0, 150]) {
        children: [
          std.makeArray(std.length(knots), balloon),
          marker('leftSide', -400, 0),
          marker('rightSide', 400, 0),
          marker('upSide', 0, 450),
          marker('downSide', 0, -340),
          marker('maxFarPoint', -400, 450),
        ],
      },
      { name: 'DartRest', position: [0, -510], children: [
        kit.image('Dart', 'feiBiao/dart') {
          pivot: [0.5, 1],
          // Shown in place of the flying dart, upright again however the dart is turned.
          children: [kit.image('Stuck', 'feiBiao/stuck') { active: false, anchor: [0.5, 1], pivot: [0.5, 0.33], rotation: [-70, 0, 0], scale: 1.5 }],
        },
      ] },
      {
        name: 'MiaoZhun',
        position: [0, 200],
        CircleCollider2D: { radius: 14, isTrigger: true },
        daQiQiu_miaoZhun: {},
        children: [kit.image('Sight', 'feiBiao/sight'), { name: 'FlyTo' }],
      },
      {
        name: 'Burst',
        active: false,
        Animator: { clips: 'feiBiao/burst', startState: 'pop' },
        children: [kit.image('Flash', 'feiBiao/flash')] + std.makeArray(shredCount, shred),
      },
      kit.group('SwipeHint', [
        kit.image('Chevrons', 'feiBiao/chevrons', [0, 0]) { Animator: { clips: 'feiBiao/hint', startState: 'rise' } },
        kit.hint('Advice', '向上快速滑动，投出飞镖', 'Swipe up fast to throw', 700, [0, -265]),
      ], [0, -620]),
    ]),
  ],
}
