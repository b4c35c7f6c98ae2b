local drawing = import 'drawing.libsonnet';
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local wood = import 'toys/wood/wood.libsonnet';

local numbers = std.range(1, 15);
local pitch = drawing.pitch / wood.pixelsPerUnit;
// Tiles must pass their neighbours without touching, yet knock as soon as they overrun their cell.
local play = 0.04;

local tile(place) = wood.sounding('shuZi/clack' + (place % 4 + 1), 'shuZi/slide' + (place % 2 + 1)) {
  name: 'Tile' + place,
  position: [((place - 1) % 4 - 1.5) * pitch, (1.5 - std.floor((place - 1) / 4)) * pitch],
  Body2D: { type: 'Kinematic', useGravity: false, drag: 12, freezeRotation: 'z' },
  BoxCollider2D: { size: [pitch - play, pitch - play], friction: 0 },
  CubettoLegno+: { parent: '.', trans: 'Shadow', distanza: -0.07, liesOnTable: true, sogliaSlide: 0.05 },
  children: [
    wood.sprite('Shadow', 'shuZi/tileShadow', [0, -13], 2),
    wood.sprite('Picture', 'shuZi/tile' + (place * 3 % 5 + 1), order=3) {
      children: [wood.sprite('num_' + n, 'shuZi/numeral' + n, order=4) { active: n == place } for n in numbers],
    },
  ],
};

local wall(x, y) = {
  name: 'Wall',
  position: [x * (2 * pitch + play / 2 + 0.5), y * (2 * pitch + play / 2 + 0.5)],
  BoxCollider2D: { size: if x == 0 then [4 * pitch, 1] else [1, 4 * pitch], friction: 0 },
};

local eyeScale = 1.46;
local eye(name, x) = wood.sprite(name, 'shuZi/pupil', order=2) { position: [x, 0], scale: 1 / eyeScale };

kit.game('ab1_', 'enterGame_shuZi') {
  enterGame_shuZi: { leftEye: '#LeftEye', rightEye: '#RightEye' },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true }, ColliderPicker: {} },
    wood.sprite('Cloth', 'shuZi/cloth', order=-2),
    wood.sprite('Tea', 'wood/tea', [400, -850], -1),
    wood.sprite('Pencil', 'wood/pencil', [-220, -860], -1) { rotation: 194, SpriteRenderer+: { flipY: true } },
    wood.sprite('Board', 'shuZi/board', [0, -60]) {
      ControllerFifteen: { cubetti: ['Tile' + n for n in numbers], nums: ['Tile%s/Picture' % n for n in numbers], numeri: numbers },
      TileSlider: {
        board: '.',
        pitch: pitch,
        solved: [{ target: 'Confetti', call: 'WorldParticles.play' }, { target: 'Confetti', call: 'AudioPlayer.play' }],
      },
      children: [
        std.map(tile, numbers),
        [wall(1, 0), wall(-1, 0), wall(0, 1), wall(0, -1)],
        kit.group('Eyes', [eye('LeftEye', -0.328), eye('RightEye', 0.321)], [0, 586 / wood.pixelsPerUnit]) { scale: eyeScale },
        effects.inWorld.confetti(fields=effects.onDemand { sortingOrder: 9 }) { scale: 1.6, AudioPlayer: { clip: 'shuZi/solved' } },
      ],
    },
    kit.canvas('GameCanvas', [kit.hint('Hint', '滑动木块，从 1 排到 15', 'Slide the tiles into order', 620, [-170, -690])]),
  ],
}
