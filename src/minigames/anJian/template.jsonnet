local layout = import 'board.libsonnet';
local kit = import 'kit.libsonnet';
local buttons = import 'minigames/buttons/buttons.libsonnet';

local boardPosition = [0, -100];

// Per kind: the touch area, whether it stays down, and its pictures and clips for the button at `i`.
local kinds = {
  arcade: { size: [230, 230], toggle: false, down: 'arcade-%(hue)s-down', up: 'arcade-%(hue)s-up', downClip: 'arcadeDown', upClip: 'arcadeUp', takes: 3 },
  lamp: { size: [196, 196], toggle: true, down: 'lamp-%(hue)s-on', up: 'lamp-%(hue)s-off', downClip: 'latch', takes: 3 },
  rocker: { size: [224, 176], toggle: true, down: 'rocker-on', up: 'rocker-off', downClip: 'rocker', takes: 3 },
  lever: { size: [150, 250], toggle: true, down: 'lever-up', up: 'lever-down', downClip: 'lever', takes: 3 },
  key: { size: [172, 180], toggle: false, down: 'key-down', up: 'key-up', downClip: 'keyDown', upClip: 'keyUp', takes: 4 },
  rubber: { size: [128, 128], toggle: false, down: 'rubber-%(hue)s-down', up: 'rubber-%(hue)s-up', downClip: 'rubberDown', upClip: 'rubberUp', takes: 3 },
};

local button(row, i) =
  local kind = kinds[row.kind], take = i % kind.takes + 1;
  local hue = { hue: if std.objectHas(row, 'hues') then row.hues[i] else '' };
  local letter(sunk) = if row.kind == 'key' then [kit.text('Letter', row.letters[i], 72, [0, if sunk then -4 else 12])] else [];
  local clip(name) = if std.objectHas(kind, name) then 'anJian/%s%d' % [kind[name], take] else null;
  buttons.pressButton(std.asciiUpper(row.kind[0]) + row.kind[1:] + (i + 1),
                      [row.xs[i], row.y],
                      kind.size,
                      kit.image('Down', 'anJian/' + kind.down % hue) { children: letter(true) },
                      kit.image('Up', 'anJian/' + kind.up % hue) { children: letter(false) },
                      clip('downClip'),
                      clip('upClip'),
                      kind.toggle);

kit.game('ab1_', 'enterGame_anJian') {
  enterGame_anJian: {},
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Pegboard', 'anJian/pegboard', size=[1080, 2400]),
      kit.image('Board', 'anJian/board', boardPosition) {
        children: [button(row, i) for row in layout.rows for i in std.range(0, std.length(row.xs) - 1)],
      },
    ]),
  ],
}
