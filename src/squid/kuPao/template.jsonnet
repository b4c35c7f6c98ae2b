local anim = import 'anim.libsonnet';
local course = import 'course.libsonnet';
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local stage = import 'stage.libsonnet';

local top = course.top;
local runnerY = 160.1519;
local startZ = -1720;
local white = palette.cream.light;
local k = course.kinds;

// The three maps, each of its own three sections. Section 1 of every map ends at the first ramp; section 3 at the
// second. Lava glows under some sections and a shelf of rock waits under the others.
local maps = [
  [
    course.section(1, 1, 'first', [k.club('r'), k.spikes('r'), k.axe, k.club('l'), k.swing('r'), k.wheel('l')], 'lava', ['coral', 'honey']),
    course.section(1, 2, 'laned', [k.flap('r'), k.club('l'), k.pound('l'), k.spikes('l'), k.axe], 'stone', ['sky', 'mint']),
    course.section(1, 3, 'last', [k.wheel('r'), k.club('r'), k.swing('r'), k.flap('l'), k.spikes('r'), k.axe], 'lava', ['lilac', 'coral']),
  ],
  [
    course.section(2, 1, 'first', [k.spikes('l'), k.wheel('l'), k.pound('r'), k.club('r'), k.axe, k.flap('l')], 'stone', ['mint', 'sky']),
    course.section(2, 2, 'open', [k.club('l'), k.axe, k.wheel('r'), k.spikes('r'), k.swing('l'), k.club('r'), k.flap('r')], 'lava', ['honey', 'coral']),
    course.section(2, 3, 'last', [k.axe, k.spikes('l'), k.club('l'), k.pound('l'), k.wheel('l'), k.club('r')], 'stone', ['sky', 'lilac']),
  ],
  [
    course.section(3, 1, 'first', [k.axe, k.club('l'), k.flap('r'), k.spikes('r'), k.wheel('r'), k.swing('l')], 'lava', ['lilac', 'mint']),
    course.section(3, 2, 'laned', [k.wheel('l'), k.swing('r'), k.club('r'), k.flap('l'), k.axe], 'lava', ['coral', 'sky']),
    course.section(3, 3, 'last', [k.club('l'), k.pound('r'), k.spikes('r'), k.axe, k.wheel('r'), k.flap('r')], 'stone', ['honey', 'mint']),
  ],
];

local aiCount = 14;
// All ahead of the player, so that the dash carries nobody into it.
local aiPlaces = [
  [-14, -1730],
  [-7, -1730],
  [7, -1730],
  [14, -1730],
  [-10.5, -1741],
  [-3.5, -1741],
  [3.5, -1741],
  [10.5, -1741],
  [-14, -1752],
  [-7, -1752],
  [0, -1752],
  [7, -1752],
  [14, -1752],
  [0, -1731],
];

// A splash of paint where a toy fell.
local splat = stage.backdrop('BloodstainPrefab', m.group([
  m.lathe([[b[0], 0], [b[0] * 0.8, 0.12], [0, 0.16]]) { sides: 12, position: [b[1], 0, b[2]] }
  for b in [[2.2, 0, 0], [1, 2.2, 0.8], [0.8, -1.8, 1.6], [0.9, 0.6, -2.3], [0.5, -2.4, -1.4]]
]) { color: '#ff5f8f' }, stage.plastic(), [0, 0.1, 0]) { active: false };

local body = {
  Body: { mass: 1, canSleep: false, freezeRotation: 'xyz' },
  CapsuleCollider: { center: [0, 2.7, 0], radius: 1.1, height: 5.4, friction: 0 },
};

local runner(i) = body {
  name: 'ai_' + i,
  position: [aiPlaces[i - 1][0], runnerY, aiPlaces[i - 1][1]],
  kuPao_ai: { kuPao_SumControl_1: '/', isCloseScript: false },
  children: [{ name: 'Model', scale: 0.3, rotation: [0, 180, 0] }, splat],
};

