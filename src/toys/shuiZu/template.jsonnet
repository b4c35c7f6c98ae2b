local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A tank on a wooden stand, seen straight on. The water reaches `waterY`; the fish swim between the walls at
// ±`wallX`, and the tin of food stands on the rim at the right.
local tankWidth = 10, tankTop = 4.2, tankBottom = -4.8, tankDepth = 3.2, waterY = 3.7, wallX = 4.15;
local glassLayer = 12, foodLayer = 13;
local tau = 6.283185307;

// The water's edge against the glass, a rounded line that waves; the blend shape moves every crest to where a
// trough was.
local surface(phase) = m.tube([
  local x = tankWidth / 2 - 0.15 - (tankWidth - 0.3) * i / 48;
  [x, 0.14 * std.sin(tau * x / 2.4 + phase) + 0.05 * std.sin(tau * x / 0.9 - phase), 0]
  for i in std.range(0, 48)
], 0.09) { sides: 8 };

// A fish as it faces the left. `bend` from -1 to 1 swings its tail and fins; the body wave runs between the two.
local fish(bend) = m.group([
  m.ellipsoid([0.78, 0.48, 0.3]) { color: [[0, '#fff8ee'], [0.45, '#ffffff'], [1, '#b9b1c4']] },
  m.ellipsoid([0.3, 0.3, 0.26]) { position: [-0.45, 0.02, 0], color: [[0, '#fff8ee'], [1, '#d0c8d8']] },
  m.extrusion([[0, 0], [0.62, 0.5], [0.5, 0.06], [0.7, -0.44]], 0.06, 0.02) {
    position: [0.66, 0.02, 0],
    rotation: [0, 34 * bend, 10 * bend],
    color: '#e8dcef',
  },
  m.extrusion([[-0.34, 0], [0.26, 0], [0.36, 0.3], [-0.1, 0.34]], 0.05, 0.02) {
    position: [0.02, 0.38, 0],
    rotation: [0, 0, -6 * bend],
    color: '#e8dcef',
  },
  m.extrusion([[0, 0], [0.32, 0.1], [0.3, -0.16]], 0.04) {
    position: [-0.22, -0.12, -0.3],
    rotation: [0, -25 + 20 * bend, -20 + 22 * bend],
    color: '#f3ecf6',
  },
]) { position: [0, 0.04 * bend, 0] };

// Eyes that look at the camera whichever way the fish faces.
local eye = kit.group('Eye', [
  stage.solid('White', m.sphere(0.12), stage.plastic('#fffdf8'), [0, 0, 0]),
  stage.solid('Pupil', m.sphere(0.07), stage.plastic(kit.palette.ink) { gloss: 1 }, [-0.03, 0.01, -0.07]),
], [-0.52, 0.1, -0.2]);

// Row, height, depth, size, seconds for one crossing.
local shoal = [
  [2.4, 0.4, 1.15, 11],
  [1.0, -0.5, 0.85, 8],
  [-0.3, 0.6, 1.3, 14],
  [-1.6, -0.2, 0.9, 9],
  [-2.9, 0.3, 1.0, 12],
  [0.3, -0.9, 0.7, 7],
];
local fishName(i) = 'Fish' + (i + 1);

local seaweed(name, x, height, lean, hue) = stage.solid(name, m.tube(
  [[0, 0, 0], [lean * 0.3, height * 0.35, 0], [-lean * 0.2, height * 0.7, 0], [lean * 0.4, height, 0]],
  [[0, 0.16], [1, 0.05]],
  smooth=4,
), stage.rubber(kit.palette[hue].mid) { rim: 0.3 }, [x, tankBottom + 0.4, 0.9]);

local sand = m.extrusion(
  [[-tankWidth / 2 + 0.1, 0], [tankWidth / 2 - 0.1, 0]]
  + [
    local x = tankWidth / 2 - 0.1 - (tankWidth - 0.2) * i / 24;
    [x, 0.7 + 0.18 * std.sin(x * 1.3) + 0.12 * std.cos(x * 2.9)]
    for i in std.range(0, 24)
  ],
  tankDepth - 0.2,
  0.05,
) { color: [[0, '#e2b77b'], [1, '#f6dcae']] };

