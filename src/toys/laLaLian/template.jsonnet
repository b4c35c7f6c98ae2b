local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A jacket seen from the front, zipped up over a striped T-shirt. Each half of the jacket is one skinned mesh whose
// bones are its teeth: the clip moves the teeth apart from the top down, and the cloth and the tape go with them.
local teeth = 22, spacing = 0.35, topTooth = 3.05, toothZ = -0.3;
local closedY = 3.35, openY = -3.2, limitY = -2.9, sliderZ = -0.46;
local hem = -5.9, collar = 3.65, baffle = 1.42, baffles = 7;
// The clip's length: the finish plays its last two fifths at a third of the speed in 0.3 s.
local clipSeconds = 0.22;
local widest = 0.9, apart = 1.6, spread = 0.4;

local call(handler) = [{ call: 'Zipper.' + handler }];

// side is -1 for the left half, whose teeth sit a little higher than the right's.
local toothY(side, i) = topTooth - spacing * i - (if side > 0 then spacing / 2 else 0);
local boneName(side, i) = (if side < 0 then 'L' else 'R') + i;
local bonePlace(side, i) = [side * 0.09, toothY(side, i), toothZ];
local bonesFrom(side, at) = {
  [boneName(side, i)]: [bonePlace(side, i)[k] - at[k] for k in [0, 1, 2]]
  for i in std.range(0, teeth - 1)
};
local skinned(side, piece, at) = piece { position: at, bones: bonesFrom(side, at) };

local half(side) = m.group([
  // The teeth come first, so that each says where its bone rests.
  m.box([0.42, 0.21, 0.15], 0.06) { position: bonePlace(side, i), bone: boneName(side, i), part: 1 }
  for i in std.range(0, teeth - 1)
] + [
  // The cloth: puffed bands, stitched across between them, on a flat lining that reaches the tape.
  skinned(side, m.box([4.95, collar - hem, 0.08]) { cells: [3, 44, 1] }, [side * 2.72, (collar + hem) / 2, 0.12]),
] + [
  skinned(side,
          m.capsule(0.76, 5.4) { scale: [1, 1, 0.32], rotation: [0, 0, 90], detail: 0.8 },
          [side * 3.25, collar - 0.55 - baffle * k, 0.02])
  for k in std.range(0, baffles - 1)
] + [
  skinned(side,
          m.box([0.52, collar - hem - 0.1, 0.05]) { cells: [1, 44, 1], color: '#d4d4dc' },
          [side * 0.44, (collar + hem) / 2, -0.22]),
  // A seam of stitches beside the tape.
  skinned(side,
          m.box([0.035, 0.15, 0.02]) { part: 2, repeat: { count: 36, position: [0, -0.26, 0] } },
          [side * 0.8, collar - 0.3, -0.2]),
  // The collar's ribbing, and the ribbed hem.
  m.box([4.9, 0.55, 0.26], 0.12) { position: [side * 2.72, collar, -0.03], color: '#d4d4dc', bone: boneName(side, 0) },
  m.box([4.9, 0.7, 0.26], 0.12) { position: [side * 2.72, hem, -0.03], color: '#d4d4dc', bone: boneName(side, teeth - 1) },
  // A round badge sewn on the chest, on the right half only.
  if side > 0 then [
    m.cylinder(0.44, 0.06, 0.02) { rotation: [90, 0, 0], position: [1.85, 1.6, -0.27], bone: boneName(side, 4), part: 2 },
    m.extrusion(m.star(0.3, 0.13), 0.05, 0.01) {
      position: [1.85, 1.6, -0.32],
      color: kit.palette.honey.mid,
      bone: boneName(side, 4),
      part: 2,
    },
  ],
  // The bottom end: a pin on the left that slides into the box on the right.
  m.box([0.3, 0.5, 0.2], 0.06) {
    position: [side * 0.12, toothY(side, teeth - 1) - 0.4, toothZ],
    bone: boneName(side, teeth - 1),
    part: 1,
  },
  m.box([0.34, 0.22, 0.17], 0.08) { position: [side * 0.1, topTooth + 0.2, toothZ], bone: boneName(side, 0), part: 1 },
]);

// The teeth at the slider part first. Above it they stand wider apart the further they are from it, up to `widest`;
// at the end of the clip all of them, the bottom ones too, lie `apart`.
local share(r) = (r - 0.1) / 0.49;
local clipOf(side) = {
  Animazione_Zip: {
    length: clipSeconds,
    objects: {
      [boneName(side, i)]:
        local t = (closedY - toothY(side, i)) / (closedY - openY);
        local starts = 0.1 + 0.49 * std.max(0, t), full = 0.1 + 0.49 * (t + spread);
        local atOpen = std.min(0.59, full), reached = widest * std.min(1, (share(atOpen) - t) / spread);
        {
          position: [[0, [0, 0, 0]]]
                    + (if starts < 0.59 then [[starts * clipSeconds, [0, 0, 0]], [atOpen * clipSeconds, [side * reached, 0, 0], 'Linear']] else [[0.59 * clipSeconds, [0, 0, 0]]])
                    + [[clipSeconds, [side * apart, 0, 0], 'OutCubic']],
        }
      for i in std.range(0, teeth - 1)
    },
  },
};

