local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// The camera shows 10.8 units across on every screen, and 19.2 to 24 from bottom to top. The beans lie on the cloth
// above the bowl; the bowl's trigger is the well inside its rim.
local beans = 40;
local columns = 8, rows = 6;
local jitter(i, n) = std.sin(i * 12.9898 + n * 78.233) * 0.3;
local places = [
  {
    local i = row * columns + column,
    name: 'Place' + (i + 1),
    position: [-4.5 + 9 * column / (columns - 1) + jitter(i, 1), -0.5 + 6.3 * row / (rows - 1) + jitter(i, 2)],
    rotation: 360 * (0.5 + 0.5 * std.sin(i * 3.7)),
  }
  for row in std.range(0, rows - 1)
  for column in std.range(0, columns - 1)
];
local kinds = ['red', 'soy', 'black'];

// The bean's own shape stays out of the finger's way: the finger takes it only through "Grab".
local bean(i) = {
  name: 'douZi_' + (i + 1),
  layer: 'NoRays',
  position: places[i].position,
  Body2D: { useGravity: false, drag: 7, angularDrag: 7 },
  BoxCollider2D: { size: [0.56, 0.42], cornerRadius: 0.19, friction: 0.3 },
  jianDouZi_douZi: {
    enterGame_chanYuan_1: '/',
    camera: '/Camera',
    dragColliderObj: 'Grab',
    look: 'Look',
    pickClips: kit.numbered('chanYuan/pick', 3),
  },
  children: [
    { name: 'Look', SpriteRenderer: { sprite: 'chanYuan/' + kinds[i % 3], size: [0.64, 0.51], sortingOrder: 10 } },
    { name: 'Grab', layer: 'Default', CircleCollider2D: { radius: 0.5, isTrigger: true } },
  ],
};

kit.game('ab2_', 'enterGame_chanYuan') {
  enterGame_chanYuan: {
    textMesh: '#Count',
    douZisPar: 'Beans',
    douZis: ['Beans/douZi_' + (i + 1) for i in std.range(0, beans - 1)],
    douZiSuiJiPoints: ['Places/' + place.name for place in places],
    spoiled: '#Spoiled',
    pen: 'Pen',
    confetti: '#Confetti',
    spillClip: 'chanYuan/spill',
    scatterClip: 'chanYuan/scatter',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#f7e6c6' }, ColliderPicker: {} },
    { name: 'Cloth', SpriteRenderer: { sprite: 'chanYuan/cloth', size: [10.8, 24], sortingOrder: 0 } },
    {
      name: 'Pen',
      layer: 'NoRays',
      position: [0, -5.2],
      SpriteRenderer: { sprite: 'chanYuan/bowl', size: [7.6, 7.6], sortingOrder: 2 },
      // A bean is in once it touches this, and out once it is clear of it: about where the well meets the rim.
      CircleCollider2D: { radius: 2.75, isTrigger: true },
      jianDouZi_pen: { enterGame_ChanYuan_1: '/', douZiPutClip: kit.numbered('chanYuan/put', 4) },
    },
    {
      name: 'Plaque',
      position: [4.45, -8.75],
      SpriteRenderer: { sprite: 'chanYuan/plaque', size: [1.5, 1.5], sortingOrder: 3 },
      children: [{
        name: 'Counter',
        position: [0, 0, -0.1],
        scale: [0.01, 0.01, 0.01],
        Canvas: { space: 'World', sortingOrder: 4 },
        children: [kit.text('Count', '0', 84, [0, 6]) { size: [140, 110] }],
      }],
    },
    kit.group('Places', places),
    kit.group('Beans', [bean(i) for i in std.range(0, beans - 1)]),
    effects.inWorld.confetti(fields=effects.onDemand { flat: true, sortingOrder: 30 }) { position: [0, -5.2], scale: 2.5 },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '把豆子一颗一颗拖进碗里', 'Drag the beans into the bowl, one at a time', 860, [0, -300]) + kit.top + { UiGroup: {}, HintFade: {} },
      kit.hint('Spoiled', '有豆子蹦出来了！重新撒豆子', 'A bean jumped out! Scattering them again', 860, [0, -300]) + kit.top + { active: false },
    ]),
  ],
}
