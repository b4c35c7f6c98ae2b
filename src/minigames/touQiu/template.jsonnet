local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

local ballAt = [0, 280];
local ballRadius = 170;
local startAt = [0, -640];
local shootAt = [0, -850];

// A pin's point is 120 above its middle and its head 120 below; both are hard.
local pin(name) = {
  name: name,
  Body2D: { type: 'Static', freezeRotation: 'z', continuous: true },
  jianFengChaZhen_Zhen: { enterGame_TouQiu_1: '/' },
  children: [
    kit.image('Look', 'touQiu/pin', [0, -10], [60, 280]),
    { name: 'zhen_collider', position: [0, 4], size: [10, 236], BoxCollider2D: { friction: 0.2 } },
    { name: 'zhen_collider', position: [0, -118], CircleCollider2D: { radius: 22, friction: 0.2 } },
  ],
};

kit.game('ab3_', 'enterGame_touQiu') {
  PhysicsScale2D: { unitsPerMeter: 100 },
  enterGame_touQiu: {
    skins: ['#skin1', '#skin2', '#skin3'],
    shootNumTxt: '#Count',
    zhenPoolObj: '#zhenPool',
    zhenTEMPLATE: '#zhenTEMPLATE',
    zhenStartPointObj: '#zhenStartPoint',
    shootClip: kit.numbered('touQiu/shoot', 3),
    zhaungZhenClip: 'touQiu/zhuang',
    chaQiuClip: kit.numbered('touQiu/chaQiu', 3),
    qiu: '#qiu',
    qiuZhensPar: '#zhens',
    shootButton: '#ShootButton',
    ballFace: '#Face',
    spark: '#Sparkle',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Sky', 'touQiu/sky', [0, 0]),
      kit.touchArea('ShootPad') + kit.fill { size: [0, -kit.overlayHeight], position: [0, -kit.overlayHeight / 2], touQiu_ShootPad: { enterGame_TouQiu_1: '/' } },
      {
        name: 'qiu',
        position: ballAt,
        children: [
          { name: 'zhens' },
          { name: 'qiu_collider', CircleCollider2D: { radius: ballRadius } },
          kit.group('Face', [
            kit.image('skin1', 'touQiu/skin1'),
            kit.image('skin2', 'touQiu/skin2') { active: false },
            kit.image('skin3', 'touQiu/skin3') { active: false },
          ]),
        ],
      },
      kit.image('Hub', 'touQiu/hub', ballAt, [130, 130]) {
        children: [kit.text('Count', '0', 76, [0, 2])],
      },
      kit.image('ShootButton', 'touQiu/shoot', shootAt, [180, 180]),
      { name: 'zhenStartPoint', position: startAt },
      effects.onCanvas.sparkle('#fffaf0', effects.onDemand { burst: 10, speed: [250, 700] }),
      kit.hint('Hint', '点一下把针射进球里，别碰到别的针', 'Tap to shoot a pin in. Miss the other pins!', 860, [0, -420]) { UiGroup: {}, HintFade: {} },
      kit.group('zhenPool', [pin('zhen') for i in std.range(1, 8)]) { active: false },
      kit.group('Templates', [pin('zhenTEMPLATE')]) { active: false },
    ]),
  ],
}
