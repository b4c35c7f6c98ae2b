local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

local floor = -400;

local hint(stage, chinese, english) = kit.hint('Hint' + stage, chinese, english, 620) { active: false, SpringIn: {} };

local touchTip = kit.group('touchTip', [
  kit.image('ani', 'shell/hand') {
    Animator: { clips: { touchTip_1: { loop: true, objects: { '.': {
      position: anim.cycle(1, [[0, 0], [-34, 40], [0, 0]]),
      scale: anim.cycle(1, [1, 0.88, 1]),
    } } } } },
  },
], [300, floor + 130]);

local changeButton = kit.button('Change', null, [440, 140], hue='mint', position=[0, floor - 375], children=[
  kit.image('Arrow', 'jingXiDan/swap', [-150, 6], 66),
  kit.bilingual('Label', '换一个蛋', 'New egg', 54, [40, 6]),
  kit.image('on', 'kit/pill', [0, 0], [440, 140]) { active: false, Image+: { color: '#45ad8c55', borderScale: 0.68 } },
]) { JingXiDan_HuanEggBtn: { jingXiDan_GameControl: '/' } };

kit.game('newAb1_', 'enterGame_jingXiDan') {
  JingXiDan_GameControl: {
    egg: '#egg',
    touchTip: '#touchTip',
    clickImgs: ['#Hint1', null, '#Hint3', null, '#Hint5', null, '#Hint7'],
    tapSparkle: '#Sparkle',
    confetti: '#Confetti',
    danYaoAudioSource: '#Rattle',
    playSoundAudioSource: '#Voice',
    cheYiFuClip: 'jingXiDan/unwrap',
    danTiaoAudioClip: 'jingXiDan/bounce',
    kaiDanAudioClip: 'jingXiDan/crack',
    kaiHeAudioClip: 'jingXiDan/surprise',
  },
  children: [
    { name: 'Rattle', AudioPlayer: { clip: 'jingXiDan/rattle', loop: true } },
    { name: 'Voice', AudioPlayer: {} },
    kit.canvas('GameCanvas', [
      kit.image('Room', 'jingXiDan/room'),
      effects.onCanvas.confetti(fields=effects.onDemand) { position: [0, floor + 400], scale: 1.3 },
      kit.group('Stand', [{ name: 'egg', UiSkeleton: { data: 'jingXiDan/egg', startAnimation: '1mo-daiji' } }], [0, floor]) { scale: 1.08 },
      kit.touchArea('EggArea', [720, 980]) { position: [0, floor + 440], JingXiDan_DanClick: { JingXiDan_GameControl: '/' } },
      effects.onCanvas.sparkle(fields=effects.onDemand) { position: [0, floor + 460], scale: 1.9 },
      kit.group('Hints', [
        hint(1, '点一点，撕开包装', 'Tap to tear off the foil'),
        hint(3, '点一点，敲开蛋壳', 'Tap to crack the shell'),
        hint(5, '里面是什么？', 'What could be inside?'),
        hint(7, '点一点，和它玩', 'Tap to play with it'),
      ], [0, floor - 215]),
      touchTip,
      changeButton,
    ]),
  ],
}
