local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';
local wood = import 'toys/wood/wood.libsonnet';

local side = 1.15;
local tray = { width: 4.7, length: 6.3, rim: 0.32, height: 0.8, lid: 2.9 };

// From one to six, as the picture of the faces has them.
local faceNormals = [[0, 1, 0], [0, 0, -1], [-1, 0, 0], [1, 0, 0], [0, 0, 1], [0, -1, 0]];
local times(vector, factor) = [part * factor for part in vector];

local die(number, position, rotation) =
  stage.solid('Die' + number, m.box([side, side, side], 0.19) { net: true }, stage.plastic() { texture: 'shaiZi/faces' }, position, rotation) {
    Body: { drag: 0.1, angularDrag: 0.5, continuous: true },
    MeshCollider: { mesh: m.box([side, side, side], 0.13) { detail: 0.3 }, convex: true, friction: 0.4, bounciness: 0.3 },
    AudioPlayer: {},
    Dado: { numeri: kit.numbered('Face', 6), audioSource: '.', knocks: kit.numbered('shaiZi/knock', 6) },
    DieTipper: { restingHeight: side / 2 },
    children: [{ name: 'Face' + (i + 1), position: times(faceNormals[i], side / 2) } for i in std.range(0, 5)] + [
      {
        name: 'Corner',
        position: times([x, y, z], side * 0.37),
        SphereCollider: { radius: 0.24, isTrigger: true },
        ColliderDado: { dado: '^', sogliaSuono: 0.3 },
      }
      for x in [-1, 1]
      for y in [-1, 1]
      for z in [-1, 1]
    ],
  };

// The walls and the lid are unseen and slippery, so that no die comes to rest leaning on one.
local barrier(position, size) = { name: 'Wall', position: position, BoxCollider: { size: size, friction: 0, bounciness: 0.55 } };

local rim = wood.trayRim([tray.width, tray.length], tray.rim, tray.height, 0.09, 0.3);

local flat(name, sprite, x, z) = { name: name, position: [x, -0.08, z], rotation: [90, 0, 0], SpriteRenderer: { sprite: sprite, pixelsPerUnit: 170 } };

local counter(name, chinese, english, x, color) = kit.panel(name, [330, 140], position=[x, 0], children=[
  kit.bilingual('Title', chinese, english, 46, [-62, 7]),
  kit.text('Count', '0', 72, [84, 7], color),
]);

// The rosette grows with the number, so it is its child; canvases of their own put it behind.
local sum = kit.text('Sum', '7', 116, [0, -8]) {
  scale: 0,
  Canvas: { sortingOrder: 2 },
  children: [kit.image('Rosette', 'shaiZi/rosette', size=340) { Canvas: { sortingOrder: 1 } }],
};

kit.game('ab3_', 'enterGame_shaiZi') {
  Dadi: {
    dadi: ['#Die1', '#Die2'],
    potenzaShake: 4.2,
    potenzaShakeY: 0.95,
    torquePotenza: 34,
    shakeTrigger: '.',
    scrittaWins: '#Wins/Count',
    scrittaLoss: '#Rolls/Count',
    scrittaPunti: '#Sum',
    count_title: '#Rolls/Title',
    count_num: '#Rolls/Count',
    won: [{ target: '#Confetti', call: 'UiParticles.play' }],
  },
  ShakeTrigger: { callbackShake: [{ call: 'Dadi.Agita' }], callbackFineShake: [{ call: 'Dadi.FineShake' }] },
  children: [
    stage.camera([0, 20, -8.4], at=[0, 0, 0.62], fieldOfView=28.2, hue='coral'),
    stage.light(turn=62, softness=0.16, height=64) { Light+: { intensity: 0.9, shadowStrength: 0.65 } },
    stage.backdrop('Cloth', m.plane([12, 22]), wood.printed('shaiZi/cloth') { tiling: [12, 22] }, [0, -0.1, 1]),
    flat('Plant', 'wood/plant', -2.1, -6),
    flat('Pencil', 'wood/pencil', 1.2, -5.8) { rotation: [90, -12, 0] },
    kit.group('Tray', [
      stage.backdrop('Felt', m.plane([tray.width + 0.3, tray.length + 0.3]), stage.matte() { texture: 'shaiZi/felt', rim: 0 })
      { BoxCollider: { size: [12, 2, 12], center: [0, -1, 0], friction: 0.9, bounciness: 0.35 } },
      stage.backdrop('Rim', rim.mesh, stage.wood('#dba263', 7), [0, tray.height / 2 - 0.1, 0], [90, 0, 0]),
      rim.shadow { position: [0.18, -0.09, -0.1], rotation: [90, 0, 0] },
      [barrier([way * (tray.width / 2 + 1), 2, 0], [2, 8, 12]) for way in [-1, 1]],
      [barrier([0, 2, way * (tray.length / 2 + 1)], [12, 8, 2]) for way in [-1, 1]],
      barrier([0, tray.lid + 1, 0], [12, 2, 12]),
    ]),
    die(1, [-0.95, side / 2, -0.6], [0, 24, 0]),
    die(2, [0.95, side / 2, 0.5], [0, -32, 180]),
    kit.canvas('GameCanvas', [
      kit.group('Scores', [
        counter('Rolls', '次数', 'Rolls', -340, kit.palette.sky.dark),
        counter('Wins', '获胜', 'Wins', 340, kit.palette.coral.dark),
        kit.image('Socket', 'shaiZi/socket', [0, -8]) { children: [kit.text('Unknown', '?', 84, color='#dd5f5390')] },
        sum,
      ], [0, 648]),
      // On the near rim, where it never hides a die.
      kit.image('Target', 'shaiZi/plaque', [0, -664]) { children: [kit.text('Caption', '', 42, [0, 3]) { shaiZi_CNEN_tex: {} }] },
      effects.onCanvas.confetti(fields=effects.onDemand { spread: 30, speed: [1600, 4600] }) { position: [0, -760] },
      kit.motionHint(['摇一摇手机掷骰子', 'Shake your phone to roll'], ['按 X 键掷骰子', 'Press X to roll the dice'], width=700, position=[0, -836]),
    ]),
  ],
}
