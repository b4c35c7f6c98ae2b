// The result screen. It has no backdrop: podium.libsonnet shows through it.
local kit = import 'kit.libsonnet';
local parts = import 'shell/screens/parts.libsonnet';

local stages = std.range(1, 6);
local atStage(stage) = [(stage - 3.5) * 96, 0];

local heading(name, text, hue) = kit.text(name, text, 104, [0, 22], kit.palette.cream.light) {
  Text+: { outlineWidth: 9, outlineColor: kit.palette[hue].dark, shadowOffset: [0, -7] },
};
local banner(hue, children) = kit.image('Banner', 'panels/banner-' + hue, [0, 570]) { SpringIn: { from: 0.4, seconds: 0.5 }, children: children };
local continueButton(chinese, english, hue) =
  kit.textButton('Btn_Continue', 'squicGame_jieSuanUI.Btn_ContinueOrRestart', chinese, english, [560, 156], hue, [0, -720])
  { children: [child + (if child.name == 'Label' then { Text+: { size: 64 } } else {}) for child in super.children] };

local winPage = kit.group('winPanel', [
  banner('coral', [heading('winTxt_cn', '挑战成功', 'coral'), heading('winTxt_en', 'Well Done!', 'coral')]),
  kit.panel('Reward', [760, 150], [
    kit.image('Cup', 'panels/cup', [-280, 26]),
    kit.bilingual('Label', '解压排名上升', 'Places gained', 46, [-34, 6]),
    kit.image('Up', 'panels/up', [172, 6]),
    kit.text('Places', '0', 60, [274, 6], kit.palette.mint.dark) + parts.within(140, 80),
  ], position=[0, -535]) { SpringIn: { from: 0.6, seconds: 0.6 } },
  continueButton('继续', 'Continue', 'honey'),
]);

local failPage = kit.group('failPanel', [
  banner('lilac', [
    kit.group('failTexts', [heading('failTxt_cn', '闯关失败', 'lilac'), heading('changeFaillTxt_cn', '挑战失败', 'lilac') + parts.hidden]),
    heading('failTxt_en', 'So Close!', 'lilac'),
  ]),
  kit.hint('Comfort', '深呼吸，再试一次吧', 'Take a breath and have another go', 820, [0, -545]),
  continueButton('再来一次', 'Try Again', 'honey'),
]);

local progress = kit.group('progress', [
  kit.image('Frame', 'shell/barFrame', [0, -10]),
  [kit.image('socket_' + stage, 'shell/pipEmpty', atStage(stage)) for stage in stages],
  kit.group('level_greens', [kit.image('green_' + stage, 'shell/pip', atStage(stage)) for stage in stages]),
  kit.group('level_reds', [kit.image('red_' + stage, 'panels/pipLost', atStage(stage)) for stage in stages]),
  [kit.text('number_' + stage, std.toString(stage), 40, atStage(stage)) for stage in stages],
], [0, 395]);

kit.touchArea('SettlementUI') + kit.fill + parts.hidden {
  squicGame_jieSuanUI: {
    [name]: '#' + name
    for name in [
      'ModelPar_youYu_muOu',
      'ModelPar_duMuQiao',
      'showModelSpace',
      'winPanel',
      'failPanel',
      'failTexts',
      'progress',
      'level_greens',
      'level_reds',
      'caiDai',
    ]
  } + {
    cnObjs: ['#winTxt_cn', '#failTexts'],
    enObjs: ['#winTxt_en', '#failTxt_en'],
    animatorController_win: 'panels/winClips',
    animatorController_lose: 'panels/loseClips',
    winAudioClip: 'panels/win',
    loseAudioClip: 'panels/lose',
    jieYaPaiMing: '#Places',
    light: '#showModelSpace/Light',
  },
  children: [
    // It also hides the overlay of a game that goes on behind the panel.
    kit.image('Awning', 'panels/awning') + kit.top { pivot: [0.5, 1] },
    progress,
    winPage,
    failPage,
    { name: 'caiDai', UiSkeleton: { data: 'panels/ribbons', startAnimation: 'animation', startLoop: false } },
    parts.cornerButton('Btn_Home', 'squicGame_jieSuanUI.Btn_Home', -1, [kit.image('Icon', 'shell/home', [0, 6])]),
  ],
}
