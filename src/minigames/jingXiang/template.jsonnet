local kit = import 'kit.libsonnet';

// The camera sees 9 units across, 120 pixels to a unit; the paper lies where strokes may go.
local pixelsPerUnit = 120;
local paperCentre = [0, 147];
// Half of a heart, from its point up round its left lobe: the mirror draws the other half.
local corners = [[0, -1.6], [-2.9, 1.0], [-3.1, 3.0], [-2.1, 4.2], [-0.8, 4.1], [0, 3.0]];

local line(name) = { name: name, WorldLine: { worldSpace: true, sprite: 'jingXiang/crayon', tileLength: 0.7, width: 0.2, sortingOrder: 5 } };
local pencil(name) = {
  name: name,
  active: false,
  position: [0, 0, -0.1],
  SpriteRenderer: { sprite: 'jingXiang/pencil', pixelsPerUnit: pixelsPerUnit, sortingOrder: 10 },
};

local button(name, sprite, chinese, english, x) = kit.image(name, 'jingXiang/' + sprite, [x, 0]) {
  Image+: { hittable: true, hitRound: true },
  jingXiang_IPoint: { enterGame_JingXiang_1: '/', spriteRenderer: '.', isUseDrag: false },
  children: [kit.bilingual('Label', chinese, english, 40, [0, -122], kit.palette.ink)],
};

kit.game('ab3_', 'enterGame_jingXiang') {
  enterGame_jingXiang: {
    templateLineRenderConbin: 'Templates/LineCombin',
    btns: '#Buttons',
    useLines: 'Lines',
    bi: 'Pen',
    aniPoint: 'Teacher',
    ani_p1: 'Corners/1',
    ani_p2: 'Corners/2',
    ani_p3: 'Corners/3',
    ani_p4: 'Corners/4',
    ani_p5: 'Corners/5',
    ani_p6: 'Corners/6',
    audioSource: 'Pen',
    dragIPoint: '#Paper',
    penClips: kit.numbered('jingXiang/pen', 3),
    inks: ['#dd5f53', '#4a94d0', '#4f9440', '#8468cf', '#e09c22'],
    watchHint: '#Watch',
    drawHint: '#Hint',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 8 } },
    kit.canvas('Desk', [
      kit.backdrop('mint'),
      kit.image('Board', 'jingXiang/board', [paperCentre[0], paperCentre[1] + 40]),
    ], -10) { Canvas+: { space: 'Camera', camera: '/Camera' } },
    kit.group('Templates', [{ name: 'LineCombin', active: false, children: [line('lineRender'), line('lineRenderJingXiang')] }]) { active: false },
    kit.group('Lines', []),
    kit.group('Corners', std.mapWithIndex(function(i, at) { name: '' + (i + 1), position: at }, corners)),
    pencil('Teacher'),
    pencil('Pen') { AudioPlayer: { clip: 'jingXiang/pen1' } },
    kit.canvas('Controls', [
      // The finger draws a little right of and below the pencil's point, so the paper takes touches beyond its edge.
      kit.touchArea('Paper', [1080, 1060]) {
        position: [0, paperCentre[1] + 80],
        jingXiang_IPoint: { enterGame_JingXiang_1: '/', isNormalBtn: false },
      },
      kit.group('Buttons', [
        button('canel', 'undo', '撤销', 'Undo', -150),
        button('close', 'clear', '清空', 'Clear', 150),
      ], [0, -520]) { active: false },
      // While the pencil shows the way the paper takes no finger, and the advice says so.
      kit.hint('Watch', '先看铅笔画一遍……', 'Watch the pencil draw first…', 820, [0, 150]) + kit.bottom,
      kit.hint('Hint', '在一边画，镜子会画出另一边', 'Draw on one side, the mirror draws the other', 820, [0, 150])
      + kit.bottom + { active: false, UiGroup: {}, HintFade: {} },
    ]),
  ],
}
