local kit = import 'kit.libsonnet';
local palette = import 'palette.libsonnet';

local pitch = 292;
local cells = std.range(0, 8);
local at(cell) = [(cell % 3 - 1) * pitch, (1 - std.floor(cell / 3)) * pitch];

local cell(number) = kit.touchArea('Cell' + number, [pitch - 12, pitch - 12]) {
  position: at(number),
  Button: { pressedScale: 1, clicked: [{ call: 'TrisController.CliccaHotspot', with: number }] },
  children: [
    kit.image('Cross', 'sanLian/cross') { active: false },
    kit.image('Nought', 'sanLian/nought') { active: false },
  ],
};

// Three rows, three columns, then the falling and the rising diagonal: [x, y, turn, length].
local lines = [[0, row * pitch, 0, 1] for row in [1, 0, -1]]
              + [[column * pitch, 0, 90, 1] for column in [-1, 0, 1]]
              + [[0, 0, -45, 1.3], [0, 0, 45, 1.3]];
local line(index, where) = kit.image('Line' + index, 'sanLian/line', where[0:2], [900 * where[3], 112]) {
  active: false,
  rotation: where[2],
};

kit.olderToy('enterGame_sanLian', 'sanLian', '井字棋', 'Tic-Tac-Toe', 'mint') {
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: palette.mint.light } },
    kit.canvas('GameCanvas', [
      kit.backdrop('mint'),
      kit.hint('Hint', '点格子画叉，连成一线', 'Tap a square for a cross; make a line', 760, [0, 620]),
      kit.image('Slate', 'sanLian/slate', [0, -40]) {
        TrisController: {
          colori: [palette.ink, palette.coral.mid, palette.sky.dark],
          xObj: ['Cell%d/Cross' % i for i in cells],
          oObj: ['Cell%d/Nought' % i for i in cells],
          lineeVittoria: ['Lines/Line%d' % i for i in std.range(0, 7)],
          suoni: ['sanLian/win', 'sanLian/draw', 'sanLian/lose', 'sanLian/mark'],
        },
        children: [std.map(cell, cells), kit.group('Lines', std.mapWithIndex(line, lines))],
      },
    ]),
  ],
}
