local kit = import 'kit.libsonnet';

// A unit is a hundred pixels. The paper is `width` by `height`, its middle `paperY` above the screen's.
local width = 9.2, height = 12.8, paperY = 0.9;
local paperLayer = 11;
local sprite(picture, size, order) = { SpriteRenderer: { sprite: 'shuiMo/' + picture, size: size, sortingOrder: order } };

kit.olderToy('enterGame_shuiMo', 'shuiMo', '水墨', 'Ink Brush', 'lilac') {
  SmoothInk: {
    layerMask: [paperLayer],
    tocchiMassimi: 1,
    velocitaLerp: 14,
    templateTocco: 'Templates/Stroke',
    templateToccoMirror: 'Templates/Stroke',
    pennello: 'Brush',
    containerScie: 'Strokes',
    suoni: kit.numbered('shuiMo/swish', 3),
    pulsanteUndo: '#Undo',
    pulsanteCancella: '#Clear',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#7b4f33' } },
    { name: 'Desk', position: [0, 0, 5] } + sprite('desk', [12, 27], -20),
    { name: 'Paper', layer: paperLayer, position: [0, paperY, 0], BoxCollider: { size: [width, height, 0.2] } } + sprite('paper', [width, height], 0),
    { name: 'InkStone', position: [3.3, paperY + height / 2 + 1.1, 0] } + sprite('inkStone', [2.2, 1.45], 2),
    kit.group('Templates', [{
      name: 'Stroke',
      active: false,
      WorldTrail: {
        sprite: 'shuiMo/ink',
        width: 0.5,
        seconds: 0,
        spacing: 0.04,
        widthAlong: [[0, 0.55], [0.06, 1], [0.85, 0.9], [1, 0.45]],
        sortingOrder: 5,
      },
    }]),
    kit.group('Strokes', []),
    { name: 'Brush', position: [2.6, -3, -1] } + sprite('brush', [2.4, 8.8], 20) { SpriteRenderer+: { color: '#ffffff00' } },
    kit.canvas('GameCanvas', [
      kit.group('Buttons', [
        kit.textButton('Undo', 'SmoothInk.Undo', '撤销', 'Undo', [300, 124], 'cream', [0, 0]) + { active: false },
        kit.textButton('Clear', 'SmoothInk.Cancella', '清空', 'Clear', [300, 124], 'cream', [340, 0]) + { active: false },
        kit.textButton('BrushShown', 'SmoothInk.TogglePennello', '毛笔', 'Brush', [300, 124], 'lilac', [-340, 0]),
      ], [0, 150]) + kit.bottom,
      kit.hint('Hint', '用手指写字作画，墨迹会柔和地跟着笔走', 'Write or paint with a finger: the ink follows the brush softly', 900)
      + kit.top { position: [0, -330], UiGroup: {}, HintFade: {} },
    ]),
  ],
}
