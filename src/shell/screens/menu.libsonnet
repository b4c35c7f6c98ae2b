local kit = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';
local games = import 'shell/menu-games.libsonnet';
local palette = kit.palette;

local rowPitch = 520.643, firstRowY = -650, slotX = 247;

local card(hue) = kit.image('card', 'shell/card-' + hue, [0, -14]);
local namePlate = parts.pill('nameBg', '#fffaf0f0', [0, -164], [388, 76]);

local icon(game, side) = kit.touchArea(game.key, [460, 484]) + parts.hidden {
  position: [side * slotX, 0],
  LevelCheck: {},
  Button: { clicked: [{ call: 'newUI_mainUI.EnterGame', with: '.' }], pressedScale: 0.95 },
  children: [
    card(game.hue),
    kit.image('gameIcon', game.icon, [0, 54]),
    namePlate,
    kit.bilingual('name', game.name, game.english, 46, [0, -163]) + parts.within(344, 72),
    kit.image('lockPanel', 'shell/lockBadge', [96, 190]) + parts.hidden {
      children: [
        kit.text('cn', '解锁', 34, [34, 6], palette.cream.light),
        kit.text('en', 'Unlock', 32, [34, 6], palette.cream.light),
      ],
    },
  ],
};

// Rows are named "2" to "39". The icons start two to a row; the menu moves them to where the table in force says.
local row(index) = kit.top {
  name: std.toString(index + 2),
  active: false,
  position: [0, firstRowY - index * rowPitch],
  MenuRow: { group: 'sum' },
  children: [kit.group('sum', [
    [icon(games[2 * index + i], 2 * i - 1) for i in [0, 1] if 2 * index + i < std.length(games)],
    { name: 'l', position: [-slotX, 0] },
    { name: 'r', position: [slotX, 0] },
  ]) { UiGroup: {} }],
};

local comingSoon = kit.group('jingQingQiDai', [
  card('cream'),
  parts.skeleton('gift', 'gift', [0, -70]),
  namePlate { Image+: { color: '#ecd9b880' } },
  kit.text('jingQinQiDai_CN', '敬请期待', 46, [0, -163], palette.wood.dark),
  kit.text('jingQinQiDai_EN', 'Coming Soon', 46, [0, -163], palette.wood.dark),
]) + parts.hidden;

local footer = kit.group('Footer', [
  parts.skeleton('Sleeper', 'sleeper', [0, 20]),
  kit.bilingual('Motto', '深呼吸，慢慢来', 'Breathe in, slow down', 42, [0, -130], palette.wood.dark),
], [0, 280]) + kit.bottom;

local grid = kit.touchArea('ScrollView') + kit.fill {
  ScrollView: { content: 'Content', scrolled: [{ call: 'newUI_mainUI.OnScrollView' }] },
  children: [
    kit.top {
      name: 'Content',
      pivot: [0.5, 1],
      size: [1064, 1920],
      children: [footer, comingSoon] + std.makeArray(38, row),
    },
    // The marker's height is reckoned for a view 2088.25 high, so it hangs from that far above the bottom edge.
    kit.group('ViewTop', [{ name: 'ContentMaxY' }], [0, 2088.25]) + kit.bottom,
  ],
};

local arrow(name, y, alpha) = kit.image(name, 'shell/chevron', [0, y], [30, 20]) + parts.hidden {
  rotation: if y > 0 then 0 else 180,
  Image+: { color: palette.coral.dark + alpha },
};

local scrollBar = {
  name: 'ScrollBar',
  anchor: [1, 0, 1, 1],
  position: [-31, -150],
  size: [62, -520],
  children: [
    parts.pill('Track', '#dfab6b55', null, [12, 12]) { anchor: [0.5, 0, 0.5, 1], size: [12, 0] },
    { name: 'TrackTop', position: [0, -66] } + kit.top,
    { name: 'TrackBottom', position: [0, 66] } + kit.bottom,
    kit.touchArea('huaDongTiao', [76, 190]) + kit.top {
      position: [0, -66],
      mainUI_huaTiao: { newUI_MainUI_1: '^' },
      children: [
        kit.image('Knob', 'shell/handle'),
        arrow('up1', 88, 'ff'),
        arrow('up2', 108, '80'),
        arrow('down1', -88, 'ff'),
        arrow('down2', -108, '80'),
      ],
    },
  ],
};

local titles = {
  title_dorvaPilenStrucka_EN: 'en',
  title_dorvaPilenStrucka_CN: 'dorvaPilenStrucka',
  title_mibruKasteloFi_CN: 'mibruKasteloFi',
  logo_lumaTarenVeshko_cn: 'lumaTarenVeshko',
  logo_grisolTamberNu_cn: 'grisolTamberNu',
  logo_zentaPorvikEbo: 'zentaPorvikEbo',
};

