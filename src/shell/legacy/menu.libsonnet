// The older menu, toys on shelves, and the buttons that lie over its toys. The menu covers those.
local kit = import 'kit.libsonnet';
local parts = import 'shell/screens/parts.libsonnet';

local control(handler, with=null) = { target: '#Control', call: 'Controller.' + handler, [if with != null then 'with']: with };

local toggle(name, picture, handler, side) = parts.cornerButton(name, control(handler, '.'), side, [
  kit.image('on', 'shell/' + picture, [0, 5]),
  kit.image('off', 'shell/' + picture, [0, 5]) + parts.hidden { children: [kit.image('Slash', 'shell/slash')] },
]);
local home(name) = parts.cornerButton(name, control('Btn_Home'), -1, [kit.image('Picture', 'shell/home', [0, 6])]);

local place(x) = kit.touchArea('Place', [312, 330]) + parts.hidden + kit.bottom {
  pivot: [0.5, 0],
  position: [x, 72],
  Button: { clicked: [{ call: 'ToyShelves.Btn_Toy', with: '.' }], pressedScale: 0.95 },
  children: [kit.group('Box', [
    kit.image('card', 'shell/card-cream', [0, -14]),
    kit.image('icon', 'shell/happyStar', [0, 54], [400, 320]) { Image+: { keepAspect: true } },
    parts.pill('NamePlate', '#fffaf0f0', [0, -160], [404, 92]),
    kit.text('Name', '', 58, [0, -159]) + parts.within(348, 84),
  ]) { scale: 0.68 }],
};

local shelf = parts.hidden {
  name: 'Shelf',
  size: [1080, 462],
  children: [
    kit.image('Plank', 'legacy/plank', [0, 18]) + kit.bottom,
    kit.group('Toys', [place(x) for x in [-334, 0, 334]]) + kit.fill,
  ],
};

local emptyNote = kit.group('EmptyNote', [
  parts.skeleton('Sleeper', 'sleeper', [0, 0]),
  kit.hint('Note', '玩具正在路上', 'The toys are on their way', position=[0, -320]),
], [0, -660]) + kit.top + parts.hidden;

local title(name, logo) = kit.image(name, 'shell/logo-' + logo) + parts.hidden { Hover: { height: 3, degrees: 0.5, period: 5 } };

[
  home('OldUI_Home') + parts.hidden,
  kit.group('newUI_OPZIONI', [
    home('Options_Home'),
    toggle('Sound', 'speaker', 'Btn_Sound', 1) { position: [-250, parts.topRow] },
    toggle('Vibrate', 'buzz', 'Btn_Vibrazione', 1),
  ]) + kit.fill + parts.hidden,
  kit.fill + parts.hidden {
    name: 'OlderMenu',
    MainUI: {
      homeBtn: '../OldUI_Home',
      newUI_OPZIONI: '../newUI_OPZIONI',
      soundBtn: 'OldUI_Sound',
      vibrationBtn: 'OldUI_Vibrate',
      oldUI_title_cn_obj: '#oldUI_title_cn',
      oldUI_title_en_obj: '#oldUI_title_en',
    },
    ToyShelves: { launcher: '#Control', shelf: '#Shelf', emptyNote: '#EmptyNote' },
    AudioPlayer: { clip: 'shell/music', loop: true, playOnEnable: true },
    children: [
      kit.image('Wallpaper', 'legacy/wallpaper') + kit.fill,
      kit.touchArea('Cabinet') + kit.fill {
        ScrollView: { content: 'Shelves' },
        children: [kit.top {
          name: 'Shelves',
          pivot: [0.5, 1],
          size: [1080, 0],
          LayoutGroup: { padding: [0, 200, 0, 364], fitHeight: true },
          children: [shelf],
        }],
      },
      emptyNote,
      kit.touchArea('OldUI_Header', [0, 360]) {
        anchor: [0, 1, 1, 1],
        pivot: [0.5, 1],
        children: [
          kit.image('Sky', 'shell/header') { anchor: [0, 1, 1, 1], pivot: [0.5, 1], size: [0, 410] },
          kit.group('OldUI_Title', [title('oldUI_title_cn', parts.editions[0]), title('oldUI_title_en', 'en')], [0, -150]) + kit.top,
          kit.bilingual('Subtitle', '经典玩具架', 'Classic toy shelf', 44, [0, -284], kit.palette.wood.dark) + kit.top,
        ],
      },
      toggle('OldUI_Sound', 'speaker', 'Btn_Sound', 1),
      toggle('OldUI_Vibrate', 'buzz', 'Btn_Vibrazione', -1),
    ],
  },
]
