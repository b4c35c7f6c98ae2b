local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A river beach seen from the front. The stones stay in the plane z = 0, where a finger moves them; the sand's top is
// at `floorY`, and a new stone waits at `skyY`.
local floorY = -4.6, skyY = 3.0;
local stoneLayer = 14, planeLayer = 15;
local call(handler) = [{ call: 'SassiZen.' + handler }];

kit.olderToy('enterGame_taShi', 'dieShi', '叠石头', 'Zen Stones', 'mint') {
  SassiZen: {
    potenzaDrag: 7,
    numeroSassi: 10,
    posizionePietraCielo: '/Sky',
    potenzaShake: 3,
    sassiZenTutorial: '/Tutorial',
    containerSassi: '/Stones',
    scrittaTutorial: '/Advice',
    meshSassi: ['dieShi/stone' + i for i in [1, 2, 3, 4]],
    colliderSassi: ['dieShi/shape' + i for i in [1, 2, 3, 4]],
    sassoTemplate: '/Templates/Stone',
  },
  ShakeTrigger: { callbackShake: call('Shake') },
  children: [
    stage.camera([0, 1.4, -19], at=[0, 0.1, 0], fieldOfView=40, hue='mint'),
    stage.light(softness=0.18, height=70) { Light+: { intensity: 0.95, shadowStrength: 0.4 } },
    { name: 'Hills', position: [0, 10, 34], SpriteRenderer: { sprite: 'dieShi/landscape', size: [66, 44], sortingOrder: -20 } },
    stage.backdrop('River', m.plane([80, 30]), stage.matte('#ffffff') { texture: 'dieShi/water', tiling: [4, 3], gloss: 0.4, rim: 0.3, rimColor: '#ffffff' }, [0, floorY - 0.4, 20]),
    stage.backdrop('Pavimento', m.box([60, 2, 12], 0.3), stage.matte('#e6d3ae') { texture: 'dieShi/speckle', tiling: [16, 3] }, [0, floorY - 1, 0]) {
      BoxCollider: { size: [60, 2, 12], friction: 0.9 },
      SandPuff: { polvere: '/Dust' },
    },
    effects.inWorld.puff('#f5ead2', effects.onDemand { burst: 0, radius: 0.7, speed: [1.2, 3.4], width: [0.45, 0.9], gravity: [0, -1.5, 0] }) {
      name: 'Dust',
    },
    { name: 'Sky', position: [0, skyY, 0] },
    { name: 'Tutorial', position: [0, skyY - 2.2, -0.8], SpriteRenderer: { sprite: 'dieShi/tutorial', size: [3, 3], sortingOrder: 5 } },
    {
      name: 'Advice',
      position: [0, skyY - 1.6, 0],
      scale: 0,
      children: [{
        name: 'Words',
        scale: 0.01,
        size: [1000, 200],
        Canvas: { space: 'World', sortingOrder: 6 },
        children: [kit.text('Text', '', 96, color=kit.palette.ink) + kit.fill { Text+: { shadowColor: '#fffaf0d0' } }],
      }],
    },
    kit.group('Templates', [{
      name: 'Stone',
      active: false,
      layer: stoneLayer,
      MeshRenderer: { mesh: 'dieShi/stone1', material: 'dieShi/stone' },
      Body: { type: 'Kinematic', freezePosition: 'z', freezeRotation: 'xy', drag: 0.1, angularDrag: 1.5 },
      MeshCollider: { mesh: 'dieShi/shape1', convex: true, friction: 1, bounciness: 0.02 },
      Touchable: { layerMask: [stoneLayer], onPress: [{ call: 'SassiZen.PrendiPietra', with: '.' }] },
      Pietra: { myRigid: '.', scriptTocco: '.', meshFilter: '.', meshCollider: '.' },
      SuonoSuCollisione: { suoni: kit.numbered('dieShi/clack', 5), sogliaRumore: 0.35, randomPitch: 0.2 },
    }]),
    kit.group('Stones', []),
    // Takes the finger anywhere in the stones' plane, and goes through them.
    {
      name: 'Reach',
      layer: planeLayer,
      BoxCollider: { size: [80, 60, 0.02], isTrigger: true },
      Touchable: { layerMask: [planeLayer], onBeginDrag: call('OnBeginDrag'), onKeep: call('OnKeep'), onRelease: call('LasciaPietra') },
    },
    kit.canvas('GameCanvas', [
      kit.motionHint(['摇一摇手机，石头就乱了', 'Shake the phone to scatter the stones'], ['按 X 键摇一摇', 'Press X to shake'], width=760)
      + kit.bottom { position: [0, 160] },
    ]),
  ],
}
