local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A carrot lies on a board along z, its tip at the seat and its leaves away from the camera. It is cut into `count`
// pieces of `step`, the first at the tip; the knife rides with the camera on the rig, over the first cut.
local count = 9, step = 0.62, tableLayer = 12;
local radius(j) = if j == 0 then 0.035 else 0.07 + 0.4 * std.pow(j / count, 0.6);
local orange = '#f3893b', core = '#ffb25c', heart = '#ffd08a', groove = '#d26a2a';

// One piece along its own y, the tip's side up, with the paler flesh showing where it is cut.
local face(r, y) = [
  m.cylinder(r * 0.82, 0.006) { sides: 20, color: core, position: [0, y, 0] },
  m.cylinder(r * 0.4, 0.01) { sides: 10, color: heart, position: [0, y, 0] },
];
local body(i) = m.cylinder(radius(i + 1), step) { topRadius: radius(i), sides: 20 };
// Feathery tops: stems that fan up and away from the crown, each with pairs of small leaflets along it. Each stem
// leans back by `lean` and out to the side by `spread` (degrees); directions are in the piece's own frame.
local frond(lean, spread, length, k) =
  local t = lean * 3.14159265 / 180, f = spread * 3.14159265 / 180;
  local dir = [std.sin(f), -std.cos(f) * std.cos(t), -std.cos(f) * std.sin(t)];
  local at(u) = [dir[0] * u, dir[1] * u, dir[2] * u];
  m.group([
    m.capsule(0.028, length) { sides: 6, color: kit.palette.leaf.dark, rotation: [lean, 0, spread], position: at(length / 2) },
  ] + [
    m.ellipsoid([0.16, 0.07, 0.025]) {
      detail: 0.35,
      color: if (n + k) % 2 == 0 then kit.palette.leaf.mid else '#a5d86e',
      rotation: [lean, 0, spread + side * 35],
      position: [at(length * (0.45 + 0.18 * n))[0] + side * 0.1, at(length * (0.45 + 0.18 * n))[1], at(length * (0.45 + 0.18 * n))[2]],
    }
    for n in [0, 1, 2, 3]
    for side in [-1, 1]
  ]);
local leaves = m.group([
  frond(28, -34, 1.3, 0),
  frond(46, -16, 1.5, 1),
  frond(62, 0, 1.6, 2),
  frond(40, 14, 1.45, 3),
  frond(24, 32, 1.25, 4),
  m.cylinder(0.12, 0.08) { sides: 10, color: '#7aa84a', position: [0, -0.02, 0] },
]);
local pieceMesh(i) = m.group([
  body(i) { color: [[0, groove], [0.2, orange], [1, orange]] },
  face(radius(i), step / 2 + 0.003),
  face(radius(i + 1), -step / 2 - 0.003),
  if i == count - 1 then m.group([leaves]) { position: [0, -step / 2, 0] },
]) { rotation: [90, 0, 0] };

// Built along -z: a carrot is set down turned half round, so that it reaches along +z from its seat.
local piece(i) = {
  name: 'Piece' + (i + 1),
  position: [0, (radius(i) + radius(i + 1)) / 2, -(i + 0.5) * step],
  MeshRenderer: { mesh: pieceMesh(i), material: stage.clay(), castsShadows: true },
  MeshCollider: { mesh: body(i) { rotation: [90, 0, 0] }, convex: true, friction: 0.6, bounciness: 0.2 },
  Body: { type: 'Kinematic', mass: 0.2, angularDrag: 0.3 },
};
local carrot(name, position=null, active=true) = {
  name: name,
  active: active,
  position: position,
  rotation: [0, 180, 0],
  CarotaPezzi: { pezziCarota: ['Piece' + (i + 1) for i in std.range(0, count - 1)] },
  children: [piece(i) for i in std.range(0, count - 1)],
};

