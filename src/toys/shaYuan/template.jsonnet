local kit = import 'kit.libsonnet';

// A unit is a hundred pixels. The sand is `width` by `height` inside its curb, its middle `centreY` below the screen's.
local width = 9.4, height = 14, centreY = -0.2, curb = 0.4;
local rakeLayer = 9, buttonLayer = 10;
local sprite(picture, size, order) = { SpriteRenderer: { sprite: 'shaYuan/' + picture, size: size, sortingOrder: order } };
local clear = '#ffffff00';

kit.olderToy('enterGame_shaYuan', 'shaYuan', '禅意沙园', 'Zen Sand Garden', 'honey') {
  ZenGarden: {
    rastrello: 'Rake',
    struttura: 'Curb',
    ondaTrans: 'Wave',
    onda: 'Wave',
    sassi: ['Stones/1', 'Stones/2'],
    ondaAlto: 'Marks/Top',
    ondaBasso: 'Marks/Bottom',
    ditaObj: ['Finger1', 'Finger2'],
    layerMaskRastrello: [rakeLayer, buttonLayer],
    layerMaskBottoneCancellaOnda: [buttonLayer],
    ondaEntra: [[0, 0, 0, 2], [1, 1, 0, 0]],
    ondaEsci: [[0, 0, 0, 0], [1, 1, 1.6, 0]],
    tempoOndaEntra: 1.2,
    tempoOndaEsci: 1.1,
    tempoSu: 0.6,
    templateScia: 'Templates/Furrow',
    suonoSabbia: 'shaYuan/sand',
    suonoOnda: 'shaYuan/wave',
  },
  children: [
    { name: 'Camera', position: [0, 0, -400], Camera: { orthographic: true, orthographicSize: 9.6, background: '#8fb070' } },
    { name: 'Ground', position: [0, 0, 40] } + sprite('ground', [12, 27], -20),
    { name: 'Sand', position: [0, centreY, 20] } + sprite('sand', [width + 0.2, height + 0.2], -10),
    // The curb and the rake share the furrows' order, so that their depth, which keeps ahead of every furrow, decides.
    { name: 'Curb', position: [0, centreY, -0.05] } + sprite('frame', [width + 2 * curb, height + 2 * curb], 0),
    { name: 'Rocks', position: [0, 0, 0], children: [
      { name: 'Big', position: [-2.6, 3.6, 0] } + sprite('rock', [2.6, 1.95], 30),
      { name: 'Small', position: [-1.2, 2.6, 0] } + sprite('stone2', [1.3, 1.0], 31),
    ] },
    {
      name: 'Rake',
      layer: rakeLayer,
      position: [2.7, -4.3, -0.1],
      rotation: 12,
      RakeHandle: { layerMask: [rakeLayer], marks: 'Teeth', least: [-width / 2 + 0.7, centreY - height / 2 + 1.1], most: [width / 2 - 0.7, centreY + height / 2 - 1.1] },
      BoxCollider2D: { size: [1.7, 2.9] },
      children: [
        { name: 'Picture', position: [0, 0, 0] } + sprite('rake', [1.6, 2.8], 0),
        {
          name: 'Teeth',
          tag: 'ScieSabbiose',
          position: [0, -0.95, 0.01],
          WorldTrail: { sprite: 'shaYuan/raked', width: 1.45, seconds: 0, spacing: 0.08, sortingOrder: 0, emitting: false, roundCaps: false },
        },
      ],
    },
    {
      name: 'Smooth',
      layer: buttonLayer,
      position: [0, centreY - height / 2 - curb - 0.85, -0.2],
      CircleCollider2D: { radius: 0.75 },
      children: [{
        name: 'Label',
        position: [2.0, 0, -0.1],
        scale: [0.01, 0.01, 0.01],
        Canvas: { space: 'World', sortingOrder: 41 },
        children: [kit.bilingual('Text', '抚平', 'Smooth', 56, [0, 0], '#fffaf0') { size: [220, 90] }],
      }],
    } + sprite('smooth', [1.5, 1.5], 40),
    { name: 'Finger1' },
    { name: 'Finger2' },
    kit.group('Templates', [{
      name: 'Furrow',
      active: false,
      tag: 'ScieSabbiose',
      WorldTrail: { sprite: 'shaYuan/furrow', width: 0.56, seconds: 0, spacing: 0.05, sortingOrder: 0 },
    }]),
    kit.group('Marks', [{ name: 'Top', position: [0, -4] }, { name: 'Bottom', position: [0, -30] }]),
    { name: 'Wave', position: [0, -30, -1] } + sprite('wave', [11.2, 28], 50) { SpriteRenderer+: { color: clear } },
    kit.group('Stones', [
      { name: '1', position: [-1.6, 1.8, 0] } + sprite('stone1', [2.6, 1.85], 51) { SpriteRenderer+: { color: clear } },
      { name: '2', position: [1.8, -1.6, 0] } + sprite('stone2', [2.0, 1.5], 51) { SpriteRenderer+: { color: clear } },
    ]),
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '用一两根手指在沙上画，拖动耙子耙沙，点石头抚平', 'Draw in the sand with one or two fingers, drag the rake, tap the stone to smooth it', 960)
      + kit.top { position: [0, -330], UiGroup: {}, HintFade: {} },
    ]),
  ],
}
