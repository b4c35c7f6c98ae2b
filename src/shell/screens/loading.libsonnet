local kit = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';
local palette = kit.palette;

local cloud(x, y, scale, alpha) = kit.image('Cloud', 'shell/cloud', [x, y]) { scale: scale, Image+: { color: palette.white + alpha } };
local clouds(name, x) = kit.group(name, [
  cloud(-330, 850, 0.7, 'b0'),
  cloud(380, 420, 0.9, 'd0'),
  cloud(-390, 180, 0.6, '90'),
  cloud(400, -130, 0.55, '90'),
], [x, 0]);

local caption(name, text, dotsX) = kit.group(name, [
  kit.text('Text', text, 50, [-20, 0]),
  [kit.text('dot' + dot, '.', 50, [dotsX + 18 * dot, 0]) for dot in [1, 2, 3]],
], [0, -690]);
local dots(language) = ['Scenery/' + language + '/dot' + dot for dot in [1, 2, 3]];

local note(name, chinese, english) = kit.bilingual(name, chinese, english, 32, color='#3d3a50b0');
local panel(name, children) = kit.group(name, children, [0, 130]) + kit.bottom + parts.hidden;
local playSensibly = note('Advice', '适度游戏益脑，合理安排时间', 'Play a little, rest a little');

kit.fill {
  name: 'ProjectLoadingUI',
  UiGroup: {},
  SpringIn: { from: 1, seconds: 0.2 },
  ProjectLoadingUI: {
    [name]: '#' + name
    for name in ['progress', 'p1', 'p2', 'p3', 'logos', 'oppoMiniGamePanel', 'wxMiniGamePanel', 'androidPanel', 'mascot']
  } + {
    androidPanel_curGameIcon: '#curGameIcon',
    cnObjs: ['Scenery/cn', '#logos/cn_' + parts.editions[0]],
    enObjs: ['Scenery/en', '#logos/en'],
    dians_cn: dots('cn'),
    dians_en: dots('en'),
  },
  children: [
    kit.backdrop('sky') { Image+: { hittable: true } },
    // A short load shows only the sky and the toy; the rest would be a mere flash.
    kit.group('Scenery', [
      clouds('p1', -1200),
      clouds('p2', 0),
      clouds('p3', 1200),
      { name: 'Meadow', anchor: [0, 0, 1, 0.5], size: [0, -578], position: [0, -289], Image: { color: palette.mint.light } },
      kit.image('Knoll', 'shell/knoll', [0, -410]) { anchor: [0, 0.5, 1, 0.5], size: [0, 340] },
      kit.group('logos', [
        kit.image('en', 'shell/logo-en') + parts.hidden,
        [kit.image('cn_' + edition, 'shell/logo-' + edition) + parts.hidden for edition in parts.editions],
      ], [0, 650]) { scale: 1.15 },
      parts.skeleton('Box', 'box', [0, -430]),
      kit.group('Bar', [
        kit.image('Frame', 'shell/barFrame', [0, -10]),
        kit.image('progress', 'shell/barFill') { Image+: { fill: 'Horizontal', fillAmount: 0 } },
      ], [0, -580]),
      caption('cn', '加载中', 56),
      caption('en', 'Loading', 70) + parts.hidden,
      panel('androidPanel', [playSensibly]),
      panel('wxMiniGamePanel', [playSensibly]),
      panel('oppoMiniGamePanel', [
        playSensibly,
        [
          note('info_' + edition, '放空小盒 · 适龄提示 8+', 'Calmbox · for ages 8 and up') + parts.hidden { position: [0, -50] }
          for edition in ['dorvaPilenStrucka', 'mibruKasteloFi', 'grisolTamberNu']
        ],
      ]),
    ]) + kit.fill { UiGroup: {}, SpringIn: { from: 1, fadeDelay: 0.3 } },
    kit.group('Guest', [
      parts.skeleton('mascot', 'sleeper', [0, -40]) { scale: 1.5 },
      kit.image('curGameIcon', 'shell/star') + parts.hidden { Hover: {} },
    ], [0, 230]) { SpringIn: { from: 0.6, seconds: 0.35 } },
  ],
}
