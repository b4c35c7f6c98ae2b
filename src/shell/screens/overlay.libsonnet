local kit = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';

local barEnd = 270;

local bar = kit.group('jieYaJinDu_ui', [
  kit.image('jieYaJinDu_full', 'shell/barGlow', [0, -2]) + parts.hidden,
  kit.image('Frame', 'shell/barFrame', [0, -10]),
  kit.image('jieYaJinDuProgress', 'shell/barFill') { Image+: { fill: 'Horizontal', fillAmount: 0 } },
  parts.skeleton('zhuTouAni', 'goal', [barEnd + 14, 4], loop=false, start=''),
  kit.group('headAni', [
    parts.skeleton('tx', 'twinkle', loop=false) + parts.hidden,
    kit.group('biaoQings', [
      parts.skeleton(std.toString(mood), 'face' + mood) { active: mood == 1, SpringIn: { from: 0.55, seconds: 0.35 } }
      for mood in std.range(1, 8)
    ]),
  ], [-barEnd, 0]),
  parts.skeleton('starAni', 'starBurst', [barEnd + 14, 4], loop=false) + parts.hidden,
], [-18, parts.topRow + 4]) + kit.top { SpringIn: { from: 0.8 } };

local stages = std.range(1, 6);
local stageX(stage) = (stage - 3.5) * 96;

local stageHeader = kit.group('squicGame_gameUI', [
  kit.image('Frame', 'shell/barFrame', [0, -10]),
  [kit.image('socket_' + stage, 'shell/pipEmpty', [stageX(stage), 0]) for stage in stages],
  kit.group('green', [kit.image('green_' + stage, 'shell/pip', [stageX(stage), 0]) for stage in stages]),
  [kit.text('number_' + stage, std.toString(stage), 40, [stageX(stage), 1]) for stage in stages],
  kit.group('target', [
    kit.group('target_' + stage, [kit.image('Mark', 'shell/pipMark') { Hover: { height: 5, degrees: 0, period: 1.2 } }], [stageX(stage), -72])
    for stage in stages
  ]),
], [-18, parts.topRow + 4]) + kit.top + parts.hidden;

local nextGame = kit.button('btn_nextRandomNextGame', 'newUI_gameUI.BtnRandomNextGame', [176, 150], [
  kit.group('Toy', [kit.image('Picture', 'shell/star') { Hover: { height: 2, degrees: 4 } }], [0, 6]),
  kit.image('Onward', 'shell/onward', [66, -58]),
], 'cream', [-118, parts.topRow - 2]) + parts.hidden { anchor: [1, 1], SpringIn: { from: 0.2, seconds: 0.5 } };

kit.fill + parts.hidden {
  name: 'GameUI',
  newUI_gameUI: {
    [name]: '#' + name
    for name in ['jieYaJinDu_ui', 'jieYaJinDu_full', 'jieYaJinDuProgress', 'headAni', 'zhuTouAni', 'starAni', 'biaoQings', 'btn_nextRandomNextGame']
  } + {
    mainUIObj: '../MainUI',
    backMainUIBtn: 'MyGameUI_Home',
    nextGameImage: 'btn_nextRandomNextGame/Toy/Picture',
    squicGame_gameUI_obj: 'squicGame_gameUI',
    squicGamePro_green: 'squicGame_gameUI/green',
    squicGamePro_target: 'squicGame_gameUI/target',
  },
  children: [
    parts.cornerButton('MyGameUI_Home', 'newUI_gameUI.Btn_Home', -1, [kit.image('MyGameUI_Home_img', 'shell/home', [0, 6])]),
    stageHeader,
    nextGame,
    bar,
  ],
}