local header = kit.touchArea('Header', [0, 360]) {
  anchor: [0, 1, 1, 1],
  pivot: [0.5, 1],
  children: [
    kit.image('Sky', 'shell/header') { anchor: [0, 1, 1, 1], pivot: [0.5, 1], size: [0, 410] },
    kit.group('Title', [
      kit.image(name, 'shell/logo-' + titles[name]) + parts.hidden { Hover: { height: 3, degrees: 0.5, period: 5 } }
      for name in std.objectFields(titles)
    ], [0, -132]) + kit.top { SpringIn: { from: 0.85, seconds: 0.5 } },
  ],
};

local scorePanel = kit.group('jieYaZhiPanel', [
  parts.cornerButton('BtnRank', 'newUI_mainUI.Btn_OpenRankUI', -1, [kit.image('Trophy', 'shell/trophy', [0, 5], [92, 92])]),
  kit.touchArea('Score', [320, 96]) + kit.top {
    position: [0, -280],
    Button: { clicked: [{ call: 'newUI_mainUI.Btn_OpenRankUI' }] },
    children: [
      kit.image('Plate', 'shell/scorePlate', [0, -8]),
      kit.image('Face', 'shell/face6', [-106, 4], [70, 70]),
      kit.text('jieYaZhiText', '0', 50, [30, 4]) + parts.within(180, 70),
    ],
  },
]) + kit.fill;

local setting(picture, mark, button, call, y) = [
  kit.image(picture, 'shell/' + picture, [0, y]) + kit.top,
  kit.image(mark, 'shell/slash', [0, y]) + kit.top,
  kit.touchArea(button, [124, 120]) + kit.top {
    position: [0, y],
    Button: { face: '../' + picture, pressedScale: 0.8, clicked: [{ call: 'newUI_mainUI.' + call }] },
  },
];

local settings = kit.group('Settings', [
  kit.button('setImgs', null, [124, 340], [
    setting('speaker', 'soundClose', 'btnSound', 'Btn_Sound', -138),
    setting('buzz', 'virtureClose', 'btnZhenDong', 'Btn_Vibrazione', -256),
  ], 'cream', [-106, parts.topRow]) { anchor: [1, 1], pivot: [0.5, 1], Button:: null },
  parts.cornerButton('BtnSet', 'newUI_mainUI.Btn_Set', 1, [kit.image('setImg', 'shell/gear', [0, 5])]),
]) + kit.fill;

local tip = kit.group('tipAniObj', [
  parts.skeleton('Hand', 'hand'),
  // Above the first row, where it covers neither a picture nor a name.
  parts.pill('Advice', '#3d3a50e8', [250, 150], [560, 92]) {
    children: [kit.bilingual('Label', '点一个玩具，放松一下', 'Tap a toy and unwind', 44, color=palette.cream.light)],
  },
], [-slotX, firstRowY + 110]) + kit.top + parts.hidden;

local levelSelector = kit.panel('muOuRenSelectLevel_Panel', [820, 200], [
  parts.pill('InputField', palette.white, [-140, 6], [440, 110]) {
    Image+: { hittable: true },
    TextField: { label: 'Text', placeholder: 'Placeholder', maxLength: 6 },
    children: [kit.text('Text', ''), kit.bilingual('Placeholder', '木偶人关卡', 'Puppet level', 42, color='#3d3a5070')],
  },
  kit.textButton('BtnSure', 'newUI_mainUI.Btn_MuOuRen_SelectLevelPanel_Sure', '确定', 'OK', [240, 120], position=[240, 6]),
], 'lilac', [0, 300]) + kit.bottom + parts.hidden;

kit.fill {
  name: 'MainUI',
  newUI_mainUI: {
    [name]: '#' + name
    for name in std.objectFields(titles) + [
      'jingQingQiDai',
      'jingQinQiDai_CN',
      'jingQinQiDai_EN',
      'huaDongTiao',
      'setImgs',
      'setImg',
      'btnSound',
      'btnZhenDong',
      'tipAniObj',
      'jieYaZhiPanel',
      'jieYaZhiText',
      'adBaner',
      'muOuRenSelectLevel_Panel',
    ]
  } + {
    gameUIObj: '../GameUI',
    mainAudio: '#MenuMusic',
    scrollView: 'ScrollView',
    scriewContent: 'ScrollView/Content',
    screViewContent: 'ScrollView/Content',
    scrollViewContentMaxYObj: '#ContentMaxY',
    huaDongTiaoMaxYObj: '#TrackTop',
    huaDongTiaoMinYObj: '#TrackBottom',
    mainUI_HuaTiao_1: '#huaDongTiao',
    huaDongTiao_up: ['#up1', '#up2'],
    huaDongTiao_down: ['#down1', '#down2'],
  },
  children: [
    { name: 'Backdrop', Image: { color: palette.cream.mid } } + kit.fill,
    kit.image('Hills', 'shell/hills') { anchor: [0, 0, 1, 0], pivot: [0.5, 0], size: [0, 260] },
    grid,
    scrollBar,
    header,
    scorePanel,
    settings,
    tip,
    levelSelector,
    // The room that a banner takes.
    { name: 'adBaner', pivot: [0.5, 0], size: [1080, 150] } + kit.bottom,
  ],
}
