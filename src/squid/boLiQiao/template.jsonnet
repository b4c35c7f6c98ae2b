local bridge = import 'bridge.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local figures = import 'squid/figures/figures.libsonnet';
local stage = import 'stage.libsonnet';

// The player's body is five times the size of its numbers; its feet are this far below its origin.
local bodyScale = 5, standAbove = 1.86;
// The player's figure in its body's space: about fourteen units tall in the world.
local figureScale = 0.16;
// The body's parent lies this far below the bridge, so that the mark of a fall lands on the floor.
local playerRootY = -180;

local player = {
  name: 'Player',
  position: [326, standAbove - playerRootY, 0],
  rotation: [0, -90, 0],
  scale: bodyScale,
  Body: { type: 'Kinematic', gravityScale: 4, freezeRotation: 'xyz', canSleep: false },
  AudioPlayer: {},
  Game05Player: {
    animator: 'stickMan',
    stickMan: 'stickMan',
    blood: '../Blood',
    playerScreemSound: 'boLiQiao/scream',
    fallPaDiShang: 'boLiQiao/thud',
    boxCollider: 'stickMan',
    rigidbody: '.',
  },
  children: [
    figures.toy(8, detail=2, clips='boLiQiao/clips', state='Idle') {
      name: 'stickMan',
      position: [0, -standAbove / bodyScale, 0],
      scale: figureScale,
      BoxCollider: { center: [0, 9, 0], size: [7, 18, 5], isTrigger: true, bounciness: 0.1 },
    },
    stage.camera([0.098, 2.54827, -4.027], fieldOfView=78) {
      name: 'DyingCamera',
      rotation: [10, 0, 0],
      active: false,
      Camera+: { nearPlane: 0.5, farPlane: 900 },
      Sky: bridge.sky,
    },
  ],
};

// A splash of paint where the body lands.
local blood = stage.solid('Blood', m.group([
  m.cylinder(10, 0.2) { sides: 18 },
  m.cylinder(2, 0.2) { sides: 10, position: [9, 0, 3] },
  m.cylinder(1.4, 0.2) { sides: 8, position: [-7, 0, -7] },
  m.cylinder(1.2, 0.2) { sides: 8, position: [2, 0, -10] },
]), stage.plastic(palette.coral.dark)) { active: false, MeshRenderer+: { castsShadows: false } };

// The three who cheer on the start deck, and the bigger ones who seem to shrink as the player goes.
local cheerer(name, number, position, turn) = {
  name: name,
  position: position,
  rotation: [0, turn, 0],
  scale: 2,
  children: [figures.toy(number, detail=1, clips='boLiQiao/clips', state='idle_happy') { name: 'Figure', scale: 0.1 }],
};

kit.game('squid_', 'enterGame_boLiQiao') {
  AudioPlayer: {},
  BridgeGame: {
    light_gameing: 'LightPlay',
    light_win: 'LightWin',
    npcs: ['Cheer/Cheer1', 'Cheer/Cheer2', 'Cheer/Cheer3'],
    npcAnimators: ['Cheer/Cheer1/Figure', 'Cheer/Cheer2/Figure', 'Cheer/Cheer3/Figure'],
    endPoint: 'Bridge/EndParent/endPlane/endPoint',
    endPlane: 'Bridge/EndParent/endPlane',
    endPos: 'Bridge/EndParent/endPlane/endPos',
    tipBg: 'GameCanvas/GameTip/tipBg',
    timeObj: 'GameCanvas/GameUI/Time',
    dangerousObj: 'GameCanvas/Danger',
    glassArr: ['Bridge/Panes/glass_' + n for n in std.range(1, 16)],
    rowFrames: ['Bridge/Rows/Row' + n for n in std.range(1, 8)],
    qiaoKuangs: 'Bridge/qiaoKuangs',
    camera_GameingAndGameFail: 'Main Camera',
    camera_playerDie: 'PlayerRoot/Player/DyingCamera',
    camera_GameWin: 'Bridge/EndParent/endPlane/WinCamera',
    curPlayer: 'PlayerRoot/Player',
    game05Player: 'PlayerRoot/Player',
    game05GameUI: 'GameCanvas/GameUI',
    timeCount: 'GameCanvas/GameUI/Time',
    bridgeCrackingSound: 'boLiQiao/crack',
    boLiSuiKaiSound: 'boLiQiao/shatter',
    landingSounds: kit.numbered('boLiQiao/land', 4),
    qiMaWuAudioSource: 'dance',
    bgmAudioSource: 'bgm',
    finishAni: 'GameCanvas/GameUI/finishAni',
    watchTip: 'GameCanvas/GameUI/watchTip',
    tapTip: 'GameCanvas/GameUI/tapTip',
  },
  children: [
    // Over the start deck, high enough to see the rows light up.
    stage.camera([414, 128, -1.2], [186, 0, -1.2], fieldOfView=62) {
      name: 'Main Camera',
      Camera+: { nearPlane: 0.5, farPlane: 900 },
      Sky: bridge.sky,
    },
    stage.light(turn=-90, softness=0.6, distance=100) { name: 'LightPlay' },
    stage.light(turn=90, softness=0.6, distance=100, height=40) {
      name: 'LightWin',
      active: false,
      Light+: { color: '#ffe2c4', intensity: 1.1 },
    },
    kit.group('Bridge', bridge.scenery + [kit.group('Rows', bridge.rows), kit.group('Panes', bridge.panes)]),
    kit.group('Cheer', [
      cheerer('Cheer1', 3, [352, 0, 20], -130),
      cheerer('Cheer2', 5, [360, 0, -19], -50),
      cheerer('Cheer3', 9, [368, 0, 12], -110),
    ]),
    kit.group('PlayerRoot', [player, blood], [0, playerRootY, 0]),
    { name: 'bgm', AudioPlayer: { clip: 'boLiQiao/bgm', loop: true, playOnEnable: true, volume: 0.5 } },
    { name: 'dance', AudioPlayer: { clip: 'boLiQiao/dance', loop: true, volume: 0.6 } },
    import 'hud.libsonnet',
  ],
}
