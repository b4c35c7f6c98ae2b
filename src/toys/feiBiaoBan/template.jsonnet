local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A dartboard hung on a wall, its face at z = `face`, and a dart held low in front of it at z = `restZ`. A flick is
// measured on the plane z = 0 behind the wall, farther off, so that a pull down the lower screen spans the whole aim. The board's middle is at `bullY`; the aim lines reach its edge all round.
local face = -7.0, bullY = 2.135, edge = 1.75, restY = -0.2, restZ = -9.2;
local gripLayer = 12;

// The board seen along its own y: a dark round block with the scoring rings on top.
local band(r1, r2, color) = m.lathe([[r1, 0], [r2, 0], [r2, 0.02], [r1, 0.02]]) {
  arc: 18,
  sides: 6,
  color: color,
  repeat: { count: 10, rotation: [0, 36, 0] },
};
local ring(r1, r2, colors, turn=0) = m.group([
  band(r1, r2, colors[0]) { rotation: [0, turn - 9, 0] },
  band(r1, r2, colors[1]) { rotation: [0, turn + 9, 0] },
]);
local light = '#f6ead2', dark = '#4a4060', red = kit.palette.coral.mid, green = kit.palette.mint.dark;
local board = m.group([
  m.cylinder(edge, 0.3, 0.06) { sides: 48, color: '#3b3550', position: [0, -0.15, 0] },
  m.group([
    ring(0.18, 0.82, [light, dark]),
    ring(0.82, 0.9, [red, green]),
    ring(0.9, 1.34, [light, dark]),
    ring(1.34, 1.42, [red, green]),
  ]) { position: [0, 0, 0] },
  m.cylinder(0.18, 0.03) { sides: 24, color: green, position: [0, 0.015, 0] },
  m.cylinder(0.075, 0.04) { sides: 16, color: red, position: [0, 0.02, 0] },
  [m.torus(r, 0.009) { sides: 40, detail: 0.5, color: '#d8dcec', position: [0, 0.02, 0] } for r in [0.18, 0.82, 0.9, 1.34, 1.42]],
  // A bright stud by each sector on the dark surround.
  m.sphere(0.04) { detail: 0.3, color: '#fff4d6', position: [0, 0.01, 1.58], repeat: { count: 20, rotation: [0, 18, 0] } },
]);

// The dart along its y, the point up, its origin a little behind the point so that the point sinks into the board.
local flight(turn) = m.extrusion([[0.02, 0.16], [0.14, 0.04], [0.19, -0.2], [0.02, -0.22]], 0.01) {
  color: kit.palette.lilac.mid,
  rotation: [0, turn, 0],
};
local dartMesh = m.group([
  m.cone(0.032, 0.38) { sides: 10, color: '#e4e7f2', position: [0, -0.09, 0] },
  m.cylinder(0.07, 0.42, 0.02) { sides: 14, color: '#d6b86a', position: [0, -0.49, 0] },
  [m.torus(0.071, 0.012) { sides: 14, detail: 0.4, color: '#8a6f38', position: [0, y, 0] } for y in [-0.38, -0.46, -0.54, -0.62]],
  m.cylinder(0.028, 0.42) { sides: 8, color: kit.palette.lilac.dark, position: [0, -0.9, 0] },
  m.group([flight(a) for a in [0, 120, 240]]) { position: [0, -0.98, 0] },
]) { rotation: [90, 0, 0] };

local dart(name) = stage.solid(name, dartMesh, stage.metal('#ffffff') { gloss: 0.7, metal: 0.5 }, [0, restY, restZ], [-50, 0, 0]) {
  MeshRenderer+: { castsShadows: false },
};

kit.olderToy('enterGame_feiBiao', 'feiBiaoBan', '飞镖盘', 'Dartboard', 'sky') {
  Freccette: {
    freccetta: '#Dart',
    velocita: 0.42,
    target: '#Aim',
    // Up past the aim point early and down onto it: a lob.
    curvaY: [[0, 0, 0, 3.2], [0.55, 1.14, 0, 0], [1, 1, -0.7, -0.7]],
    ombra: '#Dart/Shadow',
    sinistra: '#Left',
    destra: '#Right',
    sopra: '#Top',
    sotto: '#Bottom',
    teleCamera: '#Camera',
    layerMask: [gripLayer],
    lancio: 'feiBiaoBan/throw',
    conficcato: 'feiBiaoBan/thud',
    applausi: 'feiBiaoBan/applause',
    scia: '#Dart/Tail',
    prossima: '#NextDart',
  },
  children: [
    stage.camera([0, 0.8, -17], at=[0, 0.8, 0], fieldOfView=48, hue='lilac'),
    stage.light(softness=0.15) { Light+: { intensity: 0.95, shadowStrength: 0.3 } },
    stage.backdrop('Wall', m.plane([40, 50]), stage.matte(kit.palette.lilac.light) { rim: 0 }, [0, 0, face + 0.34], [-90, 0, 0]),
    // Panelling on the lower wall under a wooden rail, and the skirting at its foot.
    stage.backdrop('Dado', m.box([40, 4, 0.1]), stage.matte('#d5c8f6') { rim: 0 }, [0, -4.3, face + 0.28]),
    stage.backdrop('Rail', m.box([40, 0.16, 0.22], 0.05), stage.wood('#c98f5a'), [0, -2.3, face + 0.2]),
    stage.backdrop('Skirting', m.box([40, 0.6, 0.3], 0.08), stage.wood('#c98f5a'), [0, -4.9, face + 0.2]),
    // The board hangs on a round of wood, which keeps the wall from the darts that stray.
    stage.solid('Backing', m.cylinder(edge + 0.3, 0.16, 0.05) { sides: 48 }, stage.wood('#b97c4e'), [0, bullY, face + 0.27], [-90, 0, 0]),
    stage.solid('Board', board, stage.matte('#ffffff') { rim: 0.15 }, [0, bullY, face + 0.17], [-90, 0, 0]),
    { name: 'Left', position: [-edge, bullY, face] },
    { name: 'Right', position: [edge, bullY, face] },
    { name: 'Top', position: [0, bullY + edge - 0.015, face] },
    { name: 'Bottom', position: [0, bullY - edge + 0.015, face] },
    { name: 'Aim', position: [0, bullY, face - 0.02] },
    // A finger anywhere on the screen takes the dart, so that a first touch beside it still pulls it back.
    { name: 'Grip', layer: gripLayer, position: [0, 0.8, restZ], BoxCollider: { size: [14, 20, 1.2] } },
    dart('Dart') {
      children: [
        {
          name: 'Tail',
          position: [0, 0, -1.1],
          WorldTrail: {
            color: '#ffffff',
            width: 0.16,
            seconds: 0.22,
            spacing: 0.05,
            widthAlong: [[0, 1], [1, 0.1]],
            alphaAlong: [[0, 0.55], [1, 0]],
            emitting: false,
          },
        },
        // Cast down and to the right across the board by the lamp at the upper left.
        stage.solid('Shadow',
                    m.group([m.group([m.cylinder(0.5, 0.001) { sides: 16, scale: [0.09, 1, 0.62] }]) { rotation: [-90, 0, 0] }]) { rotation: [0, 0, 38] },
                    { shading: 'Unlit', color: '#2a1f4a48', transparent: true },
                    [0.19, -0.24, 0.03]) {
          active: false,
          MeshRenderer+: { castsShadows: false, receivesShadows: false },
        },
      ],
    },
    dart('NextDart'),
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '按住飞镖，快速往下一拉，松手就投', 'Hold the dart, pull it down fast and let go to throw', 900, [0, 170])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
