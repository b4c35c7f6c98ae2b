local figures = import 'figures.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';
local wood = import 'toys/wood/wood.libsonnet';

local size = 1.04;  // of the small square
local thickness = 0.26;
local tray = { width: 4.96, height: 6.1, y: -0.85, rim: 0.24 };
local voices = ['large', 'large', 'medium', 'small', 'small', 'medium', 'medium'];
local masses = [2, 2, 1, 0.6, 0.6, 1, 1];

local piece(i) =
  local outline = [[point[0] * size, point[1] * size] for point in figures.square[i]];
  local middle = wood.middle(outline), shape = wood.around(outline, middle);
  wood.sounding('qiQiao/' + voices[i], 'qiQiao/slide' + (i % 2 + 1)) {
    name: figures.pieces[i].name,
    position: middle,
    Body2D: { mass: masses[i], useGravity: false, drag: 9, freezeRotation: 'z', continuous: true },
    PolygonCollider2D: { points: wood.inset(shape, 0.014), friction: 0.05, bounciness: 0.1 },
    CubettoLegno+: { liesOnTable: true },
    TangramPiece: { picture: 'Picture', walls: ['NoRays'] },
    children: [stage.solid('Picture', m.group([
      wood.block(wood.inset(shape, 0.008), thickness * 0.55, 0.06, 0.04) { color: figures.pieces[i].color },
      wood.block(wood.inset(shape, 0.008), thickness * 0.7, 0.01, 0.04) { color: '#e9bd82', position: [0, 0, thickness * 0.65] },
    ]), wood.stain())],
  };

local wall(x, y) = {
  name: 'Wall',
  layer: 'NoRays',
  position: [x * (tray.width / 2 + 1), y * (tray.height / 2 + 1)],
  BoxCollider2D: { size: if x == 0 then [10, 2] else [2, 10], friction: 0.05 },
};

local rim = wood.trayRim([tray.width, tray.height], tray.rim, 0.42, 0.07, 0.16);

local flat(name, sprite, x, y, turn) = wood.sprite(name, sprite) { position: [x, y, thickness + 0.04], rotation: turn };

kit.game('ab2_', 'enterGame_qiQiao') {
  children: [
    stage.camera([0, -11, -26], at=[0, -0.05, 0], fieldOfView=20.9, hue='mint') { ColliderPicker: {} },
    stage.light(turn=-14, softness=0.07, height=34) { Light+: { intensity: 0.92 } },
    stage.backdrop('Cloth', m.quad([8, 18]), wood.printed('qiQiao/gingham') { tiling: [10, 22.5] }, [0, 0, thickness + 0.08]),
    flat('House', 'qiQiao/house', -1.8, 3.45, 5),
    flat('Cat', 'qiQiao/cat', 0, 3.5, -3),
    flat('Boat', 'qiQiao/boat', 1.8, 3.45, 4),
    flat('Tea', 'wood/tea', 1.75, -6.15, 0),
    flat('Pencil', 'wood/pencil', -1.1, -5.9, -10),
    kit.group('Tray', [
      stage.backdrop('Floor', m.quad([tray.width + 0.2, tray.height + 0.2]), stage.matte() { texture: 'qiQiao/floor', rim: 0 }, [0, 0, thickness]),
      stage.backdrop('Rim', rim.mesh, stage.wood('#e2ad6e'), [0, 0, 0.08]) { MeshRenderer+: { receivesShadows: false } },
      rim.shadow { position: [0.07, -0.1, thickness + 0.06] },
      [wall(1, 0), wall(-1, 0), wall(0, 1), wall(0, -1)],
      kit.group('Pieces', std.makeArray(7, piece)),
    ], [0, tray.y]),
    wood.fingers,
    kit.canvas('GameCanvas', [kit.hint('Hint', '拖动推开，按住拿起，轻点旋转', 'Drag to push, hold to lift, tap to turn', 860, [0, -850])]),
  ],
}
