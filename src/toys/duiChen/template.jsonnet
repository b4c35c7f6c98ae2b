local kit = import 'kit.libsonnet';

// The camera shows 18.78 units from top to bottom on every screen, 10.56 across at 16:9 and 8.45 at 20:9; the paper
// fits the narrower. Its middle is `paperY` above the screen's.
local width = 7.4, height = 12.2, paperY = 0.9;
local paperLayer = 12;
local sprite(picture, size, order) = { SpriteRenderer: { sprite: 'duiChen/' + picture, size: size, sortingOrder: order } };
// Half a heart, from its point up round its left lobe: the mirror paints the other half. The pen lies left of and
// above the point that it follows, by about this much.
local lead = [-1.45, 0.56];
local corners = [[-0.05, -3.0], [-2.7, 0.4], [-2.6, 3.4], [-1.3, 4.4], [-0.05, 3.2]];

local stroke(name, extra) = {
  name: name,
  active: false,
  WorldTrail: { sprite: 'duiChen/paint', color: '#dd5f53', width: 0.3, seconds: 0, spacing: 0.04, sortingOrder: 5 },
} + extra;

local button(name, picture, call, x) = kit.image(name, 'duiChen/' + picture, [x, 0], [180, 180]) {
  Image+: { hittable: true, hitRound: true },
  Button: { clicked: [{ call: call }], pressedScale: 0.92 },
};

kit.olderToy('enterGame_duiChen', 'duiChen', '对称画', 'Mirror Painting', 'mint') {
  MirrorPaint: {
    layerMask: [paperLayer],
    tocchiMassimi: 1,
    templateTocco: 'Templates/Stroke',
    templateToccoMirror: 'Templates/Mirrored',
    containerScie: 'Strokes',
    pulsanteUndo: '#Undo',
    pulsanteCancella: '#Clear',
    ani: 'Hand',
    audioSource: 'Pen',
    autoDrawPoint: 'Demo/Point',
    leftSide: 'LeftSide',
    rightSide: 'RightSide',
    bi: 'Pen',
    ani1: 'Demo',
    ani1_p1: 'Demo/1',
    ani1_p2: 'Demo/2',
    ani1_p3: 'Demo/3',
    ani1_p4: 'Demo/4',
    ani1_p5: 'Demo/5',
  },
  MirrorDemo: { paint: '/', delay: 0.8, secondsPerSegment: 0.75, watchHint: '#Watch', drawHint: '#Draw' },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.39, keepWidth: false, background: '#d8f2e4' } },
    kit.canvas('Backdrop', [kit.backdrop('mint')], -10) { Canvas+: { space: 'Camera', camera: '/Camera' } },
    { name: 'Board', position: [0, paperY - 0.1, 2] } + sprite('board', [width + 0.7, height + 0.8], -5),
    { name: 'Paper', layer: paperLayer, position: [0, paperY, 1], BoxCollider: { size: [width, height, 0.2] } } + sprite('paper', [width, height], 0),
    { name: 'LeftSide' },
    { name: 'RightSide' },
    kit.group('Templates', [
      stroke('Stroke', {}),
      stroke('Mirrored', { MirrorScia: { trail: '.' } }),
    ]),
    kit.group('Strokes', []),
    kit.group('Demo', [{ name: 'Point' }] + std.mapWithIndex(function(i, at) { name: '' + (i + 1), position: [at[0] - lead[0], at[1] - lead[1]] }, corners)),
    { name: 'Pen', position: [0, 0, -1], AudioPlayer: { clip: 'duiChen/paint' } } + sprite('brush', [2.2, 2.2], 20),
    { name: 'Hand', active: false, position: [1.4, -1.2, -1], children: [
      { name: 'Picture', Hover: { height: 0.25, degrees: 4, period: 1.6 } } + sprite('hand', [1.6, 1.9], 25),
    ] },
    kit.canvas('GameCanvas', [
      kit.group('Buttons', [
        button('Undo', 'undo', 'MirrorPaint.Undo', -150) { active: false },
        button('Clear', 'clear', 'MirrorPaint.Cancella', 150) { active: false },
      ], [0, 170]) + kit.bottom,
      kit.hint('Watch', '先看画笔画一遍……', 'Watch the brush paint first…', 820) + kit.bottom { position: [0, 350] },
      kit.hint('Draw', '在一边画，另一边会对称地画出来', 'Paint on one side: the mirror paints the other', 900)
      + kit.bottom { position: [0, 350], active: false, UiGroup: {}, HintFade: {} },
    ]),
  ],
}
