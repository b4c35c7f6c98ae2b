local kit = import 'kit.libsonnet';
local palette = import 'palette.libsonnet';

// A unit is a hundred pixels. Rows run down from the top, the odd ones a half step in.
local rows = 9, columns = 5, stepX = 1.6, stepY = 1.36, top = 4.6, size = 1.44;

kit.olderToy('enterGame_qiPaoMo', 'qiPaoMo', '气泡膜', 'Bubble Wrap', 'sky') {
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: palette.sky.light } },
    { name: 'Card', position: [0, top - (rows - 1) * stepY / 2 - 0.05, 2], SpriteRenderer: { sprite: 'qiPaoMo/card', size: [8.8, 13.9], sortingOrder: -5 } },
    {
      name: 'Sheet',
      GestoreBubbleWrap: {
        xRighe: rows,
        yColonne: columns,
        marginLeft: -(columns - 1) * stepX / 2,
        marginTop: top,
        distanzaX: stepX,
        distanzaY: -stepY,
        bolla: 'Prototype',
        spriteBolleSane: ['qiPaoMo/whole%d' % i for i in [1, 2, 3]],
        spriteBolleRotte: ['qiPaoMo/popped%d' % i for i in [1, 2, 3]],
        scrittaBolle: '/GameCanvas/Counter/Count',
        suoniBolla: kit.numbered('qiPaoMo/pop', 5),
        suonoApplauso: 'qiPaoMo/applause',
        tempoRigenerazione: 2,
      },
      children: [{
        name: 'Prototype',
        active: false,
        SpriteRenderer: { sprite: 'qiPaoMo/whole1', size: [size, size], sortingOrder: 1 },
        CircleCollider2D: { radius: size * 0.46 },
        BollaImballaggio: { gestoreBolle: '^', spriteRenderer: '.', coll: '.', teleCamera: '/Camera' },
      }],
    },
    kit.canvas('GameCanvas', [
      kit.panel('Counter', [420, 140], position=[0, -300], children=[
        kit.bilingual('Title', '已捏破', 'Popped', 42, [-70, 6]),
        kit.text('Count', '0', 72, [120, 6], kit.palette.sky.dark),
      ]) + kit.top,
      kit.hint('Hint', '手指划过，捏破气泡', 'Run a finger over the bubbles to pop them', 820, [0, 110]) + kit.bottom,
    ]),
  ],
}
