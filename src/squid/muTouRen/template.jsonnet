local effects = import 'effects.libsonnet';
local field = import 'field.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// The game's camera heights are meant for grass at this level.
local groundY = -90;

// The game shrinks each model to a fiftieth, which "Character" undoes.
local runner(name, mass) = {
  name: name,
  position: [0, groundY, -200],
  Body: { mass: mass, drag: 30, useGravity: false, canSleep: false, freezePosition: 'y', freezeRotation: 'xyz' },
  children: [kit.group('CharacterAnchor', [{ name: 'Character', scale: 50 }])],
};

local director = stage.backdrop('director', m.group([
  m.lathe([[7, 0], [5.8, 0.01]]) { sides: 28 },
  m.extrusion([[0, 15], [4.5, 8.5], [0, 10], [-4.5, 8.5]], 0.1) { rotation: [90, 0, 0] },
]), stage.glowing('#fff3b0'), [0, 0.5, 0]);

local confetti = effects.inWorld.confetti(fields=effects.onDemand { box: [3, 0, 1.5], burst: 90, rate: 90, duration: 1.6, gravity: [0, -22, 0], width: [0.11, 0.17] }) { position: [0, 2, 8], scale: 8 };

kit.game('squid_', 'enterGame_muTouRen') {
  WoodenManController: {
    [name]: '#' + name
    for name in ['lineStart', 'templateEnemy', 'obstacle_level_1', 'obstacle_level_2', 'obstacle_level_3', 'redLightImg', 'tipText']
  } + {
    lineWinMeshRender: '#lineWin',
    playerModelPar: 'Player/CharacterAnchor/Character',
    bgAudioSource: 'Song',
    bossRender: 'Boss_MuTouRen/Boss_01/head',
    dollAnimator: 'Boss_MuTouRen',
    turnClip: 'muTouRen/hoot',
    checkStartPoints: kit.numbered('Main Camera/Eye', 3),
    checkEndPoints: kit.numbered('Boss_MuTouRen/Boss_01/Sight', 3),
  },
  children: [
    stage.camera([0, -20, -375], fieldOfView=68) {
      name: 'Main Camera',
      rotation: [11, 0, 0],
      Camera+: { nearPlane: 3, farPlane: 2600 },
      Sky+: { top: '#6db9f0', horizon: '#e6f5fb', bottom: '#e6f5fb', horizonHeight: 0.64 } + stage.haze(800, 4200),
      CameraMove: { target: '/Player', m_diffDistanceZ: -86 },
      children: [{ name: 'Eye' + i, position: [(i - 2) * 2, 0, 0] } for i in [1, 2, 3]],
    },
    stage.light(softness=0.8, distance=300),
    kit.group('Field', field.scenery, [0, groundY, 0]),
    kit.group('weapon', field.turrets, [0, groundY, 0]),
    (import 'owl.libsonnet') { position: [0, groundY, 500], scale: 0.95 },
    runner('Player', 4) {
      PlayerController: { IsPlayer: true, stepClips: kit.numbered('muTouRen/step', 5), finishClip: 'muTouRen/finish', confetti: 'Confetti' },
      children+: [director, confetti],
    },
    runner('templateEnemy', 1) { active: false, 'TQ::EnemyAICtrl': {} },
    { name: 'Song', AudioPlayer: { clip: 'muTouRen/muTouRen_robot_bg' } },
    import 'hud.libsonnet',
  ],
}
