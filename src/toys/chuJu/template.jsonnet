local kit = import 'kit.libsonnet';
local palette = import 'palette.libsonnet';

// A unit is a hundred pixels. The flower's heart is `heart` and its petals stand `reach` out from it.
local count = 16, heart = [0, 2.4], reach = 2.2;

local petal(i) =
  local turn = 360 * i / count, radians = turn * 3.14159265 / 180;
  {
    name: 'Petal' + (i + 1),
    position: [reach * -std.sin(radians), reach * std.cos(radians), 0],
    rotation: turn,
    SpriteRenderer: { sprite: 'chuJu/petal', size: [1.3, 3.65], sortingOrder: 1 + i % 2 },
    Body2D: { gravityScale: 0, drag: 3.5, angularDrag: 1 },
    // Petals pass through each other and meet only the catcher below the screen.
    BoxCollider2D: { size: [1, 3.1], cornerRadius: 0.45, collidesWith: ['NoRays'] },
    PetaloMargherita: { indice: i, gestoreMargherita: '/', gravita: 1.2 },
  };

kit.olderToy('enterGame_chuJu', 'chuJu', '雏菊', 'Daisy Petals', 'coral') {
  GestoreMargherita: {
    petali: ['Flower/Petals/Petal%d' % (i + 1) for i in std.range(0, count - 1)],
    containerPetali: 'Flower/Petals',
    colori: ['#ffffff', palette.coral.light, palette.lilac.light, palette.sky.light, palette.honey.light, '#ffc4dd'],
    suono: 'chuJu/pluck',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: palette.sky.light } },
    { name: 'Meadow', position: [0, 0, 6], SpriteRenderer: { sprite: 'chuJu/meadow', size: [14, 26], sortingOrder: -10 } },
    { name: 'Stem', position: [0.2, heart[1] - 7, 5], SpriteRenderer: { sprite: 'chuJu/stem', size: [7, 14], sortingOrder: -6 } },
    {
      name: 'Flower',
      position: heart + [0],
      children: [
        { name: 'Petals', children: std.map(petal, std.range(0, count - 1)) },
        { name: 'Heart', SpriteRenderer: { sprite: 'chuJu/heart', size: [3, 3], sortingOrder: 5 } },
      ],
    },
    // Where the falling petals pass out of sight, below the tallest screen.
    { name: 'Catcher', layer: 'NoRays', position: [0, -15, 0], BoxCollider2D: { size: [40, 2], isTrigger: true } },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '按住花瓣，一片一片摘下来', 'Touch a petal to pluck it off', 760, [0, 110]) + kit.bottom,
    ]),
  ],
}
