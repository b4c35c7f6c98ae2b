local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// The sharpener stands on the desk with its mouth at the origin, facing -z; the pencil lies along z and its point
// goes in there. The camera looks down at the mouth from behind the pencil, a little to the right, and leans in
// along that same line as the pencil grows shorter, so that the mouth stays in the middle of the screen.
local deskY = -0.62, radius = 0.2;
local toCamera = [0.183, 0.707, -0.683];
local camera(distance) = [distance * c for c in toCamera];
local call(handler) = [{ call: 'Matita.' + handler }];
local along(piece) = piece { rotation: [90, 0, 0] };

// One unit of the painted body, from the mouth back along -z; its z scale makes it as long as the pencil.
local body = m.group([
  along(m.cylinder(radius, 1) { sides: 6, faceted: true, position: [0, 0, -0.5], color: kit.palette.honey.mid }),
  m.box([0.01, 0.05, 0.62]) { position: [0.176, 0, -0.55], color: '#3d3a50' },
  m.box([0.01, 0.02, 0.8]) { position: [-0.176, 0, -0.5], color: kit.palette.honey.dark },
]);
local point = m.group([
  along(m.cone(radius, 0.55) { sides: 6, position: [0, 0, 0.275], color: '#f2cf98' }),
  along(m.cone(0.065, 0.18) { sides: 8, position: [0, 0, 0.46], color: '#4a4560' }),
]);
local end = m.group([
  along(m.cylinder(radius + 0.012, 0.3) { sides: 16, position: [0, 0, -0.15], color: '#d8dcec' }),
  along(m.torus(radius + 0.008, 0.018) { position: [0, 0, -0.07], color: '#aab0c6' }),
  along(m.torus(radius + 0.008, 0.018) { position: [0, 0, -0.23], color: '#aab0c6' }),
  along(m.cylinder(radius - 0.01, 0.32, 0.08) { sides: 16, position: [0, 0, -0.44], color: '#ff9d9d' }),
  // The maker's gold print on one face, just before the ferrule, so that it is not stretched with the body.
  [m.box([0.006, 0.07, p[1]]) { position: [0.176, 0, p[0]], color: '#e09c22' } for p in [[0.1, 0.03], [0.2, 0.1], [0.32, 0.06], [0.42, 0.1], [0.56, 0.14]]],
  m.box([0.006, 0.02, 0.5]) { position: [0.176, -0.065, 0.33], color: '#e09c22' },
]);

local sharpener = m.group([
  m.box([1.56, 1.2, 1.4], 0.2) { position: [0, deskY + 0.6, 0.64], color: kit.palette.sky.mid },
  m.box([1.5, 0.12, 1.34], 0.06) { position: [0, deskY + 0.06, 0.64], color: kit.palette.sky.dark },
  along(m.cylinder(0.3, 0.04) { sides: 20, position: [0, 0, -0.07], color: '#2b2838' }),
  along(m.torus(0.31, 0.04) { position: [0, 0, -0.07], color: '#e4e8f4', detail: 0.8 }),
  // The slot that the shavings leave by.
  m.box([0.62, 0.03, 0.1], 0.01) { position: [0, deskY + 1.21, 0.2], color: '#2b2838' },
]);
local blade = m.group([
  m.box([0.9, 0.05, 0.7], 0.02) { position: [0, deskY + 1.22, 0.6] },
  m.cylinder(0.09, 0.07) { sides: 12, position: [0.28, deskY + 1.27, 0.74], color: '#aab0c6' },
]);

local stand(name, mesh, material, position, rotation=[0, 0, 0]) = stage.solid(name, mesh, material, position, rotation);