local pebbles = m.group([
  m.sphere(p[2]) { scale: [1.3, 0.8, 1], position: [p[0], tankBottom + 0.45 + p[1], -1.2], color: p[3], rough: { height: 0.04, size: 0.3, seed: std.floor(10 * p[0] + 50) } }
  for p in [
    [-4.2, 0.5, 0.22, '#c9bfb2'],
    [-3.6, 0.45, 0.16, '#ffd9d0'],
    [-1.5, 0.6, 0.2, '#d3ecfd'],
    [-0.9, 0.62, 0.14, '#f6d9a8'],
    [0.8, 0.62, 0.24, '#c9bfb2'],
    [1.4, 0.6, 0.15, '#e8defc'],
    [2.7, 0.6, 0.2, '#ffeeb8'],
    [4.1, 0.65, 0.17, '#d9f0b0'],
  ]
]);

kit.olderToy('enterGame_yuGang', 'shuiZu', '鱼缸', 'Aquarium', 'sky') {
  Acquario: {
    pesci: ['#' + fishName(i) for i in std.range(0, std.length(shoal) - 1)],
    pesciSkin: ['#' + fishName(i) + '/Body' for i in std.range(0, std.length(shoal) - 1)],
    velocitaPesci: [f[3] for f in shoal],
    materiali: ['shuiZu/skin' + i for i in std.range(1, 6)],
    limiteDx: '#RightWall',
    limiteSx: '#LeftWall',
    acquarioOndoso: '#Surface',
    velocitaOnde: 1.6,
    ciboTrans: '#Stream',
    ciboScatola: '#Stream/Tin',
    suonoTap: 'shuiZu/knock',
    suonoCibo: 'shuiZu/pour',
    layerMaskVetro: [glassLayer],
    layerMaskCibo: [foodLayer],
  },
  children: [
    { name: 'Camera', position: [0, 0, -20], Camera: { orthographic: true, orthographicSize: 9.6, background: '#e6def5' } },
    stage.light(softness=0.2) { Light+: { intensity: 0.95, shadowStrength: 0.3 } },
    stage.backdrop('Wall', m.box([40, 60, 0.2]) { color: [[0, '#d9cdf3'], [0.5, '#eee7fb'], [1, '#f7f2ff']] }, stage.matte(), [0, 0, 6]),
    // A round window on the wall, with the sky and a cloud in it.
    stage.backdrop('Window', m.group([
      m.cylinder(1.5, 0.2, 0.06) { rotation: [90, 0, 0], color: '#f7f2ff' },
      m.cylinder(1.3, 0.22) { rotation: [90, 0, 0], position: [0, 0, -0.02], color: [[0, '#d3ecfd'], [1, '#82c4f2']], along: 'y' },
      m.ellipsoid([0.55, 0.22, 0.05]) { position: [-0.3, 0.3, -0.14], color: '#ffffff' },
      m.ellipsoid([0.35, 0.18, 0.05]) { position: [0.2, 0.38, -0.14], color: '#ffffff' },
      m.box([2.6, 0.1, 0.1]) { position: [0, 0, -0.16], color: '#f7f2ff' },
      m.box([0.1, 2.6, 0.1]) { position: [0, 0, -0.16], color: '#f7f2ff' },
    ]), stage.matte() { rim: 0 }, [-2.6, 6.5, 5.7]),
    stage.backdrop('Skirting', m.box([40, 0.5, 0.3], 0.1), stage.wood('#f0e4d4'), [0, -6.9, 5.8]),
    // The stand, with a drawer front and two round handles.
    stage.solid('Stand', m.group([
      m.box([11.6, 0.6, 4.4], 0.2) { position: [0, -0.3, 0] },
      m.box([11, 12, 3.8], 0.15) { position: [0, -6.5, 0.2] },
      m.box([5, 4, 0.1], 0.1) { position: [-2.65, -3.2, -1.72], color: '#e7c9a2' },
      m.box([5, 4, 0.1], 0.1) { position: [2.65, -3.2, -1.72], color: '#e7c9a2' },
    ]), stage.wood(kit.palette.wood.mid), [0, tankBottom - 0.3, 0]),
    stage.solid('Handles', m.group([
      m.sphere(0.2) { position: [x, -3.2, -1.85] }
      for x in [-0.5, 0.5]
    ]), stage.metal('#e8d6b0'), [0, tankBottom - 0.3, 0]),
    // The tank: a frame, sand, stones and weed, then the water and the glass in front of everything.
    stage.solid('Frame', m.group([
      m.box([tankWidth + 0.5, 0.36, tankDepth + 0.4], 0.12) { position: [0, tankTop, 0] },
      m.box([tankWidth + 0.5, 0.5, tankDepth + 0.4], 0.12) { position: [0, tankBottom, 0] },
      [m.box([0.3, tankTop - tankBottom, tankDepth + 0.4], 0.1) { position: [x * (tankWidth / 2 + 0.1), (tankTop + tankBottom) / 2, 0] } for x in [-1, 1]],
    ]), stage.plastic(kit.palette.sky.dark)),
    stage.backdrop('Back', m.box([tankWidth, tankTop - tankBottom, 0.1]) { color: [[0, '#4a94d0'], [0.7, '#9fd3f6'], [1, '#c8e8fc']] }, stage.matte() { rim: 0 }, [0, (tankTop + tankBottom) / 2, tankDepth / 2]),
    stage.backdrop('Air', m.box([tankWidth, tankTop - waterY, 0.1]) { color: [[0, '#e2f3fe'], [1, '#f6fbff']] }, stage.matte() { rim: 0 }, [0, (tankTop + waterY) / 2, tankDepth / 2 - 0.1]),
    stage.solid('Sand', sand, stage.clay(), [0, tankBottom + 0.2, -tankDepth / 2 + 0.1]),
    stage.solid('Pebbles', pebbles, stage.clay()),
    stage.solid('Rock', m.sphere(0.9) { scale: [1.3, 0.9, 0.9], rough: { height: 0.12, size: 0.5, seed: 3 }, color: '#a9a3b8' }, stage.clay(), [2.9, tankBottom + 0.9, 0.7]),
    stage.solid('Shell', m.lathe([[0, 0], [0.35, 0.05], [0.25, 0.3], [0, 0.42]], 2) { rotation: [0, 0, -70], color: '#ffd9d0' }, stage.clay(), [-2.2, tankBottom + 0.85, -0.6]),
    seaweed('Weed1', -4.0, 4.6, 0.5, 'leaf'),
    seaweed('Weed2', -3.5, 3.2, -0.4, 'mint'),
    seaweed('Weed3', 3.6, 3.8, -0.5, 'leaf'),
    seaweed('Weed4', 1.7, 2.4, 0.3, 'mint'),
    { name: 'LeftWall', position: [-wallX, 0, 0] },
    { name: 'RightWall', position: [wallX, 0, 0] },
  ] + [
    local f = shoal[i];
    {
      name: fishName(i),
      position: [-wallX + (2 * wallX) * ((i * 0.37) % 1), f[0], f[1]],
      scale: f[2],
      children: [
        stage.solid('Body', fish(-1), 'shuiZu/skin1') { MeshRenderer+: { mesh+: { blendShapes: [{ name: 'wave', to: fish(1) }] } } },
        eye,
      ],
    }
    for i in std.range(0, std.length(shoal) - 1)
  ] + [
    effects.inWorld.puff('#ffffff', {
      sprite: 'shuiZu/bubble',
      loop: true,
      duration: 4,
      rate: 3.5,
      burst: 0,
      radius: 0.1,
      direction: [0, 1, 0],
      spread: 8,
      speed: [0.9, 1.3],
      drag: 0,
      gravity: [0, 0.1, 0],
      lifetime: [6.2, 6.8],
      width: [0.14, 0.32],
      sizeOverLife: [[0, 0.5], [0.2, 1]],
      alphaOverLife: [[0, 0], [0.05, 0.9], [0.93, 0.8], [1, 0]],
    }) { name: 'Bubbles', position: [-3.8, tankBottom + 0.6, -0.4] },
    stage.solid('AirStone', m.cylinder(0.28, 0.3, 0.1) { color: '#8a8498' }, stage.clay(), [-3.8, tankBottom + 0.55, -0.4]),
    stage.solid('Surface', surface(0), stage.glowing('#e4f4ff'), [0, waterY, -tankDepth / 2 + 0.06]) {
      MeshRenderer+: { castsShadows: false, mesh+: { blendShapes: [{ name: 'wave', to: surface(3.14159) }] } },
    },
    stage.solid('Shallows', m.box([tankWidth - 0.1, 0.5, 0.02]) { color: [[0, '#ffffff00'], [1, '#e4f4ff90']] }, stage.glowing('#ffffff') { transparent: true }, [0, waterY - 0.25, -tankDepth / 2 + 0.08]) {
      MeshRenderer+: { castsShadows: false },
    },
    // The pane itself is clear: its streaks of light and the frame show where it is.
    {
      name: 'Glass',
      position: [0, (tankTop + tankBottom) / 2, -tankDepth / 2 - 0.05],
      layer: glassLayer,
      BoxCollider: { size: [tankWidth, tankTop - tankBottom - 0.3, 0.4] },
    },
    stage.solid('Shine', m.group([
      m.box([0.22, 6.5, 0.02]) { position: [-3.2, 0.3, 0], rotation: [0, 0, -14] },
      m.box([0.08, 5.2, 0.02]) { position: [-2.8, 0.1, 0], rotation: [0, 0, -14] },
    ]), stage.glowing('#ffffff30') { transparent: true }, [0, (tankTop + tankBottom) / 2, -tankDepth / 2 - 0.12]) {
      MeshRenderer+: { castsShadows: false },
    },
    // The stream pours from the tin's mouth; the tin rides above it and shakes while food falls.
    {
      name: 'Stream',
      position: [3.1, tankTop + 0.3, 0],
      WorldParticles: {
        playOnEnable: false,
        loop: true,
        duration: 1,
        rate: 48,
        box: [0.3, 0.05, 0.6],
        direction: [0, -1, 0],
        spread: 14,
        speed: [0.6, 1.4],
        drag: 1.2,
        gravity: [0, -0.9, 0],
        lifetime: [3.2, 4.4],
        width: [0.18, 0.3],
        angle: [0, 360],
        spin: [-90, 90],
        flutter: [0.3, 1.2],
        sprites: ['shuiZu/flake', 'shuiZu/flake', 'shuiZu/pellet'],
        colors: [kit.palette.coral.mid, kit.palette.honey.mid, kit.palette.wood.mid, '#8fcb5a'],
        alphaOverLife: [[0, 1], [0.8, 1], [1, 0]],
      },
      children: [{
        name: 'Tin',
        layer: foodLayer,
        position: [0.25, 0.6, 0],
        BoxCollider: { size: [1.8, 2, 1.8] },
        children: [
          stage.solid('Can', m.group([
            m.cylinder(0.5, 1.1, 0.08) { color: kit.palette.honey.mid },
            m.cylinder(0.52, 0.42, 0.04) { position: [0, -0.05, 0], color: '#fffaf0' },
            m.cylinder(0.54, 0.2, 0.06) { position: [0, 0.62, 0], color: kit.palette.coral.dark },
          ]), stage.plastic(), [0, 0, 0], [0, 0, 28]),
          stage.solid('Label', m.group([
            m.ellipsoid([0.22, 0.13, 0.05]) { position: [0.04, -0.05, -0.5], color: kit.palette.coral.mid },
            m.extrusion([[0, 0], [0.14, 0.11], [0.14, -0.11]], 0.04) { position: [0.22, -0.05, -0.5], color: kit.palette.coral.mid },
          ]), stage.plastic(), [0, 0, 0], [0, 0, 28]),
        ],
      }],
    },
    { name: 'Room', AudioPlayer: { clip: 'shuiZu/water', loop: true, playOnEnable: true, volume: 0.5 } },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '敲敲玻璃，鱼儿会游开；按住鱼食罐撒点鱼食', 'Knock on the glass to scatter the fish; hold the food tin to feed them', 940, [0, 150])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
