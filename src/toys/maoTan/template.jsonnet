local kit = import 'kit.libsonnet';

// A unit is a hundred pixels. The patch runs past every edge of the tallest and the widest screen.
local offset = 0.32, halfWidth = 5.7, halfHeight = 12.4;

kit.olderToy('enterGame_linPian', 'maoTan', '毛毯', 'Fur Patch', 'lilac') {
  ControllerPeli: {
    telecamera: '/Camera',
    offset: offset,
    altoSx: '/TopLeft',
    bassoDx: '/BottomRight',
    container: '/Hairs',
    templatePelo: '/Hair',
    tocco: '/Finger',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6 } },
    { name: 'TopLeft', position: [-halfWidth, halfHeight, 0] },
    { name: 'BottomRight', position: [halfWidth, -halfHeight, 0] },
    { name: 'Hairs' },
    {
      name: 'Hair',
      active: false,
      SpriteRenderer: { sprite: 'maoTan/hair', size: [0.4, 0.94] },
      CircleCollider2D: { radius: 0.12, isTrigger: true },
      Pelo: { mesh: '.', spriteRend: '.' },
    },
    {
      name: 'Finger',
      CircleCollider2D: { radius: 0.75, isTrigger: true },
      SeguiDito: { telecamera: '/Camera' },
    },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '用手指顺一顺毛', 'Brush the fur with a finger') + kit.bottom { position: [0, 110] },
    ]),
  ],
}
