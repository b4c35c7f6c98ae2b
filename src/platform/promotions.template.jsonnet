// The placeholder ads, the promotion widgets and the toast.
local kit = import 'kit.libsonnet';
local palette = kit.palette;

local stored(name) = { name: name, resource: 'platform/' + name, layer: 'UI' };
local alignLeft = { Text+: { align: [0, 0.5] } };

// The buttons of one component, which tells them apart by name.
local buttons(component) = {
  local call = component + '.OnBtnClickListener',
  local pressable = { Button: { clicked: [{ call: call }] } },
  cover: kit.touchArea('BtnHideDownLoad') + kit.fill + pressable,
  follow(size, position):: kit.textButton('BtnDownLoad', call, '去看看', 'Have a look', size, 'honey', position),
  // The area that takes the touch is larger than the cross.
  close(position, side):: kit.touchArea('BtnClose', side + 28) + pressable {
    position: position,
    children: [kit.image('Cross', 'platform/close', size=side * 1.25)],
  },
};

local adMark(position) = kit.image('AdMark', 'kit/pill', position, [76, 40]) {
  Image+: { color: palette.ink + '99', borderScale: 0.3 },
  children: [kit.bilingual('Label', '广告', 'AD', 24, color=palette.white)],
};

local tileSize = [176, 196];
local caption(name, chinese, english) =
  kit.bilingual(name, chinese, english, 27, [0, -58]) { size: [152, 40], Text+: { shrinkToFit: true } };

local banner = stored('nativeBannerAd') + kit.bottom {
  local button = buttons('NativeBannerAd'),
  position: [0, 85],
  size: [1040, 146],
  NativeBannerAd: {},
  children: [
    kit.image('Face', 'platform/bannerFace'),
    button.cover,
    kit.image('Picture', 'platform/teacup', [-432, 4], [118, 118]),
    kit.bilingual('Title', '歇一会儿', 'Take a tea break', 42, [-142, 30]) { size: [420, 50] } + alignLeft,
    kit.bilingual('Note', '示例横幅', 'Sample banner', 28, [-52, -20]) { size: [420, 40] } + alignLeft,
    adMark([-314, -20]),
    button.follow([280, 96], [262, 6]) { children: [super.children[0], super.children[1] { Text+: { size: 38 } }] },
    button.close([458, 8], 60),
  ],
};

local interstitial = stored('nativeIntersitialAd') {
  local button = buttons('NativeIntersititialAd'),
  NativeIntersititialAd: {},
  children: [
    { name: 'Shade', size: [6000, 6000], Image: { color: '#4a3d80a0', hittable: true } },
    kit.panel('Card', [860, 1120], [
      kit.image('Picture', 'platform/meadow', [0, 200], [760, 620]) { children: [button.cover, adMark([-304, 264])] },
      kit.bilingual('Title', '慢慢呼吸', 'Breathe slowly', 72, [0, -196]),
      kit.bilingual('Note', '这是一则示例广告', 'This is a sample ad', 40, [0, -278], palette.ink + 'b0'),
      button.follow([480, 136], [0, -420]),
      button.close([400, 532], 104),
    ]),
  ],
};

local icon = kit.panel('', tileSize, hue='coral') + stored('nativeIconAd') {
  local button = buttons('NativeIconAd'),
  NativeIconAd: {},
  children+: [
    button.cover,
    kit.touchArea('BtnDownLoad', 124) {
      position: [0, 24],
      Button: button.cover.Button,
      children: [kit.image('Picture', 'platform/teacup', size=124)],
    },
    caption('Title', '示例广告', 'Sample ad'),
    button.close([-72, 84], 48),
  ],
};

local moreGames = kit.button('', 'MoreGameWidget.OnBtnClickListener', tileSize, [
  kit.image('Picture', 'platform/toys', [0, 24], 124),
  caption('Title', '更多游戏', 'More games'),
], 'lilac') + stored('moreGamesWidget') { MoreGameWidget: {} };

local recommentIcon = stored('recommentIcon') {
  local button = buttons('RecommentIcon'),
  size: tileSize,
  RecommentIcon: { gameTitle: 'Calmbox', backGround: 'BackGround', txtTitle: 'BackGround/Title' },
  children: [kit.panel('BackGround', tileSize, [
    button.cover,
    kit.image('BtnDownLoad', 'platform/toys', [0, 24], 124) { Image+: { hittable: true }, Button: button.cover.Button },
    kit.text('Title', '', 27, [0, -58]) { size: [152, 40], Text+: { shrinkToFit: true } },
    button.close([-72, 84], 48),
  ], 'mint')],
};

// Its widths follow the screen.
local toast = stored('toast') {
  size: [1080, 80],
  Image: { color: '#000000' },
  children: [kit.text('Text', '', 45, color=palette.white) { size: [1080, 60], Text+: { shrinkToFit: true } }],
};

[banner, interstitial, icon, moreGames, recommentIcon, toast]
