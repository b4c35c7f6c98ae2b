local keys = import 'keys.libsonnet';
local kit = import 'kit.libsonnet';

// The keys hang from the key slip at y -40, over the dark slot that the piano's picture leaves for them.
local keyTop = -40;
local quavers = kit.numbered('Quaver', 12);

local key(name, at, size, picture) = {
  name: name,
  position: [at.x, keyTop - size[1] / 2],
  size: size,
  Image: { sprite: 'muQin/' + picture, hittable: true },
  AudioPlayer: { clip: 'muQin/' + at.note },
  GangQin_IPoint: { enterGame_GangQin_1: '/' },
};

// Under every key, the look of it pressed, which shows through while the key is held and pales.
local sunk(name, at, size, picture) = kit.image(name, 'muQin/' + picture, [at.x, keyTop - size[1] / 2], size);

local whiteSize = [104, 600], blackSize = [68, 390];

// The letter of each white key in English, and its number in numbered notation in Chinese.
local label(at) = kit.bilingual('Label', at.number, at.letter, 44, [0, -236], kit.palette.ink) {
  Text+: { color: '#8a7e6a' },
  children: if at.high then [kit.bilingual('Dot', '•', '', 30, [0, 40]) { Text+: { color: '#8a7e6a' } }] else [],
};

kit.game('ab2_', 'enterGame_muQin') {
  enterGame_GangQin: { quavers: ['GameCanvas/Quavers/' + name for name in quavers] },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Piano', 'muQin/piano', size=[1080, 2400]),
      kit.group('Sheet', [
        kit.bilingual('Title', '小星星', 'Twinkle, Twinkle, Little Star', 46, [0, 560]),
        kit.bilingual('Line1', '1  1  5  5 │ 6  6  5  —', 'C  C  G  G │ A  A  G  —', 58, [0, 474]),
        kit.bilingual('Line2', '4  4  3  3 │ 2  2  1  —', 'F  F  E  E │ D  D  C  —', 58, [0, 334]),
      ], [0, -60]),
      kit.group('Keys', [
        [sunk('Sunk' + at.note, at, whiteSize, 'whiteSunk') for at in keys.whites],
        [key(at.note, at, whiteSize, 'white') { children: [label(at)] } for at in keys.whites],
        [sunk('Sunk' + at.note, at, blackSize, 'blackSunk') for at in keys.blacks],
        [key(at.note, at, blackSize, 'black') for at in keys.blacks],
      ]),
      kit.group('Quavers', [kit.image(name, 'muQin/note') { active: false } for name in quavers], [0, 40]),
      kit.hint('Hint', '按下琴键，或用手指滑过', 'Press the keys, or slide a finger along them', 820, [0, 150]) + kit.bottom
      + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