// A kitchen knife, its blade across the carrot and its edge at the bottom.
local knife = m.group([
  m.extrusion([[-1.5, 0], [0.9, 0], [0.95, 0.62], [-1.25, 0.62], [-1.5, 0.3]], 0.03, 0.008) { color: '#c9cede' },
  // The ground edge catches the light; the spine is a shade darker.
  m.box([2.3, 0.07, 0.036]) { color: '#f7f9ff', position: [-0.3, 0.04, 0] },
  m.box([2.1, 0.03, 0.036]) { color: '#a9afc2', position: [-0.15, 0.6, 0] },
  m.box([1.2, 0.28, 0.12], 0.06) { color: '#5b3b2b', position: [1.5, 0.5, 0] },
  [m.cylinder(0.035, 0.14) { color: '#d8dcec', rotation: [90, 0, 0], position: [x, 0.5, 0] } for x in [1.2, 1.5, 1.8]],
]);

kit.olderToy('enterGame_qieCai', 'qieLuoBo', '切胡萝卜', 'Carrot Slicing', 'leaf') {
  Carota: {
    telecamera: '#Rig',
    animazione: '#Rig',
    suonoTaglio: 'qieLuoBo/chop',
    carota: '#Carrot',
    scriptCarota: '#Carrot',
    canSlice: true,
    templateCarota: '#Templates/CarrotTemplate',
    posizioneCarotaEntra: '#Enter',
    posizioneCarotaSeduta: '#Seat',
    posizioneCarotaEsce: '#Leave',
    scrittaPunti: '#Count',
  },
  ShakeTrigger: { callbackShake: [{ call: 'Carota.Shake' }] },
  children: [
    {
      name: 'Rig',
      Animator: { clips: 'qieLuoBo/cut' },
      children: [
        stage.camera([0.9, 3.6, step - 3.4], at=[0, 0, step + 1.9], fieldOfView=46, hue='leaf'),
        stage.solid('Knife', knife { scale: 0.62 }, stage.metal('#ffffff') { gloss: 0.8 }, [0, 0.5, step], [0, 0, 4]),
      ],
    },
    stage.light(softness=0.15) { Light+: { intensity: 0.95, shadowStrength: 0.3 } },
    stage.backdrop('Counter', m.box([60, 1, 60]), stage.matte(kit.palette.cream.mid) { rim: 0 }, [0, -0.75, 10]) {
      layer: tableLayer,
      BoxCollider: { size: [60, 1, 60] },
      Touchable: { layerMask: [tableLayer], onPress: [{ call: 'Carota.Affetta' }] },
    },
    stage.solid('Board', m.box([3.4, 0.25, 8.2], 0.08), stage.wood('#e2b27a'), [0, -0.125, 2.9]) {
      layer: tableLayer,
      BoxCollider: { size: [3.4, 0.25, 8.2], friction: 0.7 },
      Touchable: { layerMask: [tableLayer], onPress: [{ call: 'Carota.Affetta' }] },
    },
    { name: 'Enter', position: [5.5, 0, 0] },
    { name: 'Seat', position: [0, 0, 0] },
    { name: 'Leave', position: [-5.5, 0, 0] },
    carrot('Carrot', [0, 0, 0]),
    kit.group('Templates', [carrot('CarrotTemplate', null, false)]),
    kit.canvas('GameCanvas', [
      kit.panel('Score', [380, 140], position=[0, -300], children=[
        kit.bilingual('Title', '切完', 'Carrots', 42, [-60, 6]),
        kit.text('Count', '0', 76, [110, 6], kit.palette.leaf.dark),
      ]) + kit.top,
      kit.hint('CutHint', '点一下屏幕，切下一片', 'Tap anywhere to cut a slice', 760, [0, 280])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
      kit.motionHint(['摇一摇手机，切好的片会蹦起来', 'Shake your phone to toss the slices'],
                     ['按 X 摇一摇，切好的片会蹦起来', 'Press X to toss the slices'],
                     width=820) + kit.bottom { position: [0, 150] },
    ]),
  ],
}