local arrow = m.extrusion([[-1.3, 0], [1.3, 0], [1.3, 3], [2.8, 3], [0, 6], [-2.8, 3], [-1.3, 3]], 0.15) { rotation: [-90, 0, 0] };

local player = body {
  name: 'Player',
  // Heavier than the others, who bump it but cannot carry it along.
  Body+: { mass: 12 },
  position: [0, runnerY, startZ],
  kuPao_player: {
    IsPlayer: true,
    m_PlayerDirectionObj: 'director',
    playerModel: 'Model',
    rb: '.',
    kuPao_SumControl_1: '/',
    playerScreemSound: 'kuPao/scream',
    paGroungSound: 'kuPao/ground',
    danceClip: 'kuPao/dance',
    jumpClip: 'kuPao/jump',
    kuPao_CamFollow_1: '/Main Camera',
    xueObj: 'BloodstainPrefab',
    jiaoBuShengAudioSourceObj: '/jiaoBuAudio',
    confetti: 'Confetti',
  },
  children: [
    { name: 'Model', scale: 0.3, rotation: [0, 180, 0] },
    { name: 'director', rotation: [0, 180, 0], children: [
      stage.backdrop('Arrow', arrow, stage.glowing('#fff3b0') { transparent: true }, [0, 0.2, 2.4]) { MeshRenderer+: { color: '#ffffffb0' } },
      stage.backdrop('Ring', m.torus(2, 0.18) { sides: 20 }, stage.glowing('#fff3b0'), [0, 0.2, 0]),
    ] },
    splat,
    effects.inWorld.confetti(fields=effects.onDemand { box: [6, 0, 3], burst: 120, rate: 120, duration: 1.8, gravity: [0, -30, 0], width: [0.3, 0.45] }) { position: [0, 14, -6], scale: 3 },
  ],
};

// Where the last section shown ends: the finish line under an arch, and a stand with a place for every runner.
// The arches rise above the camera, so that a runner under one still sees the stand beyond.
local archY = 40;
local post(x) = m.group([
  m.cylinder(1.4, 4) { sides: 10, position: [x, 2 + 4 * i, 0], color: if i % 2 == 0 then palette.coral.mid else white }
  for i in std.range(0, archY / 4 - 1)
] + [m.sphere(2.2) { sides: 10, position: [x, archY + 2, 0], color: palette.honey.mid }]);
local finish = {
  name: 'FinishArea',
  position: [0, top, course.layouts.first.start - 1100],
  children: [
    { name: 'Deck', position: [0, -2, -60], BoxCollider: { size: [60, 4, 120] }, MeshRenderer: { mesh: m.group([
      m.box([60, 4, 120], 1.2) { color: palette.honey.light },
      m.box([61, 1.4, 121], 0.6) { position: [0, -2.2, 0], color: palette.honey.dark },
      [m.box([4, 0.1, 3], 0) { position: [-28 + 4 * (i % 15), 2.02, -56 - 3 * std.floor(i / 15) + 3 * (if (i % 2) == 0 then 0 else 0)], color: if (i + std.floor(i / 15)) % 2 == 0 then white else '#5b5878' } for i in std.range(0, 29)],
      m.box([44, 2, 10], 0.8) { position: [0, 3, -46], color: palette.sky.mid },
      m.box([36, 2, 8], 0.8) { position: [0, 5, -46], color: palette.sky.light },
    ]), material: stage.plastic(), castsShadows: false } },
    stage.solid('Arch', m.group([
      post(-22),
      post(22),
      m.box([48, 3, 3], 1.2) { position: [0, archY, 0], color: palette.lilac.mid },
      [m.extrusion([[-1.6, 0], [1.6, 0], [0, -3.5]], 0.2) { position: [-20 + 2.9 * i, archY - 1.6, 0], color: palette[['coral', 'honey', 'mint', 'sky', 'lilac'][i % 5]].mid } for i in std.range(0, 14)],
    ]), position=[0, 0, -8]),
    { name: 'lineEnd', position: [0, 4, -8], BoxCollider: { size: [60, 10, 3], isTrigger: true } },
    { name: 'FallTriger_0', position: [0, -10, -60], BoxCollider: { size: [220, 8, 120], isTrigger: true } },
    stage.backdrop('Line', m.box([34, 0.2, 2.4], 0.1), stage.glowing('#ffd84a'), [0, 0.05, -8]),
    { name: 'WinPoints', children: [
      { name: 'Win_' + (i + 1), position: [-19.5 + 6.5 * (i % 7), if i < 7 then 6 else 4, if i < 7 then -48 else -42] }
      for i in std.range(0, aiCount - 1)
    ] },
  ],
};

