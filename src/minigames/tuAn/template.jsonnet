local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local p = import 'pictures.libsonnet';

// The palette: seven families of eight colours, the first of each being its main colour.
local families = [
  [[255, 77, 77], [255, 143, 125], [221, 95, 83], [255, 196, 200], [196, 46, 72], [255, 120, 160], [150, 40, 40], [255, 170, 130]],
  [[254, 255, 77], [255, 203, 82], [255, 238, 184], [224, 156, 34], [255, 170, 60], [240, 220, 120], [200, 150, 60], [255, 250, 200]],
  [[77, 255, 78], [143, 203, 90], [217, 240, 176], [79, 148, 64], [46, 110, 70], [180, 220, 80], [120, 200, 160], [60, 170, 110]],
  [[77, 253, 255], [201, 242, 224], [127, 216, 182], [69, 173, 140], [60, 190, 200], [160, 230, 240], [30, 130, 150], [110, 210, 210]],
  [[79, 77, 255], [130, 196, 242], [211, 236, 253], [74, 148, 208], [60, 80, 170], [120, 150, 255], [40, 50, 120], [170, 190, 250]],
  [[255, 77, 252], [182, 161, 238], [232, 222, 252], [132, 104, 207], [200, 110, 220], [255, 170, 240], [110, 60, 150], [240, 130, 200]],
  [[233, 233, 233], [255, 250, 240], [180, 180, 190], [110, 110, 125], [61, 58, 80], [246, 217, 168], [223, 171, 107], [156, 102, 56]],
];
local code(family, index) = local c = families[family - 1][index - 1]; '%d_%d_%d_255_%d_%d' % [c[0], c[1], c[2], family, index];
local hex(c) = '#%02x%02x%02x' % c;

// A colour button: its two looks and the tick that stands on the one shown.
local swatch(name, colour, size, call) = {
  name: name,
  size: [size, size],
  Image: { color: kit.palette.clear, hittable: true },
  Button: { clicked: call, pressedScale: 0.9 },
  children: [
    kit.group('notSelect', [kit.image('Drop', 'tuAn/drop', size=[size, size]) { Image+: { color: hex(colour) } }]),
    kit.group('select', [
      kit.image('Drop', 'tuAn/drop', size=[size, size]) { Image+: { color: hex(colour) } },
      kit.image('Ring', 'tuAn/ring', size=[size * 1.17, size * 1.17]),
    ], [0, 16]) { active: false },
    kit.group('click', [kit.image('Tick', 'tuAn/tick', [size * 0.32, size * 0.3], [size * 0.5, size * 0.5])]) { active: false },
  ],
};

local subPalette(family) = {
  name: 'sonColors_1 (%d)' % family,
  active: family == 1,
  children: [
    swatch('color_1 (%d)' % index, families[family - 1][index - 1], 100, [
      { target: '/', call: 'enterGame_tuAn.Btn_Select_Color', with: code(family, index) },
      { target: '/', call: 'enterGame_tuAn.Btn_SelectColor2', with: '.' },
    ]) { position: [-420 + 120 * (index - 1), 0] }
    for index in std.range(1, 8)
  ],
};

local mains = [
  swatch('main%d' % family, families[family - 1][0], 116, [{ target: '/', call: 'enterGame_tuAn.Btn_Select_ParColor', with: family }])
  { position: [-426 + 142 * (family - 1), 0] }
  for family in std.range(1, 7)
];

local picture(name) = {
  name: name,
  active: false,
  size: [920, 920],
  children: [kit.image('Sheet', 'tuAn/sheet', size=[960, 960])] + [
    local part = p.pictures[name][i], box = part.box;
    {
      name: part.name,
      position: [box.x + box.w / 2, -(box.y + box.h / 2)],
      size: [box.w, box.h],
      Image: { sprite: 'tuAn/%s-%d' % [name, i + 1], hittable: true },
      Button: { clicked: [{ target: '/', call: 'enterGame_tuAn.ClickPartOfPaint', with: '.' }], pressedScale: 1 },
      children: [kit.image('Line', 'tuAn/%s-%d-line' % [name, i + 1]) + kit.fill],
    }
    for i in std.range(0, std.length(p.pictures[name]) - 1)
  ],
};

// The palette's height, from the bottom of the screen.
local paletteHeight = 600;

kit.game('ab1_', 'enterGame_tuAn') {
  enterGame_tuAn: {
    sonColors: ['GameCanvas/GameUI/sonColors/sonColors_1 (%d)' % n for n in std.range(1, 7)],
    templatePaintsPar: '#Pictures',
    paintPar: '#paintPar',
    firstColors: ['GameCanvas/GameUI/mainColors/main%d' % n for n in std.range(1, 7)],
    slider: '#Zoom',
    testPoint: '#testPoint',
    kept: '#Kept',
    splash: '#Splash',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.backdrop('lilac'),
      {
        name: 'Viewport',
        anchor: [0, 0, 1, 1],
        size: [0, -paletteHeight],
        position: [0, paletteHeight / 2],
        Image: { color: kit.palette.clear },
        Mask: {},
        children: [
          { name: 'paintPar', position: [0, -510], tuAn_DragSink: {}, children: [{ name: 'testPoint' }] },
        ],
      },
      effects.onCanvas.sparkle('#ffffff', effects.onDemand { burst: 0, duration: 0.05, width: [18, 44], speed: [200, 600] }) { name: 'Splash' },
      {
        name: 'GameUI',
        anchor: [0.5, 0],
        position: [0, paletteHeight / 2 - 30],
        size: [1080, paletteHeight],
        children: [
          kit.panel('Tray', [1050, paletteHeight], [], 'cream'),
          kit.button('Undo', { target: '/', call: 'enterGame_tuAn.BtnCanel' }, [150, 120], [kit.image('Icon', 'tuAn/undo')], 'sky', [-430, 190]),
          kit.button('Next', { target: '/', call: 'enterGame_tuAn.Btn_NextPaint' }, [150, 120], [kit.image('Icon', 'tuAn/next')], 'honey', [430, 190]),
          kit.image('Smaller', 'tuAn/smaller', [-290, 190]),
          kit.image('Larger', 'tuAn/larger', [290, 190]),
          {
            name: 'Zoom',
            position: [0, 190],
            size: [460, 90],
            Image: { color: kit.palette.clear, hittable: true },
            Slider: { handle: 'Handle', changed: [{ target: '/', call: 'enterGame_tuAn.OnSlide' }] },
            children: [
              kit.image('Groove', 'tuAn/groove', size=[460, 28]),
              kit.image('Handle', 'tuAn/knob') { Image+: { hittable: true } },
            ],
          },
          kit.group('sonColors', [subPalette(n) for n in std.range(1, 7)], [0, 40]),
          kit.group('mainColors', mains, [0, -150]),
        ],
      },
      kit.hint('Hint', '选一个颜色，点一块涂上', 'Pick a colour, then tap a part to fill it', 860, [0, paletteHeight + 20]) + kit.bottom
      + { UiGroup: {}, HintFade: {} },
      kit.group('Kept', []),
      kit.group('Pictures', [picture(name) for name in p.order]),
    ]),
  ],
}
