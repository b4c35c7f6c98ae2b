local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// The lawn lies on the ground (y = 0) from `left` to `right` and from `near` to `far`, the camera looking up it
// from the near end. The mower waits on the path before it, facing up the lawn.
local left = -3.0, right = 3.0, near = -4.4, far = 5.4, step = 0.3;
local mowerZ = -5.7, target = [0, 0, 0.2];
local playAt = [0, 15.5, -9.4], startAt = [target[i] + 1.7 * (playAt[i] - target[i]) for i in [0, 1, 2]];
local call(handler) = [{ call: 'TagliaErba.' + handler }];

// A tuft of three blades, each a flat cone leaning its own way, dark at the root and sunlit at the tip.
local blade(height, lean, turn, x, z) = m.cone(0.07, height) {
  sides: 4,
  scale: [1, 1, 0.4],
  rotation: [lean, turn, 0],
  position: [x, height / 2, z],
  color: [[0, '#2c6428'], [0.5, '#4a8f3c'], [1, '#93cf5e']],
};
local tuft = m.group([
  blade(0.5, 10, 20, -0.07, 0.03),
  blade(0.42, -13, -35, 0.08, -0.04),
  blade(0.36, 16, 80, 0.02, 0.09),
  blade(0.3, -20, 140, -0.09, -0.08),
]);

// Flower beds: a bloom of five petals round a yellow heart, strewn along a strip by a fixed scatter.
local chance(i, salt) = local w = std.sin(i * 12.9898 + salt * 78.233) * 43758.5453; w - std.floor(w);
local bloom(color, at) = m.group([
  m.sphere(0.09) { scale: [1, 0.5, 1], position: [0.09 * std.sin(k * 1.2566), 0, 0.09 * std.cos(k * 1.2566)], detail: 0.4 }
  for k in std.range(0, 4)
] + [m.sphere(0.06) { position: [0, 0.03, 0], color: '#ffcb52', detail: 0.4 }]) { color: color, position: at };
local bed(count, from, to, seed) = m.group([
  bloom(['#ff8f7d', '#fffaf0', '#b6a1ee', '#ffcb52', '#ff8f7d'][i % 5],
        [from[0] + (to[0] - from[0]) * chance(i, seed), 0.25 + 0.2 * chance(i, seed + 1), from[1] + (to[1] - from[1]) * chance(i, seed + 2)])
  for i in std.range(0, count - 1)
] + [
  m.sphere(0.3) {
    rough: { height: 0.08, size: 0.2, seed: seed },
    scale: [1, 0.7, 1],
    color: '#3f7f34',
    detail: 0.5,
    position: [from[0] + (to[0] - from[0]) * (k + 0.5) / 6, 0.1, (from[1] + to[1]) / 2],
  }
  for k in std.range(0, 5)
]);

local wheel = m.group([
  m.cylinder(0.23, 0.16, 0.05) { color: '#3d3a50', sides: 14 },
  m.cylinder(0.12, 0.18) { color: '#e4e8f4', sides: 10 },
  // A spoke, so that the turning shows.
  m.box([0.06, 0.19, 0.3]) { color: '#9aa0b8' },
]) { rotation: [0, 0, 90] };

// The mower, its origin on the ground between the rear wheels; it faces +z.
local body = m.group([
  m.box([1.2, 0.3, 1.45], 0.14) { position: [0, 0.36, 0.48], color: kit.palette.coral.mid },
  m.box([1.28, 0.1, 1.52], 0.05) { position: [0, 0.22, 0.48], color: kit.palette.coral.dark },
  m.cylinder(0.3, 0.34, 0.06) { position: [0, 0.66, 0.62], color: '#5c5672', sides: 16 },
  m.cylinder(0.24, 0.1, 0.04) { position: [0, 0.86, 0.62], color: kit.palette.honey.mid, sides: 16 },
  m.box([0.22, 0.14, 0.3], 0.05) { position: [0.36, 0.6, 0.98], color: '#5c5672' },
  // The grass box behind, and the handle rising from it towards the walker.
  m.box([0.9, 0.52, 0.62], 0.16) { position: [0, 0.5, -0.32], color: kit.palette.leaf.dark },
  m.tube([[-0.44, 0.42, -0.1], [-0.5, 1.05, -0.9], [-0.5, 1.4, -1.3]], 0.045, smooth=4) { color: '#d8dcec' },
  m.tube([[0.44, 0.42, -0.1], [0.5, 1.05, -0.9], [0.5, 1.4, -1.3]], 0.045, smooth=4) { color: '#d8dcec' },
  m.capsule(0.07, 1.16) { rotation: [0, 0, 90], position: [0, 1.4, -1.3], color: '#3d3a50' },
]);