kit.olderToy('enterGame_xiaoBi', 'qianBi', '削铅笔', 'Pencil Sharpener', 'honey') {
  Matita: {
    manico: '#Body',
    ombraMatita: '#PencilShadow',
    containerMatita: '#Pencil',
    lunghezza: 4,
    lunghezzaNormalizzata: 0,
    particelle: '#Shavings',
    suoniTempera: kit.numbered('qianBi/sharpen', 4),
    centroAngolo: '#Centre',
    modificatoreRotazione: 1,
    maxGirata: 1800,
    sogliaTempera: 10,
    telecamera: '#Camera',
    posCameraInizio: '#CameraFar',
    posCameraFine: '#CameraNear',
    scrittaPunti: '#Count',
    matitaNelTemperino: '#InSharpener',
    matitaFuoriDalTemperino: '#OutOfSharpener',
    velocitaInserimento: 0.6,
    velocitaUscita: 0.5,
    curvaInserimento: 'OutCubic',
    curvaUscita: 'InOutQuad',
    istruzioni: '#Instructions',
  },
  children: [
    stage.camera(camera(10), at=[0, 0, 0], fieldOfView=50, hue='honey'),
    stage.light(softness=0.08, distance=30) { Light+: { intensity: 0.95, shadowStrength: 0.3 } },
    { name: 'CameraFar', position: camera(10) },
    { name: 'CameraNear', position: camera(6.2) },
    { name: 'InSharpener', position: [0, 0, 0] },
    { name: 'OutOfSharpener', position: [0, 0, -9] },
    stage.backdrop('Desk', m.plane([40, 40]), stage.matte() { texture: 'qianBi/desk', tiling: [8, 8], rim: 0 }, [0, deskY, 6]),
    stage.solid('Notebook', m.box([3, 0.16, 4], 0.04) { color: '#ecd9b8' }, stage.matte(), [-3.4, deskY + 0.08, 2.2], [0, 16, 0]),
    stage.backdrop('Page', m.plane([2.8, 3.8]), stage.matte() { texture: 'qianBi/paper', rim: 0 }, [-3.4, deskY + 0.165, 2.2], [0, 16, 0]),
    stage.backdrop('Wall', m.plane([40, 20]), stage.matte(kit.palette.cream.mid) { rim: 0 }, [0, deskY + 10, 14], [-90, 0, 0]),
    stand('Sharpener', sharpener, stage.plastic(), [0, 0, 0]),
    stand('Blade', blade, stage.metal(), [0, 0, 0]),
    {
      name: 'PencilShadow',
      ShadowSprite: { parent: '#Pencil', offset: [0.3, deskY + 0.01, 0] },
      children: [stage.backdrop('Blur', m.plane([0.7, 4]), stage.matte('#5a3a1e') { texture: 'qianBi/shadow', transparent: true, rim: 0 }, [0, 0, -2])],
    },
    kit.group('Pencil', [
      stage.solid('Body', body, stage.plastic() { gloss: 0.55 }) { scale: [1, 1, 4], MeshRenderer+: { castsShadows: false } },
      stage.solid('Point', point, stage.clay()) { MeshRenderer+: { castsShadows: false } },
      stage.solid('End', end, stage.plastic() { gloss: 0.5 }, [0, 0, -4]) {
        MeshRenderer+: { castsShadows: false },
        PencilEnd: { body: '#Body' },
      },
    ], [0, 0, -9]),
    effects.inWorld.puff('#ffffff', effects.onDemand {
      sprites: ['qianBi/shaving1', 'qianBi/shaving2', 'qianBi/shaving3'],
      colors: ['#ffffff', '#fff6ea', '#ffeed6'],
      duration: 0.08,
      burst: 6,
      box: [0.5, 0, 0.05],
      direction: [0.3, 1, -0.5],
      spread: 35,
      speed: [1.8, 3.6],
      drag: 0.6,
      gravity: [0, -7, 0],
      lifetime: [0.55, 0.8],
      width: [0.2, 0.36],
      angle: [0, 360],
      spin: [-360, 360],
      flutter: [0.5, 2],
      sizeOverLife: [[0, 0.6], [0.2, 1, 'OutBack'], [1, 0.9]],
      alphaOverLife: [[0.8, 1], [1, 0]],
    }) { name: 'Shavings', position: [0, deskY + 1.25, 0.2] },
    // The finger's angle is read on a wide pane that faces the camera through the mouth.
    {
      name: 'Centre',
      rotation: stage.aim(camera(10), [0, 0, 0]),
      children: [{
        name: 'Dial',
        BoxCollider: { size: [60, 60, 0.02] },
        Touchable: { onPress: call('Tocca'), onKeep: call('Gira') },
      }],
    },
    kit.canvas('GameCanvas', [
      kit.panel('Score', [420, 140], position=[0, -300], children=[
        kit.bilingual('Title', '削好', 'Sharpened', 42, [-70, 6]),
        kit.text('Count', '0', 76, [130, 6], kit.palette.honey.dark),
      ]) + kit.top,
      // The instructions pop up as the toy opens; when they are up the first pencil slides in.
      kit.group('Guide', [
        kit.image('Instructions', 'qianBi/instructions') {
          children: [
            kit.hint('Label', '手指绕着转笔刀画圈，削铅笔', 'Circle round the sharpener to sharpen', 800, [0, -470]),
          ],
        },
      ]) {
        Animator: {
          clips: { appear: { objects: { '.': { scale: anim.pop(0.3) } } } },
          startState: 'appear',
          finished: call('MettiMatita'),
        },
      },
    ]),
  ],
}