local startGate = stage.solid('StartGate', m.group([
  post(-20),
  post(20),
  m.box([44, 3, 3], 1.2) { position: [0, archY, 0], color: palette.mint.mid },
  [m.box([3, 0.12, 2], 0) { position: [-15 + 3 * i, 0.1, 0], color: if i % 2 == 0 then white else palette.mint.dark } for i in std.range(0, 10)],
]), position=[0, top, -1764]);

local sunAndSea = stage.backdrop('Far', m.group([
  m.plane([3000, 5200]) { position: [0, 40, -3000], color: '#f4f8ff' },
  m.sphere(60) { sides: 16, position: [260, 420, -5200], color: '#fff4c4' },
]), stage.glowing(palette.white));

kit.game('squid_', 'enterGame_kuPao') {
  kuPao_SumControl: {
    kuPao_startUI: 'GameCanvas/kuPao_startUI',
    kuPao_gameUI: 'GameCanvas/kuPao_gameUI',
    remainText: 'GameCanvas/kuPao_gameUI/remainText',
    aliveText: 'GameCanvas/kuPao_gameUI/aliveText',
    maps: ['Maps/Map_' + n for n in [1, 2, 3]],
    kuPao_Player_1: 'Player',
    startPoint: 'StartPoint',
    finishArea: 'FinishArea',
    fuHuoPoints_fall: [
      'Maps/Map_%d/Level_%d/Below/FallPoint_%d' % [map, section, ((map - 1) * 3 + section - 1) * 4 + j]
      for map in [1, 2, 3]
      for section in [1, 2, 3]
      for j in [1, 2, 3, 4]
    ],
    ais: ['Runners/ai_' + i for i in std.range(1, aiCount)],
    winPoints: ['FinishArea/WinPoints/Win_' + i for i in std.range(1, aiCount)],
  } + {
    ['fuHuoPoints_map' + map]: [
      'Maps/Map_%d/Level_%d/FuHuoPoints/%s' % [map, section, point.name]
      for section in [1, 2, 3]
      for point in maps[map - 1][section - 1].children[5].children
    ]
    for map in [1, 2, 3]
  },
  children: [
    stage.camera([0, top + 30, startZ + 44], at=[0, top + 2, startZ - 26], fieldOfView=58) {
      name: 'Main Camera',
      Camera+: { nearPlane: 2, farPlane: 900 },
      Sky+: { top: '#5fb2f2', horizon: '#e8f6ff', bottom: '#ffffff', horizonHeight: 0.5 } + stage.haze(260, 800),
      kuPao_camFollow: { playerTrans: '/Player' },
    },
    stage.light(turn=180, softness=0.6, distance=140, height=55),
    sunAndSea,
    { name: 'Maps', children: [{ name: 'Map_' + (n + 1), children: maps[n] } for n in [0, 1, 2]] },
    finish,
    startGate,
    { name: 'StartPoint', position: [0, runnerY, startZ] },
    player,
    { name: 'Runners', children: [runner(i) for i in std.range(1, aiCount)] },
    { name: 'bgAudio', AudioPlayer: { clip: 'kuPao/bgm', loop: true, playOnEnable: true, volume: 0.8 } },
    { name: 'jiaoBuAudio', active: false, AudioPlayer: { clip: 'kuPao/steps', loop: true, playOnEnable: true, volume: 0.6 } },
    import 'hud.libsonnet',
  ],
}