local wheelAt(name, x, z) = stage.solid(name, wheel, stage.rubber(), [x, 0.23, z]) { MeshRenderer+: { castsShadows: false } };

kit.olderToy('enterGame_geCao', 'caoPing', '割草机', 'Lawn Mower', 'leaf') {
  TagliaErba: {
    cesoie: '#Cutter',
    mesh: '#Mower',
    damping: 2.2,
    templateFilo: '#Blade',
    containerFili: '#Blades',
    angoloAltoSx: '#TopLeft',
    angoloBassoDx: '#BottomRight',
    gapTraRighe: step,
    distanzaTraFili: step,
    ruote: ['Mower/' + w for w in ['FrontLeft', 'FrontRight', 'RearLeft', 'RearRight']],
    particelleErba: '#Clippings',
    altoparlante: '#Engine',
    volumeMinimo: 0.18,
    volumeMassimo: 0.6,
    scrittaPunti: '#Count',
    intervalloUpdateScritta: 1,
    posizioneCameraFinale: '#CameraPlay',
    posizioneCameraIniziale: '#CameraStart',
    telecamera: '#Camera',
  },
  children: [
    stage.camera(playAt, at=target, fieldOfView=48, hue='leaf') { Sky+: stage.haze(30, 70) },
    stage.light(softness=0.12, distance=40) { Light+: { intensity: 0.95, shadowStrength: 0.35 } },
    { name: 'CameraStart', position: startAt },
    { name: 'CameraPlay', position: playAt },
    { name: 'TopLeft', position: [left, 0, far] },
    { name: 'BottomRight', position: [right, 0, near] },
    stage.backdrop('Garden', m.plane([60, 60]), stage.matte('#4f8a3a') { rim: 0 }, [0, -0.02, 0]),
    stage.backdrop('Mown', m.plane([right - left + 0.5, far - near + 0.5]), stage.matte() { texture: 'caoPing/mown', rim: 0 }, [0, 0, (far + near) / 2]),
    stage.backdrop('Edging', m.group([
      m.box([right - left + 1.1, 0.14, 0.3], 0.05) { position: [0, 0.07, near - 0.4] },
      m.box([right - left + 1.1, 0.14, 0.3], 0.05) { position: [0, 0.07, far + 0.4] },
      m.box([0.3, 0.14, far - near + 1.1], 0.05) { position: [left - 0.4, 0.07, (far + near) / 2] },
      m.box([0.3, 0.14, far - near + 1.1], 0.05) { position: [right + 0.4, 0.07, (far + near) / 2] },
    ]) { color: '#e9d7b4' }, stage.clay()),
    stage.backdrop('Path', m.plane([2.2, 3.2]), stage.matte() { texture: 'caoPing/path', rim: 0 }, [0, 0.005, near - 2.0]),
    stage.solid('Hedge', m.box([14, 1.3, 1.1], 0.5) { rough: { height: 0.12, size: 0.35, seed: 3 }, color: '#3f7f34', cells: [28, 3, 3] }, stage.matte(), [0, 0.6, far + 1.6]) {
      MeshRenderer+: { castsShadows: false },
    },
    stage.solid('Flowers', m.group([
      bed(26, [left - 0.5, far + 0.75], [right + 0.5, far + 1.05], 1),
      bed(12, [-2.8, near - 3.6], [-1.4, near - 0.9], 4),
      bed(12, [1.4, near - 3.6], [2.8, near - 0.9], 7),
    ]), stage.matte() { rim: 0.2 }) { MeshRenderer+: { castsShadows: false } },
    // The finger's surface: its top is the ground, and it reaches past the lawn so that the mower can be fetched.
    {
      name: 'Turf',
      position: [0, -0.25, (far + near) / 2 - 0.4],
      BoxCollider: { size: [right - left + 1.6, 0.5, far - near + 3.6] },
      Touchable: { onKeep: call('Muovi') },
    },
    kit.group('Blades', []),
    kit.group('Templates', [
      // Blades and cutter keep out of the finger's ray, which looks for the turf under them.
      stage.solid('Blade', tuft, stage.matte() { rim: 0.18, rimColor: '#efffc8' }) {
        layer: 'NoRays',
        MeshRenderer+: { castsShadows: false },
        BoxCollider: { size: [0.14, 0.4, 0.14], center: [0, 0.2, 0] },
        GrassTuft: { shades: ['#ffffff', '#f2ffe0', '#e0f0c8', '#d8ecd0', '#fff8d8'], shortest: 0.8, tallest: 1.25 },
      },
    ]) { active: false },
    stage.solid('Mower', body, stage.plastic(), [0, 0, mowerZ]) {
      children: [
        wheelAt('FrontLeft', -0.68, 0.98),
        wheelAt('FrontRight', 0.68, 0.98),
        wheelAt('RearLeft', -0.68, 0.02),
        wheelAt('RearRight', 0.68, 0.02),
        { name: 'Shadow', position: [0, 0.012, 0.3], SpriteRenderer: { sprite: 'caoPing/shadow', size: [1.9, 2.3], sortingOrder: -1 }, rotation: [90, 0, 0] },
      ],
    },
    {
      name: 'Cutter',
      layer: 'NoRays',
      position: [0, 0, mowerZ + 0.8],
      SphereCollider: { radius: 0.45, center: [0, 0.5, 0], isTrigger: true },
      Cesoie: { scriptTagliaErba: '/' },
      children: [
        { name: 'Ring', position: [0, 0.02, 0], rotation: [90, 0, 0], SpriteRenderer: { sprite: 'caoPing/ring', size: [1.1, 1.1], sortingOrder: 1 } },
        effects.inWorld.puff('#ffffff', effects.onDemand {
          sprites: ['caoPing/clipping1', 'caoPing/clipping2', 'caoPing/clipping3'],
          colors: ['#6fb548', '#8fcb5a', '#b9e27a', '#4f9440'],
          duration: 0.12,
          burst: 8,
          rate: 110,
          radius: 0.35,
          spread: 55,
          speed: [3, 6.5],
          drag: 1.2,
          gravity: [0, -14, 0],
          lifetime: [0.45, 0.8],
          width: [0.12, 0.22],
          angle: [0, 360],
          spin: [-500, 500],
          flutter: [1, 3],
          sizeOverLife: [[0, 1], [1, 0.8]],
          alphaOverLife: [[0.75, 1], [1, 0]],
        }) { name: 'Clippings', position: [0, 0.3, 0] },
      ],
    },
    { name: 'Engine', AudioPlayer: { clip: 'caoPing/engine', loop: true, playOnEnable: true, volume: 0.18 } },
    kit.canvas('GameCanvas', [
      kit.panel('Score', [400, 140], position=[0, -300], children=[
        kit.bilingual('Title', '已割', 'Mown', 42, [-90, 6]),
        kit.text('Count', '0', 76, [50, 6], kit.palette.leaf.dark),
        kit.bilingual('Unit', '米', 'm', 40, [125, 2], kit.palette.leaf.dark),
      ]) + kit.top,
      kit.hint('Hint', '按住草地拖动，推着割草机走', 'Hold the lawn and drag to push the mower', 860, [0, -440])
      + kit.top + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