local row(name, side) = {
  name: name,
  MeshRenderer: {
    mesh: half(side),
    material: 'laLaLian/fabric',
    materials: ['laLaLian/fabric', stage.metal('#e2e4ee') { gloss: 0.75 }, stage.matte('#ffffff')],
  },
  Animator: { clips: clipOf(side) },
  children: [{ name: boneName(side, i), position: bonePlace(side, i) } for i in std.range(0, teeth - 1)],
};

// The slider with its tab, which hangs from a pin on the front and turns towards the finger that holds it.
local slider = m.group([
  m.box([0.66, 0.98, 0.34], 0.14),
  m.box([0.5, 0.6, 0.08], 0.04) { position: [0, 0.08, -0.2] },
  m.cylinder(0.07, 0.36) { rotation: [0, 0, 90], position: [0, 0.1, -0.26] },
]);
local tab = m.group([
  m.box([0.46, 0.08, 1.3], 0.07) { position: [0, 0, 0.72] },
  m.box([0.22, 0.1, 0.36], 0.06) { position: [0, 0, 1.04], color: '#9aa0b8' },
  m.torus(0.1, 0.04) { rotation: [0, 0, 90], position: [0, 0, 0.08], detail: 0.6 },
]);

kit.olderToy('enterGame_laLaLian', 'laLaLian', '拉拉链', 'Zipper', 'lilac') {
  Zipper: {
    colori: [
      kit.palette.coral.mid,
      kit.palette.sky.mid,
      kit.palette.honey.mid,
      kit.palette.mint.mid,
      kit.palette.lilac.mid,
      kit.palette.leaf.mid,
    ],
    materiale: 'laLaLian/fabric',
    container: '#Jacket',
    myAnimation: '#LeftRow',
    myAnimation2: '#RightRow',
    pirulinoChiuso: '#Closed',
    pirulinoAperto: '#Open',
    pirulino: '#Slider',
    catena: '#Tab',
    catenaSu: '#Up',
    catenaGiu: '#Down',
    fineCatena: '#TabEnd',
    velocitaGravita: 3,
    limiteGiu: '#Limit',
    altoparlante: '#Teeth',
    altoparlante2: '#Opened',
    sogliaRumore: 0.16,
    scrittaPunti: '#Count',
  },
  children: [
    stage.camera([0, 0.2, -16], at=[0, 0.2, 0], fieldOfView=40, hue='sky'),
    stage.light(softness=0.15) { Light+: { intensity: 0.95, shadowStrength: 0.4 } },
    {
      name: 'Jacket',
      children: [
        // The T-shirt under the jacket, with its round neck.
        stage.solid('Shirt', m.group([
          m.box([13, 20, 0.1]) { position: [0, -1, 0], project: 'z' },
        ]), 'laLaLian/shirt', [0, 0, 0.45]) { MeshRenderer+: { castsShadows: false } },
        row('LeftRow', -1),
        row('RightRow', 1),
        { name: 'Closed', position: [0, closedY, sliderZ] },
        { name: 'Open', position: [0, openY, sliderZ] },
        { name: 'Limit', position: [0, limitY, sliderZ] },
        stage.solid('Slider', slider, stage.metal('#e2e4ee') { gloss: 0.8 }, [0, closedY, sliderZ]) {
          children: [
            stage.solid('Tab', tab, stage.metal('#c9cde0') { gloss: 0.8 }, [0, 0.1, -0.26], [90, 180, 0]) {
              children: [{ name: 'TabEnd', position: [0, 0, 1.3] }],
            },
            { name: 'Up', position: [0, 0.5, 0] },
            { name: 'Down', position: [0, -0.5, 0] },
            {
              name: 'Grip',
              position: [0, -0.5, 0.05],
              BoxCollider: { size: [2.6, 3.6, 0.1] },
              Touchable: { onPress: call('ToccaPull'), onKeep: call('MuoviPull'), onRelease: call('LasciaPull') },
            },
          ],
        },
      ],
    },
    { name: 'Teeth', AudioPlayer: { clip: 'laLaLian/tooth', volume: 0.6 } },
    { name: 'Opened', AudioPlayer: { clip: 'laLaLian/open' } },
    kit.canvas('GameCanvas', [
      kit.panel('Score', [330, 130], position=[345, -150], children=[
        kit.bilingual('Title', '拉链', 'Zipper', 42, [-60, 6]),
        kit.text('Count', '1', 76, [110, 6], kit.palette.sky.dark),
      ]) + kit.top,
      kit.hint('Hint', '按住拉链头往下拉', 'Hold the tab and pull it down', 760, [0, 200])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
