local kit = import 'kit.libsonnet';
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// A unit is a hundred pixels. The pod lies across the middle; its peas land on the cloth around it.
local peas = 6, step = 1.36;

local pea(i) = {
  name: 'Pea' + (i + 1),
  position: [(i - (peas - 1) / 2) * step, 0.02 * (i % 2), -0.1],
  SpriteRenderer: { sprite: 'douJia/pea', size: [1.26, 1.26], sortingOrder: 2 },
  CircleCollider2D: { radius: 0.62 },
  Pisello: {
    spriteAlzato: 'douJia/pea',
    spritePremuto: 'douJia/squeezed',
    piselloBullet: '../Flying' + (i + 1),
    startPositionBullet: 'Start',
    traiettoriaBullet: '../Landing' + (i + 1),
    velocitaBullet: 0.4,
    // It flies a little past where it lands and rolls back.
    curvaAnimazione: [[0, 0], [0.65, 1.1], [1, 1]],
    suono: 'douJia/squeeze',
    gestorePisello: '/Pod',
  },
  children: [{ name: 'Start' }],
};

local landing(i) =
  local pick = svg.picker(7, i), side = if i % 2 == 0 then 1 else -1;
  { name: 'Landing' + (i + 1), position: [pick(0, -4, 4), side * pick(1, 2.8, 5.2), -0.2] };

local flying(i) = {
  name: 'Flying' + (i + 1),
  active: false,
  position: [(i - (peas - 1) / 2) * step, 0, -0.2],
  SpriteRenderer: { sprite: 'douJia/flying', size: [1, 1], sortingOrder: 6 },
};

kit.olderToy('enterGame_douJia', 'douJia', '剥豌豆', 'Pea Pods', 'leaf') {
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: palette.cream.light }, ColliderPicker: {} },
    { name: 'Cloth', position: [0, 0, 5], SpriteRenderer: { sprite: 'douJia/cloth', size: [12, 26], sortingOrder: -10 } },
    {
      name: 'Pod',
      position: [0, 0.4, 0],
      GestorePisello: { piselli: ['Pea%d' % (i + 1) for i in std.range(0, peas - 1)], contatore: '/GameCanvas/Counter/Count' },
      children: [
        { name: 'Shell', position: [-0.15, 0, 0.1], SpriteRenderer: { sprite: 'douJia/pod', size: [9.9, 3.45], sortingOrder: 0 } },
        std.map(pea, std.range(0, peas - 1)),
        std.map(landing, std.range(0, peas - 1)),
        std.map(flying, std.range(0, peas - 1)),
      ],
    },
    kit.canvas('GameCanvas', [
      kit.panel('Counter', [400, 140], position=[0, -300], children=[
        kit.bilingual('Title', '豆荚', 'Pods', 42, [-60, 6]),
        kit.text('Count', '0', 72, [100, 6], kit.palette.leaf.dark),
      ]) + kit.top,
      kit.hint('Hint', '按住手指划过豌豆，挤出豆子', 'Press the peas, or slide a finger along the pod', 860, [0, 110]) + kit.bottom,
    ]),
  ],
}
