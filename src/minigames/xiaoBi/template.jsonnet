local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

local blade = [-40, 70];
// The strips lie a little more than a blade's width apart, which leaves a thread of skin between them.
local lane = 121;
local marker(name, x, y) = { name: name, position: [blade[0] + x, blade[1] + y] };

local ribbon(fields) = { skin: 'xiaoBi/peel-skin', flesh: 'xiaoBi/peel-flesh', shadow: 'xiaoBi/peel-shadow' } + fields;
local peels = [
  { length: 520, coilRadius: 72, drift: -0.42, pitch: 0, width: 92 },
  { length: 400, coilRadius: 170, drift: 0.25, pitch: -70, width: 96 },
  { length: 620, coilRadius: 68, drift: 0.4, pitch: 150, width: 80 },
  { length: 420, coilRadius: 100, drift: -0.34, pitch: -50, width: 88 },
];
local peel(index, shape) = {
  name: 'Peel' + (index + 1),
  active: false,
  PeelRibbon: ribbon(shape { centred: true }),
  Canvas: { sortingOrder: 1, takesPointer: false },
  FallingPeel: { heaps: ['#LeftHeap', '#RightHeap'] },
};

local cucumber = {
  name: 'Cucumber',
  active: false,
  children: [kit.group('Body', [
    kit.image('Shadow', 'xiaoBi/shadow', [22, -26]),
    kit.image('Flesh', 'xiaoBi/flesh'),
    {
      name: 'Skin',
      size: [600, 1160],
      TextureImage: { texture: 'xiaoBi/skin' },
      xiaoHuangGua_changePixel: {
        xiaoHuangGua_1: '/',
        imageRectTransform: '.',
        caCuDian: '#BladePoint',
        canvasRect: '/GameCanvas',
        Radius: 58,
        m_Complete: 1,
      },
      children: [kit.touchArea('Touch', [370, 1100])],
    },
  ]) { UiGroup: {}, SpringIn: { from: 1.03 } }],
};

local prop(sprite, x, y, turn=0, scale=1) = kit.image('Prop', 'xiaoBi/' + sprite, [x, y]) { rotation: turn, scale: scale };

kit.game('ab1_', 'enterGame_xiaoBi') {
  AudioPlayer: {},
  xiaoHuangGua: {
    ['state_%d_%s' % [pass, end]]: '#state_%d_%s' % [pass, end]
    for pass in [1, 2, 3]
    for end in ['start', 'end']
  } + {
    huangGuanPianStartPos: kit.numbered('#PeelStart', 3),
    huangGuaTemplate: '#Cucumber',
    huangGuaPianTemplates: kit.numbered('#Peel', std.length(peels)),
    gameSpace: '#GameSpace',
    huangGuaPiansPar: '#Peels',
    xiaoHuangGuaClip: 'xiaoBi/peel',
    peeler: '#Peeler',
    curl: '#Curl',
    spray: '#Splash',
    sparkle: '#Sparkle',
    effectPlayer: '.',
    dropClips: kit.numbered('xiaoBi/drop', 3),
    doneClip: 'xiaoBi/done',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Counter', 'xiaoBi/counter'),
      kit.image('Board', 'xiaoBi/board', [0, -100]),
      prop('sprig', -410, 540, 6, 0.85),
      prop('tomato', -412, 325, 0, 0.88),
      prop('slice', 370, 580),
      prop('slice', 385, 470, 0, 0.96),
      prop('slice', 355, 355, 0, 1.02),
      kit.hint('Hint', '按住屏幕削皮', 'Press and hold to peel', 540, [-34, 440]) { UiGroup: {}, HintFade: {} },
      // Seen on tall screens only.
      prop('tomato', 330, -1075),
      prop('tomato', 445, -1120, 0, 0.85),
      { name: 'LeftHeap', position: [-385, -480], size: [50, 560] },
      { name: 'RightHeap', position: [355, -480], size: [80, 560] },
      kit.group('Peels', []),
      kit.touchArea('PressArea') + kit.fill {
        xiaoBi_IPoint: { xiaoHuangGua_1: '/' },
        children: [kit.group('GameSpace', [])],
      },
      marker('BladePoint', 0, 0),
      marker('Holder', 0, 0) { children: [kit.image('Peeler', 'xiaoBi/peeler') { pivot: [1 / 3, 160 / 280] }] },
      marker('Curl', 0, 0) { PeelRibbon: ribbon({ width: 120, coilRadius: 150, pitch: 0, drift: -0.26 }) },
      effects.onCanvas.splash('#eefad8', effects.onDemand { box: [110, 10, 0], spread: 180, speed: [200, 620], gravity: [0, -900, 0], width: [12, 26] }) { position: blade },
      effects.onCanvas.sparkle(fields=effects.onDemand { box: [300, 900, 0], burst: 8, duration: 1, rate: 30, speed: [100, 500] }) { position: [blade[0] + lane, 0] },
      kit.group('Markers', [
        // There and back again, so that each pass begins beside the end of the last.
        marker('state_1_start', 0, -440),
        marker('state_1_end', 0, 440),
        marker('state_2_start', -lane, 440),
        marker('state_2_end', -lane, -410),
        marker('state_3_start', lane, -410),
        marker('state_3_end', lane, 410),
        marker('PeelStart1', -150, 10),
        marker('PeelStart2', -70, 40),
        marker('PeelStart3', -110, -30),
      ]),
      kit.group('Templates', [cucumber, std.mapWithIndex(peel, peels)]),
    ]),
  ],
}
