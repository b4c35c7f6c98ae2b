local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local pit = import 'pit.libsonnet';
local figures = import 'squid/figures/figures.libsonnet';
local stage = import 'stage.libsonnet';

// The front pullers stand this far from the middle of the pit, and the others behind them.
local front = 5.4, spacing = 1.5, members = 5;
local player = 8;
local selfModels = [player, 1, 3, 5, 7];
local enemyModels = [2, 4, 6, 9, 10];
// The first of the other team stands here in its group, where the frozen start puts it.
local enemyOne = [3.779, 1.8, 0.53];

// Bobs over the player's head.
local marker = {
  name: 'Marker',
  position: [0, 2.45, 0],
  Hover: { height: 0.12, degrees: 0, period: 1.1 },
  children: [stage.solid('Arrow', m.group([
    m.cone(0.2, 0.34) { sides: 12, rotation: [180, 0, 0] },
    m.cylinder(0.09, 0.3) { sides: 10, position: [0, 0.28, 0] },
  ]), stage.plastic(palette.honey.mid))],
};

// A puller is a body that the rope carries until it is dragged, and then falls.
local puller(name, model, team, facing, position, isPlayer=false) = {
  name: name,
  position: position,
  rotation: [0, facing, 0],
  Body: { type: 'Kinematic', useGravity: false, canSleep: false, mass: 1, freezeRotation: 'xz' },
  CapsuleCollider: { center: [0, 0.9, 0], radius: 0.3, height: 1.8, friction: 0.6 },
  BHPlayerController: { IsPlayer: isPlayer, m_RoleEnum: team },
  children: [figures.toy(model, detail=if isPlayer then 2 else 1, clips='baHe/clips', state='move') { name: 'Figure', scale: 0.1 }]
            + (if isPlayer then [marker] else []),
};

local selfTeam = kit.group('Self', [
  puller('Self' + (i + 1), selfModels[i], 'SELF', -90, [front + i * spacing, 0, 0], isPlayer=i == 0)
  for i in std.range(0, members - 1)
]);
local enemyTeam = kit.group('Enemy', [
  puller('Enemy' + (i + 1), enemyModels[i], 'ENEMY', 90, [enemyOne[0] - i * spacing, enemyOne[1], enemyOne[2]])
  for i in std.range(0, members - 1)
], [-front - enemyOne[0], -enemyOne[1], -enemyOne[2]]);

// The rope sags a little between the hands of the two teams.
local ropeLength = 2 * (front + members * spacing) + 2;
local rope = stage.solid('shengZi', m.group([
  m.tube([[-ropeLength / 2, 0, 0], [-front, -0.05, 0], [0, -0.22, 0], [front, -0.05, 0], [ropeLength / 2, 0, 0]], 0.055, smooth=1) { sides: 8 },
  m.box([0.08, 0.3, 0.3], 0.04) { position: [0, -0.34, 0], color: palette.coral.mid },
]), stage.rubber('#e4b15c'), [0, 1.02, 0]);

local figuresAnimators = ['RopeModel/Hero/%s/%s%d/Figure' % [team, team, i] for team in ['Self', 'Enemy'] for i in std.range(1, members)];

kit.game('squid_', 'enterGame_baHe') {
  BHManController: {
    sreamingClip: 'baHe/scream',
    waterJumpClip: 'baHe/splash',
    playerTextUI: 'RopeModel/Hero/Self/Self1/Marker',
    tipUI: 'GameCanvas/UI/TipStart',
    enemyOne: 'RopeModel/Hero/Enemy/Enemy1',
    baHeAudio: 'baHeAudioSource',
    kuang: 'GameCanvas/UI/UIProess/SafeArea/kuang',
    remainText: 'GameCanvas/UI/time/remaintime',
    pointLine: 'GameCanvas/UI/Tips/pointLine',
    waterJumpTexiao: 'Scenery/Pit/Splash',
    allAnimators: figuresAnimators,
    goodTips: kit.numbered('GameCanvas/UI/Tips/Good', 3),
    badTips: kit.numbered('GameCanvas/UI/Tips/Bad', 3),
  },
  children: [
    stage.camera([pit.pitX + 23, 6.3, -4.1], [pit.pitX - 2, 0, 0.7], fieldOfView=50) {
      name: 'Main Camera',
      Camera+: { nearPlane: 0.3, farPlane: 300 },
      Sky+: { top: '#6db9f0', horizon: '#e6f5fb', bottom: '#e6f5fb', horizonHeight: 0.62 } + stage.haze(60, 200),
      'TQ::CameraFollow': { smoothTime: 0.3 },
    },
    stage.light(turn=-30, softness=0.3, distance=60),
    kit.group('Scenery', pit.scenery),
    {
      name: 'RopeModel',
      position: [pit.pitX, 0, 0],
      children: [rope, kit.group('Hero', [selfTeam, enemyTeam])],
    },
    { name: 'selfdragpoint', position: [pit.pitX, 0, 0] },
    { name: 'enemydragpoint', position: [pit.pitX, 0, 0] },
    { name: 'bgAudioSource', AudioPlayer: { clip: 'baHe/song', loop: true, playOnEnable: true, volume: 0.55 } },
    { name: 'baHeAudioSource', active: false, AudioPlayer: { clip: 'baHe/heave', loop: true, playOnEnable: true, volume: 0.7 } },
    import 'hud.libsonnet',
  ],
}
