local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local shapes = import 'shapes.libsonnet';

// Where the plate and the biscuit lie on the screen.
local middle = [0, -60];

// A biscuit: its pieces, each where its picture lies in the whole and touched only where it is drawn.
local biscuit(name) = {
  name: name,
  active: false,
  SpringIn: { from: 0.8, seconds: 0.5 },
  children: [
    local box = shapes[name].pieces[i].box;
    kit.image('Piece%d' % (i + 1), 'geCao/%s%d' % [name, i + 1], [box.x + box.w / 2, -(box.y + box.h / 2)]) {
      Image+: { hittable: true },
      Button: { clicked: [{ call: 'enterGame_chiBingGang.BtnChiGangGan', with: '.' }], pressedScale: 0.9 },
    }
    for i in std.range(0, std.length(shapes[name].pieces) - 1)
  ],
};

local crumbs(fields) = effects.onCanvas.puff('#ffffff', {
  sprites: ['geCao/crumb1', 'geCao/crumb2', 'geCao/crumb3'],
  colors: ['#ffffff', '#fff2dc', '#f3dcc0'],
  burst: 9,
  radius: 40,
  lifetime: [0.5, 0.8],
  speed: [250, 650],
  drag: 2.5,
  gravity: [0, -1500, 0],
  width: [14, 30],
  angle: [0, 360],
  spin: [-400, 400],
  sizeOverLife: [[0, 1], [0.8, 1], [1, 0.2]],
  alphaOverLife: [[0.75, 1], [1, 0]],
} + fields) { name: 'Crumbs' };

local bite(n) = {
  name: 'Bite%d' % n,
  active: false,
  chiBingGang_BiteAni: { chomp: 'Chomp', chunk: 'Chunk' },
  children: [
    kit.image('Chunk', 'geCao/round1'),
    kit.image('Chomp', 'geCao/chomp'),
    effects.onCanvas.puff('#fff4dc', { burst: 7, speed: [80, 380], width: [70, 120] }) { name: 'Dust' },
    crumbs({}),
  ],
};

kit.game('ab2_', 'enterGame_geCao') {
  enterGame_chiBingGang: {
    usingPaintPar: '#Bites',
    paintPar: '#paintPar',
    templates: ['GameCanvas/Templates/round', 'GameCanvas/Templates/square'],
    ani: '#Ani',
    anis: ['GameCanvas/Bites/Bite%d' % n for n in std.range(1, 4)],
    chiBingGangClips: kit.numbered('geCao/crunch', 5),
    crumbs: '#Spray',
    eraser: '#Treat',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Cloth', 'geCao/cloth', size=[1080, 2400]),
      kit.image('Napkin', 'geCao/napkin', [330, -790]) { rotation: -8 },
      kit.image('Mug', 'geCao/mug', [-300, -780]),
      kit.image('Plate', 'geCao/plate', middle, [1000, 1000]),
      {
        name: 'Treat',
        position: middle,
        size: [720, 720],
        chiBingGang_ChangeTexturePixel: {
          imageRectTransform: 'Icing',
          enterGame_ChiBing_1: '/',
          icings: ['geCao/round-glaze', 'geCao/square-glaze'],
          Radius: 30,
          m_Complete: 0.22,
        },
        children: [
          kit.group('paintPar', []),
          { name: 'Icing', size: [720, 720], TextureImage: { texture: 'geCao/round-glaze' } },
        ],
      },
      kit.hint('Hint', '点一下咬一口，来回抹舔掉糖霜', 'Tap to take a bite, rub to lick the icing', 900, [0, 620]) { UiGroup: {}, HintFade: {} },
      { name: 'Ani', position: middle },
      kit.group('Bites', [bite(n) for n in std.range(1, 4)]),
      crumbs(effects.onDemand { burst: 0, duration: 0.05 }) { name: 'Spray' },
      kit.group('Templates', [biscuit('round'), biscuit('square')], middle),
    ]),
  ],
}
