local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';

// The camera shows 10 units from top to bottom on every screen, and 4.5 across the narrowest, where the frame just
// fits; the board is 3.9 by 6.6 of them, a hundred texels to the unit, and its middle is 0.4 above the screen's.
local board = { width: 3.9, height: 6.6, y: 0.4, texels: [390, 660] };
// A stamp reaches up and to the right of its texel; the collider is shifted so that it is centred on the tip.
local chalkBrush = 10;
local half = chalkBrush / 2 / 100;

local sprite(name, picture, position, size, order) =
  { name: name, position: position, SpriteRenderer: { sprite: 'fenBi/' + picture, size: size, sortingOrder: order } };

local chalks = ['white', 'yellow', 'pink', 'blue'];
local chalkX(i) = -405 + 205 * i;

local chalkButton(i) = {
  name: 'fenBiBiShua_' + (i + 1),
  position: [chalkX(i), 118],
  size: [200, 92],
  Image: { sprite: 'fenBi/chalk-' + chalks[i], hittable: true },
  Button: { clicked: [{ target: '/Painter', call: 'Pennello.CambiaColore', with: i }] },
};

kit.game('ab3_', 'enterGame_fenBi') {
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 5, keepWidth: false, background: '#efe0c8' } },
    sprite('Wall', 'wall', [0, 0, 3], [6.2, 10.4], -10),
    sprite('Slate', 'slate', [0, board.y, 2], [board.width, board.height], 0),
    {
      name: 'Sheet',
      position: [0, board.y, 1],
      MeshRenderer: { mesh: m.quad([board.width, board.height]), material: 'fenBi/sheet', castsShadows: false },
    },
    { name: 'Surface', position: [half, board.y + half, 1], MeshCollider: { mesh: m.quad([board.width, board.height]) } },
    sprite('Frame', 'frame', [0, board.y, 0], [board.width * 470 / 410, board.height * 720 / 660], 2),
    { name: 'LeftSide' },
    { name: 'RightSide' },
    {
      name: 'Cursor',
      position: [0.9, -1.2, -1],
      TrascinaOggetto_FenBi: { leftSideObj: '/LeftSide', rightSideObj: '/RightSide', pennello: '/Painter' },
      children: [
        sprite('ChalkCursor', 'chalkCursor', [0, 0, 0], [1.3, 1.3], 5) { layer: 'NoRays' },
        sprite('EraserCursor', 'eraserCursor', [0.4 - half, 0.26 - half, 0], [1.0, 0.44], 5) { active: false, layer: 'NoRays' },
      ],
    },
    {
      name: 'Painter',
      Pennello: {
        cursorePennello: '/Cursor/ChalkCursor',
        cursoreCancellino: '/Cursor/EraserCursor',
        pennelloGesso: 'fenBi/chalk',
        pennelloCancellino: 'fenBi/eraser',
        pennelloAppannato: 'fenBi/eraser',
        colori: ['#ffffff', '#ffe066', '#ff9ec4', '#8fd3ff'],
        colore: '#ffffff',
        coloreFoglio: '#00000000',
        tex: [null],
        resX: board.texels[0],
        resY: board.texels[1],
        materialeFoglio: 'fenBi/sheet',
        suonoStriscia: 'fenBi/scratch1',
        suonoCancellino: 'fenBi/rub1',
        strisce: kit.numbered('fenBi/scratch', 4),
        cancellate: kit.numbered('fenBi/rub', 3),
        magnitudeStriscia: 0.002,
        sogliaCambioDirezione: 35,
        biTous: ['/GameCanvas/Tray/Chosen' + (i + 1) for i in std.range(0, 3)],
        TrascinaOggetto_FenBi_1: '/Cursor',
      },
    },
    kit.canvas('GameCanvas', [
      kit.group('Tray', [kit.image('Ledge', 'fenBi/ledge', [0, 165])]
                        + [kit.image('Chosen' + (i + 1), 'fenBi/chosen', [chalkX(i), 110], [230, 110]) { active: i == 0 } for i in std.range(0, 3)]
                        + [chalkButton(i) for i in std.range(0, 3)]
                        + [{
                          name: 'heiBanCa',
                          position: [412, 122],
                          size: [220, 102],
                          Image: { sprite: 'fenBi/eraserButton', hittable: true },
                          Button: { clicked: [{ target: '/Painter', call: 'Pennello.Cancellino' }] },
                        }]) + kit.bottom,
      kit.hint('Hint', '用粉笔在黑板上画画，用板擦擦掉', 'Draw on the board in chalk; wipe it with the eraser', 900, [0, 380]) + kit.bottom { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
