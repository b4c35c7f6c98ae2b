local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// Pixels from the bottom of the screen, where the floor is.
local neck = [-130, 622];
local pumpAt = [280, 1400];
// Where the burst's shreds fly, around the middle of a full balloon.
local middle = [0, 480];
local balloonSize = [110, 142];

local layer(name, sprite) = kit.image(name, sprite, size=balloonSize) { pivot: [0.5, 0] };

local shred(i) =
  local turn = 6.2831853 * (i + 0.3) / 8, reach = 300 + 60 * (i % 3);
  kit.image('Shred' + i, 'qiQiu/shred' + (i % 6 + 1)) {
    rotation: 47 * i,
    scale: 0.9 + 0.1 * (i % 4),
    children: [{ name: 'targetPos', position: [reach * std.cos(turn), reach * std.sin(turn) * 1.1] }],
  };

local balloon = {
  name: 'QiQiu',
  active: false,
  position: neck,
  children: [
    {
      name: 'normalStage',
      children: [{
        name: 'qiu',
        scale: 0.5,
        children: [{
          name: 'Skin',
          BalloonSkin: { limp: 'Limp', taut: 'Taut', shine: 'Shine', neck: '../../Neck', colour: '#ff8f7d' },
          children: [layer('Limp', 'qiQiu/limp'), layer('Taut', 'qiQiu/taut'), layer('Shine', 'qiQiu/shine')],
        }],
      }, kit.image('Neck', 'qiQiu/neck', [0, -40], [30, 44]) { pivot: [0.5, 0] }],
    },
    kit.image('explosion_tx', 'qiQiu/flash', middle, [900, 900]) { active: false },
    {
      name: 'explosion_Stage',
      active: false,
      children: [
        kit.group('explosions', [shred(i) for i in std.range(0, 7)], middle),
        effects.onCanvas.puff('#fffaf0', { burst: 16, radius: 220, speed: [300, 1100], width: [120, 240] }) { position: middle },
        effects.onCanvas.confetti(fields={ burst: 24, rate: 60, radius: 200 }) { position: middle },
        // Rubber in the balloon's colour, flung out and falling.
        {
          name: 'Rubber',
          position: middle,
          UiParticles: {
            sprites: ['qiQiu/shred' + n for n in std.range(1, 6)],
            duration: 0.1,
            burst: 14,
            radius: 160,
            speed: [500, 1400],
            drag: 2.4,
            gravity: [0, -1500, 0],
            lifetime: [0.9, 1.1],
            width: [46, 86],
            angle: [0, 360],
            spin: [-320, 320],
            flutter: [0.4, 1],
            alphaOverLife: [[0.8, 1], [1, 0]],
          },
        },
      ],
    },
  ],
};

kit.game('ab3_', 'enterGame_qiQiu') {
  enterGame_qiQiu: {
    qiQiuTemplate: 'GameCanvas/Stage/Balloons/QiQiu',
    chongQiSpeed: 0.045,
    louQiSpeed: 0.005,
    qiQiuExplsieon: 'qiQiu/burst',
    qiQiuChongQi: kit.numbered('qiQiu/pump', 3),
    daQiGang: 'GameCanvas/Stage/Pump/Handle',
    colours: ['#ff8f7d', '#82c4f2', '#ffcb52', '#7fd8b6', '#b6a1ee'],
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Backdrop', 'qiQiu/wall') + kit.bottom { pivot: [0.5, 0] },
      kit.group('Stage', [
        kit.group('Pump', [
          kit.image('Handle', 'qiQiu/handle', [19.2, -139]) { pivot: [0.5, 0.88] },
          kit.image('Barrel', 'qiQiu/barrel', [19.2, 420 - pumpAt[1]]) { pivot: [0.5, 0] },
          // The pump pumps under a finger too, handle and barrel alike.
          kit.touchArea('PumpBody', [340, 900]) { position: [19.2, -520], QiQiu1_IPointButton: { enterGame_QiQiu_1: '/' } },
        ], pumpAt),
        kit.image('Stand', 'qiQiu/stand', [neck[0], neck[1] - 126]) { pivot: [0.5, 0] },
        kit.group('Balloons', [balloon]),
        {
          name: 'PumpButton',
          position: [-290, 240],
          size: [360, 300],
          Image: { color: kit.palette.clear, hittable: true },
          QiQiu1_IPointButton: { enterGame_QiQiu_1: '/', cap: 'Cap' },
          children: [
            kit.image('Base', 'qiQiu/buttonBase', [0, -150]) { pivot: [0.5, 0] },
            kit.image('Cap', 'qiQiu/buttonCap', [0, -82]) { pivot: [0.5, 0], children: [
              kit.bilingual('Label', '打气', 'PUMP', 50, [0, 12], '#fffaf0'),
            ] },
          ],
        },
      ]) + kit.bottom,
      kit.hint('Hint', '按住红色按钮，给气球打气', 'Hold the red button to blow up the balloon', 800, [0, -330]) + kit.top
      + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
