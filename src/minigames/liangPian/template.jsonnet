local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// Eight pairs; the deal shuffles the places, so the order here is only where they lie before the first one.
local motifs = ['sun', 'moon', 'whale', 'cactus', 'mushroom', 'balloon', 'boat', 'cherries'];
local pitch = [246, 318];

local card(index) =
  local motif = motifs[index % 8];
  {
    name: motif,
    position: [(index % 4 - 1.5) * pitch[0], (1.5 - std.floor(index / 4)) * pitch[1]],
    size: [216, 288],
    Image: { color: kit.palette.clear, hittable: true },
    PointerEvents: { down: [{ call: 'enterGame_fanPai.ClickCrad', with: '.' }] },
    children: [
      kit.image('Shadow', 'liangPian/shadow', [8, -16]),
      kit.image('bg', 'liangPian/back') { scale: [0, 1, 1] },
      kit.image('val', 'liangPian/face-' + motif),
    ],
  };

kit.game('ab2_', 'enterGame_liangPian') {
  enterGame_fanPai: {
    cards: '#Cards',
    tip: '#Tip/Label',
    daoJiShiObj: '#Countdown',
    daoJiShiText: '#Countdown/Seconds',
    failAudio: '#Miss',
    turnClips: kit.numbered('liangPian/turn', 4),
    sparkle: '#Sparkle',
  },
  liangPianDrag: {},
  children: [
    kit.canvas('GameCanvas', [
      kit.backdrop('lilac'),
      kit.image('Mat', 'liangPian/mat', [0, -116]),
      kit.group('Cards', std.map(card, std.range(0, 15)), [0, -108]),
      effects.onCanvas.sparkle('#ffcb52', effects.onDemand),
      // Just above the table, which stays in the middle of any screen.
      kit.group('Top', [
        kit.image('Tip', 'kit/pill', [-80, 0], [740, 96]) {
          Image+: { color: '#fffaf0e0' },
          children: [kit.text('Label', '', 42, [0, 3]) + kit.fill { size: [-64, 0], Text+: { shrinkToFit: true } }],
        },
        kit.image('Countdown', 'liangPian/timer', [400, -4]) {
          children: [kit.text('Seconds', '8s', 50, [0, 2])],
        },
      ], [0, 654]),
      { name: 'Miss', AudioPlayer: { clip: 'liangPian/miss' } },
    ]),
  ],
}
