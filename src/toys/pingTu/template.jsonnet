local cut = import 'cut.libsonnet';
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local pictures = import 'pictures.libsonnet';

// The camera sees 7.9 units across. The picture's cells are 1.5 units on the board: a piece rests at scale 2, so its
// own cell is 0.75 units, 400 pixels of its picture to a unit.
local cell = 1.5, boardY = 2.95;
local ppu = cut.cell / (cell / 2);
local slotAt(i) = [(cut.column(i) - (cut.columns - 1) / 2) * cell, boardY + ((cut.rows - 1) / 2 - cut.row(i)) * cell, 0];
local sprite(picture, order, ppuOf=ppu) = { SpriteRenderer: { sprite: 'pingTu/' + picture, pixelsPerUnit: ppuOf, sortingOrder: order } };

local piece(i) = {
  name: 'Pezzo_%d' % (i + 1),
  position: slotAt(i),
  scale: 2,
  BoxCollider: { size: [cell / 2, cell / 2, 0.05] },
  Touchable: { onPress: [{ call: 'Puzzle.PezzoSelezionato', with: i }] },
} + sprite(std.objectFields(pictures)[0] + (i + 1), i + 1);

local slot(i) = { name: 'Slot_%d' % (i + 1), position: slotAt(i)[0:2] + [0.01], scale: 2 } + sprite('slot%d' % (i + 1), -8);

local number(name) = { name: name, active: false, position: [0, boardY, -0.5] } + sprite(name, 200, 110);

kit.game('ab1_', 'enterGame_pingTu') {
  Puzzle: {
    daoJiShiClip: 'pingTu/tick',
    sogliaIncastro: 0.45,
    // Quick at first, a touch past the slot, and settled.
    curvaIncastro: [[0, 0, 0, 2.6], [0.7, 1.06], [1, 1, 0, 0]],
    pezzi: ['Pieces/Pezzo_%d' % (i + 1) for i in std.range(0, cut.count - 1)],
    incavi: ['Board/Slot_%d' % (i + 1) for i in std.range(0, cut.count - 1)],
    triggerOverlay: 'Blocker',
    suonoPezzoMesso: 'pingTu/snap',
    suonoVittoria: 'pingTu/win',
    suonoOtturatore: 'pingTu/shutter',
    flash: 'Flash',
    scintilla: 'Sparkle',
    aniObj: 'Countdown',
    avvisoAttesa: 'GameCanvas/Remember',
    avvisoGioco: 'GameCanvas/Hint',
  } + {
    ['spritePuzzle_%d' % (n + 1)]: ['pingTu/%s%d' % [std.objectFields(pictures)[n], i + 1] for i in std.range(0, cut.count - 1)]
    for n in std.range(0, 3)
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 7 } },
    kit.canvas('Table', [kit.backdrop('sky')], -10) { Canvas+: { space: 'Camera', camera: '/Camera' } },
    { name: 'Board', position: [0, 0, 0.2], children: [
      { name: 'Tray', position: [0, boardY - 0.07, 0.1] } + sprite('board', -10, 200),
    ] + [slot(i) for i in std.range(0, cut.count - 1)] },
    { name: 'Mat', position: [0, -2.2, 0.3] } + sprite('mat', -9, 200),
    // The whole table takes the finger that drags a piece, since a held piece's own collider is off.
    {
      name: 'Surface',
      position: [0, 0, 1],
      BoxCollider: { size: [30, 40, 0.1] },
      Touchable: { onKeep: [{ call: 'Puzzle.OnDrag' }], onRelease: [{ call: 'Puzzle.OnRelease' }], onBeginDrag: [{ call: 'Puzzle.OnBeginDrag' }] },
    },
    { name: 'Pieces', children: [piece(i) for i in std.range(0, cut.count - 1)] },
    // In front of everything while the picture is shown and shuffled.
    { name: 'Blocker', position: [0, 0, -3], BoxCollider: { size: [30, 40, 0.1] } },
    { name: 'Countdown', active: false, PuzzleCountdown: { numbers: ['Three', 'Two', 'One'] }, children: [number('three') { name: 'Three' }, number('two') { name: 'Two' }, number('one') { name: 'One' }] },
    // A burst of little stars where a piece goes home.
    { name: 'Sparkle', active: false, children: [effects.inWorld.sparkle('#fff3b0', { burst: 14, speed: [1.2, 3], width: [0.12, 0.3], sortingOrder: 100 })] },
    { name: 'Flash', position: [0, 0, -4], scale: [60, 120, 1] } + sprite('flash', 300, 16) { SpriteRenderer+: { color: '#ffffff00' } },
    kit.canvas('GameCanvas', [
      kit.hint('Remember', '记住这幅画，它马上就要散开了', 'Remember the picture: it is about to fall apart', 900, [0, 200]) + kit.bottom,
      kit.hint('Hint', '把每一块拖回它的位置', 'Drag each piece back to its place', 900, [0, 200]) + kit.bottom { active: false, UiGroup: {}, HintFade: {} },
    ]),
  ],
}
