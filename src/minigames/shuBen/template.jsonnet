local envelopes = import 'envelopes.libsonnet';
local kit = import 'kit.libsonnet';

local pocketMiddle = (envelopes.bottom + envelopes.pocketTop) / 2;

// The notes stand in the envelope a little askew, each one below the one behind it, so that the stack shows.
local note(design, index) =
  local hue = kit.palette[design.paper];
  local fromTop = design.notes - 1 - index;
  kit.image('Note' + (index + 1), 'shuBen/note-' + design.paper, [((index * 37) % 5 - 2) * 7, envelopes.note.centre + fromTop * 7]) {
    rotation: ((index * 3) % 5 - 2) * 1.1,
    children: [
      kit.text('Value', design.value, 132, [0, 236], hue.dark),
      kit.text('Corner', design.value, 46, [-128, -272], hue.dark),
      kit.text('Corner', design.value, 46, [128, -272], hue.dark),
    ],
  };

// On the first envelope only: a hand that pulls up, and the advice above the envelope, where the notes will go.
local title = kit.group('title', [
  kit.hint('Advice', '向上滑动，抽出一张', 'Swipe up to pull out a note', 700, [0, envelopes.backTop + 330]),
  kit.image('hand', 'shuBen/hand', [70, -60]),
]);

local envelope(design) = {
  name: design.name,
  active: false,
  SpringIn: { from: 0.86, seconds: 0.45 },
  children: [
    kit.shadow([10, envelopes.bottom + 6], [envelopes.width + 160, 150]),
    kit.image('Back', 'shuBen/back'),
    kit.group('qian', [note(design, i) for i in std.range(0, design.notes - 1)]),
    kit.group('chouChu', []),
    kit.image('Pocket', 'shuBen/pocket-' + design.name, [0, pocketMiddle]),
    title,
  ],
};

kit.game('ab2_', 'enterGame_shuBen') {
  enterGame_chouHongBao: {
    templates: ['GameCanvas/Templates/' + d.name for d in envelopes.designs],
    hongBaoPar: 'GameCanvas/Table',
    huaDongClip: 'shuBen/slide1',
    huaDongClips: kit.numbered('shuBen/slide', 4),
    arrivalClip: 'shuBen/arrive',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.backdrop('honey'),
      kit.image('Cloth', 'shuBen/cloth'),
      kit.group('Table', [], [0, 500]) + kit.bottom { scale: 0.9 },
      kit.group('Templates', std.map(envelope, envelopes.designs)),
    ]),
  ],
}
