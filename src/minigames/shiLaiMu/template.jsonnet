local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local looks = import 'minigames/shiLaiMu/looks.libsonnet';
local stage = import 'stage.libsonnet';

// The strip shows four buttons at a time and pages through eight in five stops.
local pitch = 208, viewWidth = 840, stripY = 250;

local button(i, look) = kit.button('btnShiLaiMuSelect_' + i, { call: 'shiLaiMu.Btn_Select', with: '.' }, [112, 112], [
  kit.image('Swatch', 'shiLaiMu/swatch-' + look.name, [0, 4], [96, 96]),
  kit.image('huan', 'shiLaiMu/huan', [0, 4], [124, 124]) { active: i == 0 },
], 'cream', [pitch / 2 + i * pitch + 6, 0]) {
  anchor: [0, 0.5],
  scale: [1.7, 1.7, 1],
  shiLaiMu_IPoint_select: {},
};

local arrow(name, left) = kit.image(name, 'shiLaiMu/arrow', [(if left then -1 else 1) * 464, 0], [84, 120]) {
  scale: [if left then -1.5 else 1.5, 1.5, 1],
  Image+: { hittable: true },
  shiLaiMu_IPoint: {
    isLeft: left,
    content: '#ShiLaiMu_Viewport/Content',
    shiLaiMu_1: '/',
    scrollRect: '#ShiLaiMu_Scroll View',
  },
};

// A shallow round tub that the slime sits in.
local tub = m.lathe([[0, 0], [1.95, 0], [2.2, 0.12], [2.38, 0.95], [2.5, 1.05], [2.42, 1.12], [2.24, 1.0], [2.05, 0.22], [0, 0.22]]) {
  round: 0.05,
  sides: 48,
};

kit.game('ab1_', 'enterGame_shiLaiMu') {
  shiLaiMu: {
    materialsOrigins: [look.material for look in looks],
    tanChuang: '#Dialog',
    tanChuangPreview: '#Dialog/Panel/Preview',
    meshRenderer: '#Slime',
    cnObjs: ['#Dialog/Panel/TitleCn'],
    enObjs: ['#Dialog/Panel/TitleEn'],
    lastHuan: '#btnShiLaiMuSelect_0/huan',
  },
  children: [
    stage.camera([0, 9.6, -13.8], at=[0, 0.2, 0.9], fieldOfView=31, hue='lilac') {
      Sky+: { top: '#c7b6f4', horizon: '#f2ecff', bottom: '#f2ecff', horizonHeight: 0.55 },
      MeshDeformerInput: { force: 26, forceOffset: 0.1, shiLai_1: '/', audioClippo: 'shiLaiMu/squelch' },
    },
    // The tub hides where the slime would shadow the table, so nothing casts a shadow: much cheaper without a GPU.
    stage.light(softness=0.18, height=58) { Light+: { shadowStrength: 0 } },
    stage.backdrop('Table', m.plane([30, 30]), stage.matte() { texture: 'shiLaiMu/tile', tiling: [12, 12], rim: 0 }, [0, 0, 4]),
    kit.canvas('Cloth', [kit.image('Dots', 'shiLaiMu/cloth') + kit.fill], -5) {
      Canvas+: { space: 'Camera', camera: '/Camera', distance: 60 },
    },
    stage.solid('Tub', tub, stage.plastic('#8fd3f5') { gloss: 0.7, rim: 0.3 }, [0, 0, 0]) { MeshRenderer+: { castsShadows: false } },
    {
      name: 'Slime',
      position: [0, 0.95, 0],
      scale: [1.75, 1.3, 1.75],
      MeshRenderer: { material: looks[0].material, castsShadows: false },
      CubeSphere: { gridSize: 18, radius: 1 },
      MeshDeformer: { springForce: 20, damping: 5 },
    },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '按一按，捏一捏', 'Press and squish it', 660, [0, -330]) + kit.top { UiGroup: {}, HintFade: {} },
      kit.panel('Strip', [1040, 300], [
        kit.touchArea('ShiLaiMu_Scroll View', [viewWidth, 240]) {
          ScrollView: { content: 'ShiLaiMu_Viewport/Content', viewport: 'ShiLaiMu_Viewport', horizontal: true, vertical: false },
          children: [{
            name: 'ShiLaiMu_Viewport',
            size: [viewWidth, 240],
            pivot: [0, 0.5],
            position: [-viewWidth / 2, 0],
            Mask: {},
            Image: { color: kit.palette.clear, hittable: true },
            children: [{
              name: 'Content',
              anchor: [0, 0.5],
              pivot: [0, 0.5],
              size: [std.length(looks) * pitch + 14, 240],
              Image: { color: kit.palette.clear, hittable: true },
              children: [button(i, looks[i]) for i in std.range(0, std.length(looks) - 1)],
            }],
          }],
        },
        arrow('shiLaiMu_btn_left', true),
        arrow('shiLaiMu_btn_right', false),
      ], 'cream', [0, stripY]) + kit.bottom,
      {
        name: 'Dialog',
        active: false,
        children: [
          { name: 'Dim', Image: { color: '#3d3a5088', hittable: true } } + kit.fill,
          kit.panel('Panel', [820, 640], [
            kit.text('TitleCn', '换成这种史莱姆吗？', 60, [0, 190]),
            kit.text('TitleEn', 'Switch to this slime?', 60, [0, 190]),
            kit.image('Preview', 'shiLaiMu/swatch-' + looks[0].name, [0, 30], [200, 200]),
            kit.textButton('Sure', 'shiLaiMu.Btn_Sure', '确定', 'Yes', [300, 132], 'mint', [-170, -170]),
            kit.textButton('Close', 'shiLaiMu.Btn_Close', '取消', 'No', [300, 132], 'coral', [170, -170]),
          ], 'cream', [0, 120]),
        ],
      } + kit.fill,
    ]),
  ],
}
