local kit = import 'kit.libsonnet';

local pitch = 300;
local cells = std.range(1, 9);
local byCell(path) = [null] + ['#Cell' + cell + path for cell in cells];

// A piece is dropped in from above the board, so it starts large.
local piece(name) = kit.image(name, 'jingZi/' + name) { active: false, SpringIn: { from: 1.5, seconds: 0.25 } };

local cell(number) = kit.image('Cell' + number, 'jingZi/cell', [((number - 1) % 3 - 1) * pitch, (1 - std.floor((number - 1) / 3)) * pitch]) {
  Image+: { hittable: true },
  Button: { pressedScale: 0.96, clicked: [{ call: 'enterGame_jingZi.XiaQi', with: '.' }] },
  children: [piece('x'), piece('o')],
};

// Three rows, three columns, then the rising and the falling diagonal: [x, y, turn, length].
local strikes = [[0, row * pitch, 0, 1] for row in [1, 0, -1]]
                + [[column * pitch, 0, 90, 1] for column in [-1, 0, 1]]
                + [[0, 0, 45, 1.25], [0, 0, -45, 1.25]];
local strike(index, at) = kit.image('res_' + (index + 1), 'jingZi/strike', at[0:2], [960 * at[3], 140]) {
  active: false,
  rotation: at[2],
  SpringIn: { from: 0.2, seconds: 0.35 },
};

local player(name, mark, chinese, english, x) = kit.panel(name, [380, 170], position=[x, 0], children=[
  kit.image('Mark', 'jingZi/' + mark, [-104, 4], 130),
  kit.bilingual('Name', chinese, english, 56, [56, 8]),
]);

kit.game('ab2_', 'enterGame_jingZi') {
  enterGame_jingZi: {
    clickClip: 'jingZi/place',
    winClip: 'jingZi/win',
    pingJuClip: 'jingZi/draw',
    failClip: 'jingZi/lose',
    btn_qiZis: byCell(''),
    qi_xs: byCell('/x'),
    qi_os: byCell('/o'),
    resGang: '#Strikes',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.backdrop('lilac'),
      kit.hint('Hint', '把三个叉连成一线', 'Get three crosses in a row', 640, [0, -780]),
      kit.group('Players', [player('You', 'x', '你', 'You', -280), kit.text('Versus', 'vs', 64, [0, 10], kit.palette.lilac.dark), player('Box', 'o', '小盒', 'Box', 280)], [0, 530]),
      kit.image('Board', 'jingZi/board', [0, -130]) {
        children: [std.map(cell, cells), kit.group('Strikes', std.mapWithIndex(strike, strikes))],
      },
    ]),
  ],
}
