local kit = import 'kit.libsonnet';

// The bowl stands a little left of the middle, so that the stick, held from beyond the right edge, strikes its rim.
local bowlAt = [-50, -130];
local rimY = bowlAt[1] + 100;

// A slot of floating words: one of its four pictures is shown at a time.
local slot(language, index) = {
  name: 'Tip' + index,
  active: false,
  children: [kit.image('Image_' + n, 'qiaoBo/word-' + language + n) for n in std.range(1, 4)],
};
local tips(name, language) = kit.group(name, [slot(language, i) for i in std.range(1, 6)], [bowlAt[0], rimY + 40]);

kit.game('ab1_', 'enterGame_qiaoBo') {
  enterGame_qiaoBo: {
    qiaoBoSound: 'qiaoBo/bright1',
    brightClips: kit.numbered('qiaoBo/bright', 3),
    mellowClips: kit.numbered('qiaoBo/mellow', 3),
    showTips_cn: '#TipsChinese',
    showTips_en: '#TipsEnglish',
    qiaoBang: '#Stick',
    countTex: '#Count/Number',
    bowl: '#Bowl',
    rings: ['GameCanvas/Rings/Ring' + n for n in std.range(1, 4)],
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Room', 'qiaoBo/room'),
      kit.image('Table', 'qiaoBo/table', [0, bowlAt[1] - 190]),
      kit.image('Cushion', 'qiaoBo/cushion', [bowlAt[0], bowlAt[1] - 150]),
      kit.image('Bowl', 'qiaoBo/bowl', [bowlAt[0], bowlAt[1] - 167]) { pivot: [0.5, 0.12] },
      kit.group('Rings', [kit.image('Ring' + n, 'qiaoBo/wave') { active: false } for n in std.range(1, 4)], [bowlAt[0], rimY]),
      tips('TipsChinese', 'cn'),
      tips('TipsEnglish', 'en'),
      kit.image('Stick', 'qiaoBo/stick', [592, rimY + 33]) { rotation: -20, scale: 1.25, pivot: [0.96, 0.5] },
      kit.panel('Count', [400, 150], [
        kit.bilingual('Label', '敲击', 'Strikes', 40, [0, 30], kit.palette.wood.dark),
        kit.text('Number', '0', 64, [0, -26]),
      ], 'cream', [0, -kit.overlayHeight - 90]) + kit.top,
      kit.hint('Hint', '轻点是轻敲，按住再松手是重敲', 'Tap for a soft ring, hold and let go for a loud one', 860, [0, 190])
      + kit.bottom + { UiGroup: {}, HintFade: { touches: 6 } },
      kit.touchArea('StrikeArea', [1080, 1500]) {
        position: [0, -180],
        PointerEvents: { down: [{ call: 'enterGame_qiaoBo.LaQiaoBang' }], up: [{ call: 'enterGame_qiaoBo.QiaoMuYu' }] },
      },
    ]),
  ],
}
