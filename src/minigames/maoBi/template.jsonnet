local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// Pixels from the bottom of the screen to the middle of the bowl.
local bowlY = 330;
local game = '/GameCanvas';

local bean(name) = kit.image(name, 'maoBi/bean' + (std.length(name) % 3 + 1)) {
  Body2D: { gravityScale: 20, angularDrag: 0.6 },
  jieJinDou_fallThings: { enterGame_JieJinDou_1: '/' },
  children: [{ name: 'douZiCollider', BoxCollider2D: { size: [78, 58], cornerRadius: 26, bounciness: 0.3, friction: 0.4 } }],
};
local bomb(name) = kit.image(name, 'maoBi/bomb') {
  Body2D: { gravityScale: 20, angularDrag: 0.6 },
  jieJinDou_fallThings: { enterGame_JieJinDou_1: '/' },
  children: [{ name: 'zhaDanCollider', position: [0, -10], CircleCollider2D: { radius: 44, bounciness: 0.25, friction: 0.4 } }],
};

kit.game('ab3_', 'enterGame_maoBi') {
  PhysicsScale2D: { unitsPerMeter: 100 },
  enterGame_jieJinDou: {
    jieJinDouClip: 'maoBi/catch',
    baoZhaClip: 'maoBi/boom',
    templates: 'GameCanvas/Templates',
    upPos: 'GameCanvas/FallThings/Up',
    downPos: 'GameCanvas/FallThings/Down',
    leftPos: 'GameCanvas/FallThings/Left',
    rightPos: 'GameCanvas/FallThings/Right',
    pefab_douZi: 'GameCanvas/Prefabs/douZi',
    pefab_zhaDan: 'GameCanvas/Prefabs/zhaDan',
    fallThingsPar: 'GameCanvas/FallThings',
    douZiNumText: 'GameCanvas/Count/Number',
    penOut_Contails: 'GameCanvas/PenIn/Contains',
    penOut_DownPos: 'GameCanvas/PenIn/Contains/Bottom',
    zhaDanAni: 'GameCanvas/Explosion',
    catchSparkle: 'GameCanvas/PenOut/Glint',
    bowlLayers: ['GameCanvas/PenIn', 'GameCanvas/PenOut'],
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Backdrop', 'maoBi/backdrop') + kit.bottom { pivot: [0.5, 0] },
      kit.image('PenIn', 'maoBi/bowlBack', [0, bowlY + 92]) + kit.bottom {
        children: [
          kit.image('Shadow', 'kit/groundShadow', [0, -222], [460, 60]),
          kit.group('Contains', [{ name: 'Bottom', position: [0, -70] }]),
        ],
      },
      kit.group('FallThings', [
        { name: 'Left', anchor: [0, 1], position: [110, 0] },
        { name: 'Right', anchor: [1, 1], position: [-110, 0] },
        { name: 'Down', anchor: [0.5, 1], position: [0, 120] },
        { name: 'Up', anchor: [0.5, 1], position: [0, 520] },
      ]) + kit.fill,
      kit.image('PenOut', 'maoBi/bowlFront', [0, bowlY - 5]) + kit.bottom {
        children: [effects.onCanvas.sparkle('#ffcb52', effects.onDemand { burst: 8, radius: 60 }) { name: 'Glint', position: [0, 105] }],
      },
      {
        name: 'Bowl',
        position: [0, bowlY],
        jieJinDou_drag: { pen_out: '../PenOut', pen_in: '../PenIn', enterGame_JieJinDou_1: '/' },
        children: [
          { name: 'Mouth', position: [0, 68], BoxCollider2D: { isTrigger: true, size: [300, 46] }, jieJinDou_PenOutCollider: { enterGame_JieJinDou_1: '/' } },
          { name: 'RimLeft', position: [-196, 92], CircleCollider2D: { radius: 20, bounciness: 0.4 } },
          { name: 'RimRight', position: [196, 92], CircleCollider2D: { radius: 20, bounciness: 0.4 } },
          { name: 'Basin', PolygonCollider2D: { points: [[-205, 62], [205, 62], [140, -110], [-140, -110]], bounciness: 0.3 } },
        ],
      } + kit.bottom,
      { name: 'mapDownCollider', position: [0, -300], size: [3000, 200], BoxCollider2D: {} } + kit.bottom,
      { name: 'WallLeft', position: [-660, 0], size: [200, 6000], BoxCollider2D: {} },
      { name: 'WallRight', position: [660, 0], size: [200, 6000], BoxCollider2D: {} },
      {
        name: 'Explosion',
        active: false,
        UiSkeleton: { data: 'maoBi/explosion', startAnimation: 'boom', startLoop: false },
        children: [effects.onCanvas.sparkle('#ffcb52')],
      },
      kit.panel('Count', [250, 104], [
        kit.image('Bean', 'maoBi/bean1', [-62, 4]) { scale: 0.75 },
        kit.text('Number', '0', 60, [40, 2]) { size: [120, 80], Text+: { align: [0, 0.5] } },
      ], position=[0, -kit.overlayHeight - 40]) + kit.top,
      kit.hint('Hint', '左右拖动聚宝盆，接住金豆，躲开炸弹', 'Slide the bowl to catch gold beans, and dodge the bombs', 880, [0, 110]) + kit.bottom + { UiGroup: {}, HintFade: {} },
      kit.group('Templates', [bean('douZi' + i) for i in std.range(1, 6)] + [bomb('zhaDan' + i) for i in std.range(1, 3)]) { active: false },
      kit.group('Prefabs', [bean('douZi'), bomb('zhaDan')]) { active: false },
    ]),
  ],
}
