local effects = import 'effects.libsonnet';
local figure = import 'figure.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local scenery = import 'scenery.libsonnet';
local stage = import 'stage.libsonnet';

// The walker: its own right axis is the log's +x, its face towards -z, away from the camera. The pivot stands upside
// down under an upright figure, so that the lean that the game gives it rolls the figure about the log.
local walker = {
  name: 'Player',
  Body: { mass: 70, useGravity: false, type: 'Kinematic', angularDrag: 0.4 },
  BoxCollider: { enabled: false, center: [0, 0.9, 0], size: [0.62, 1.8, 0.42], friction: 0.5 },
  DuMuQiao_Player: { enterGame_duMuQiao: '../..' },
  children: [{
    name: 'BodyCenter',
    rotation: [180, 0, 0],
    children: [{
      name: 'Upright',
      rotation: [180, 180, 0],
      children: [figure.skinned({ shirt: palette.honey.mid, trousers: palette.mint.dark, hair: 'none', hat: 'straw' }, detail=2, state='walk') {
        Animator+: { enabled: false },
      }],
    }],
  }],
};

local roundButton(name, left) = kit.button(name, { call: 'EnterGame_duMuQiao.Btn_Click_HuangDong', with: left }, [260, 260], [
  kit.image('Arrow', 'duMuQiao/arrow', [0, 6]) { scale: [if left then 1 else -1, 1] },
], hue='coral', position=[(if left then -1 else 1) * 330, 230]) + kit.bottom;

local hud = kit.canvas('GameCanvas', [
  kit.group('tipPanel', [
    kit.hint('Hint', '点左右按钮，保持平衡', 'Tap left and right to keep your balance', 860, [0, 540]) + kit.bottom,
    kit.image('Hand', 'shell/hand', [350, 420]) + kit.bottom {
      Animator: { clips: { tap: { length: 1, loop: true, objects: { '.': { scale: [[0, 1], [0.25, 0.86], [0.5, 1]] } } } }, startState: 'tap' },
    },
  ]) + kit.fill,
  kit.group('gameUIPanel', [
    kit.panel('Scores', [560, 170], [
      kit.text('txt_dis', '', 58, [0, 30]),
      kit.text('txt_best', '', 40, [0, -40]) { Text+: { color: palette.ink + 'b0' } },
    ], position=[0, -kit.overlayHeight - 110]) + kit.top,
    kit.group('Balance', [
      kit.image('Bar', 'duMuQiao/balance', [0, 0], [720, 64]),
      kit.image('node', 'duMuQiao/marker', [0, 15]),
    ], [0, -kit.overlayHeight - 280]) + kit.top,
  ]) + kit.fill { active: false },
  roundButton('Btn_Left', true),
  roundButton('Btn_Right', false),
]);

local block(i, z) = scenery.block(i, z);

kit.game('newAb1_', 'enterGame_duMuQiao') {
  EnterGame_duMuQiao_SumControl: { gameScene: 'GameScene', gameTemplate: 'GameTemplate' },
  children: [
    { name: 'GameScene' },
    {
      name: 'GameTemplate',
      active: false,
      EnterGame_duMuQiao: {
        txt_dis: '#txt_dis',
        txt_best: '#txt_best',
        node: '#node',
        player: 'Log/Player',
        animator: 'Log/Player/BodyCenter/Upright/Figure',
        bodyCenterNode: 'Log/Player/BodyCenter',
        bodyNode_Bip001Spine1: '#Bip001 Spine1',
        moveScenes: ['Scenes/Block0', 'Scenes/Block1', 'Scenes/Block2'],
        moveSceneAnimators: ['Scenes/Block%d/Art/Bubbles' % i for i in [0, 1, 2]],
        moveSceneParticles: ['Scenes/Block%d/Art/Embers' % i for i in [0, 1, 2]],
        tx_fallInYanJiang: 'Splash',
        gameUIPanel: '#gameUIPanel',
        tipPanel: '#tipPanel',
        playerDieScreamClip: 'duMuQiao/scream',
        playerFallInYanJiangClip: 'duMuQiao/splash',
        bgAudioSource: 'Music',
        playerXia_left: 'duMuQiao/wobbleLeft',
        playerXia_right: 'duMuQiao/wobbleRight',
      },
      children: [
        stage.camera([0, 3.7, 6.4], at=[0, 0.2, -5], fieldOfView=50, hue='coral') {
          name: 'Main Camera',
          Camera+: { farPlane: 170 },
          Sky+: { top: '#4a3a6a', horizon: '#ff9d5c', bottom: '#ff7a2a', horizonHeight: 0.5 } + stage.haze(35, 140),
        },
        stage.light(turn=180, softness=0.05, distance=20) { Light+: { color: '#fff0dc', sky: '#b4a8dc', ground: '#ff9a5c', ambient: 1.1 } },
        scenery.lava,
      ] + scenery.distance + [
        { name: 'LogCollider', position: [0, -scenery.logRadius, -6], CapsuleCollider: { radius: scenery.logRadius, height: 40, axis: 'z' } },
        { name: 'Log', children: [walker] },
        { name: 'Scenes', scale: 0.01, children: [block(0, -2400), block(1, -600), block(2, 1200)] },
        effects.inWorld.splash('#ffb347', effects.onDemand { burst: 80, spread: 35, lifetime: [1, 1.6] }) {
          name: 'Splash',
          active: false,
          scale: 7,
          // The lava heaves up where the walker went in, and settles.
          Animator: { clips: { heave: { length: 1.5, objects: {
            Blob: { scale: [[0, [0.05, 0.05, 0.05]], [0.3, [0.5, 0.45, 0.5], 'OutQuad'], [1.5, [0.8, 0, 0.8], 'InQuad']] },
          } } }, startState: 'heave' },
          children: [
            stage.backdrop('Blob', m.dome(1) { sides: 16 }, stage.glowing('#ffd36a')) { scale: 0.05 },
            effects.inWorld.splash('#fff0b0', effects.onDemand { burst: 36, spread: 20, lifetime: [0.9, 1.4] }) { scale: 0.75 },
            effects.inWorld.puff('#b8a8c0', effects.onDemand { burst: 14, lifetime: [1.2, 1.8] }) { scale: 1.1 },
          ],
        },
        { name: 'Music', AudioPlayer: { clip: 'duMuQiao/music', loop: true } },
        hud,
      ],
    },
  ],
}
