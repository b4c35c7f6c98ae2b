// The leaderboard, which is also the popup of a full bar.
local kit = import 'kit.libsonnet';
local parts = import 'parts.libsonnet';
local palette = kit.palette;

local rowHeight = 135, listWidth = 860, listTop = 452;

local rivals = std.split(
  'Weary Harris Jonathan Emrick Fenton Iris Just Peter Nancy Morgan Tabitha Kimball Gladys Janice Renfred Teresa Godwin '
  + 'Roy Lulu Griswold Anne Essence Titus Kevin Steadfast Supplanter Shana Zachariah Anastasia Bridget Kody Fairfax Red '
  + 'Joan Maxwell Lars Abigail Verda Robin Godfrey Joanna Sharon Selena Imogene Leanne Derwin Astrid Bobbie Ethel Linette Ian',
  ' '
);

local placeX = -305, scoreX = 275;

local row(number) = kit.top {
  name: std.toString(number),
  position: [0, (0.5 - number) * rowHeight],
  children: [
    kit.image('bg_ai', 'shell/row-cream', size=[808, 126]),
    kit.image('bg_player', 'shell/row-honey', size=[808, 126]) {
      children: [kit.image('Face', 'shell/face7', [108, 5], [92, 92])],
    },
    kit.group('paiMing', [
      [kit.image(std.toString(place), 'shell/medal' + place) for place in [1, 2, 3]],
      kit.text('otherPaiMing', '', 46, color=palette.wood.dark),
    ], [placeX, 4]),
    kit.group('nameAndJieYaZhi', [
      kit.text('name', '', 48, [-70, 0]) + parts.within(260, 80) + { Text+: { align: [0, 0.5] } },
      kit.group('jieYaZhi', [
        parts.pill('bg', '#ecd9b870', null, [196, 68]),
        kit.text('Text', '', 44) + parts.within(170, 68),
      ], [scoreX, 0]),
    ], [0, 4]),
    kit.image('shengLue', 'shell/ellipsis', [0, 4]),
    parts.skeleton('upAni', 'climb') + parts.hidden,
  ],
};

local labels(name, title, place, player, score) = kit.group(name, [
  kit.text('Title', title, 66, [0, 640], palette.cream.light) {
    Text+: { outlineWidth: 5, outlineColor: palette.coral.dark, shadowOffset: [0, -4] },
  },
  [
    kit.text(head[0], head[1], 36, [head[2], listTop + 46], palette.wood.dark)
    for head in [['Place', place, placeX], ['Player', player, -148], ['Score', score, scoreX]]
  ],
]);

kit.fill + parts.hidden {
  name: 'RankUI',
  RankUI: {
    name_100: rivals,
    content: '#Rows',
    scrollRect: '#List',
    winAni: 'winAni',
    closeButton: '#Closing',
    cnObjs: ['Board/cn'],
    enObjs: ['Board/en'],
    jinDuTiaoFinish: 'shell/barFull',
    jieYaTanChuangClip: 'shell/fanfare',
    jieYaPaiMingUpClip: 'shell/placeUp',
    yanHuaSource: '#Fireworks',
  },
  children: [
    parts.veil,
    kit.group('Board', [
      kit.group('Crest', [kit.image('Trophy', 'shell/trophyCrest') { Hover: { height: 4, degrees: 1.5, period: 3 } }], [0, 790]),
      kit.panel('Panel', [940, 1360], position=[0, -40]),
      kit.image('Ribbon', 'shell/ribbon', [0, 622]),
      labels('cn', '解压排行榜', '名次', '玩家', '解压值'),
      labels('en', 'Calm Ranking', 'Place', 'Player', 'Calm'),
      kit.image('Well', 'shell/well', [0, listTop - 3.5 * rowHeight], [listWidth, 7 * rowHeight + 24]),
      kit.touchArea('List', [listWidth + 40, 7 * rowHeight]) {
        pivot: [0.5, 1],
        position: [0, listTop],
        Mask: {},
        ScrollView: { content: 'Rows' },
        children: [kit.top { name: 'Rows', pivot: [0.5, 1], size: [listWidth, 15 * rowHeight], children: std.map(row, std.range(1, 15)) }],
      },
      kit.group('Closing', [kit.textButton('Btn_Close', 'RankUI.Btn_Close', '继续', 'Continue', [460, 136], 'mint')], [0, -604]) {
        UiGroup: {},
      },
    ], [0, -70]) { SpringIn: { from: 0.8 } },
    parts.skeleton('winAni', 'confetti', loop=false) + parts.hidden,
  ],
}
