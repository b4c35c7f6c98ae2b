local kit = import 'kit.libsonnet';
local pieces = import 'pieces.libsonnet';

// A unit is a hundred pixels. Ten rows of cells, five in each half, under a frame `rim` wide.
local cell = 1.4, thickness = 0.32, rim = 0.6, centreY = 0.2;
local columns = pieces.columns, rows = pieces.rows;
local width = columns * cell, height = 2 * rows * cell, left = -width / 2, top = centreY + height / 2;
local middleY = top - rows * cell;
local cellX(c) = left + cell * (c + 0.5);
local cellY(half, r) = top - cell * (half * rows + r + 0.5);

local wall(name, position, size) = {
  name: name,
  position: position,
  SpriteRenderer: { sprite: 'miGongKuai/wall', size: [size[0] + 0.1, size[1] + 0.12], sortingOrder: 3 },
  BoxCollider2D: { size: size, friction: 0.2, bounciness: 0.25 },
};

local piece(name, text, half) = {
  name: name,
  children: [
    local c = w[0], r = w[1];
    if w[2] == 'h' then wall('Wall', [cellX(c), cellY(half, r) - cell / 2], [cell + thickness, thickness])
    else wall('Wall', [cellX(c) + cell / 2, cellY(half, r)], [thickness, cell + thickness])
    for w in pieces.walls(text)
  ],
};

local border(name, position, size) = { name: name, position: position, BoxCollider2D: { size: size, friction: 0.2, bounciness: 0.25 } };
local joint = left + pieces.joint * cell;

kit.olderToy('enterGame_miGong', 'miGongKuai', '迷宫', 'Maze', 'mint') {
  Labirinto: {
    pezziSopra: ['/Upper' + (i + 1) for i in std.range(0, std.length(pieces.upper) - 1)],
    pezziSotto: ['/Lower' + (i + 1) for i in std.range(0, std.length(pieces.lower) - 1)],
    pallina: '/Ball',
    partenzaPallina: '/Start',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: kit.palette.mint.light } },
    { name: 'Board', position: [0, centreY, 5], SpriteRenderer: { sprite: 'miGongKuai/board', size: [width, height], sortingOrder: -10 } },
    { name: 'Frame', position: [0, centreY, 4], SpriteRenderer: { sprite: 'miGongKuai/frame', size: [width + 2 * rim, height + 2 * rim], sortingOrder: 5 } },
    border('LeftSide', [left - rim / 2, centreY], [rim, height + 2 * rim]),
    border('RightSide', [-left + rim / 2, centreY], [rim, height + 2 * rim]),
    border('TopSide', [0, top + rim / 2], [width + 2 * rim, rim]),
    border('BottomSide', [0, top - height - rim / 2], [width + 2 * rim, rim]),
    // Between the halves, open for one cell at the joint.
    wall('MiddleLeft', [(left + joint) / 2, middleY], [joint - left + thickness, thickness]),
    wall('MiddleRight', [(joint + cell - left) / 2, middleY], [-left - joint - cell + thickness, thickness]),
    [piece('Upper' + (i + 1), pieces.upper[i], 0) for i in std.range(0, std.length(pieces.upper) - 1)],
    [piece('Lower' + (i + 1), pieces.lower[i], 1) for i in std.range(0, std.length(pieces.lower) - 1)],
    { name: 'Start', position: [cellX(0), cellY(0, 0), 1], SpriteRenderer: { sprite: 'miGongKuai/start', size: [1.2, 1.2], sortingOrder: -5 } },
    {
      name: 'Goal',
      position: [cellX(0), cellY(1, rows - 1), 1],
      SpriteRenderer: { sprite: 'miGongKuai/goal', size: [1.2, 1.2], sortingOrder: -5 },
      CircleCollider2D: { radius: 0.3, isTrigger: true },
      LabirintoCollider: { labirinto: '/', suonoVittoria: 'miGongKuai/victory' },
    },
    {
      name: 'Ball',
      position: [cellX(0), cellY(0, 0), 0],
      SpriteRenderer: { sprite: 'miGongKuai/ball', size: [0.9, 0.9], sortingOrder: 8 },
      Body2D: { useGravity: false, drag: 2.5, angularDrag: 1, continuous: true },
      CircleCollider2D: { radius: 0.4, friction: 0.1, bounciness: 0.3 },
      CalamitaDito: { telecamera: '/Camera' },
      Rintocco2D: { suoni: kit.numbered('miGongKuai/knock', 4), sogliaRumore: 1.2, pienoVolume: 6 },
    },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '按住屏幕，把小球引到洞里', 'Hold a finger down to lead the ball to the hole') + kit.bottom { position: [0, 60] },
    ]),
  ],
}
