// The win and failure panels of the older run's games, each over a little stage of its own far below the game,
// where a toy dances or drops down in a sulk.
local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local figures = import 'squid/figures/figures.libsonnet';
local stage = import 'stage.libsonnet';

local title(chinese, english, color) = kit.bilingual('Title', chinese, english, 96, [0, 250], palette.cream.light) {
  Text+: { outlineWidth: 8, outlineColor: color },
};

local drum = m.group([
  m.cylinder(1.6, 0.3, 0.08) { sides: 40, position: [0, -0.15, 0], color: palette.sky.dark },
  m.cylinder(1.45, 0.2, 0.05) { sides: 40, position: [0, 0.05, 0], color: palette.honey.mid },
]);

// The stage: a camera of its own that draws only the models' layer, over the whole screen.
local showStage(y, sky, children) = {
  name: 'Stage',
  layer: 'ShowModels',
  position: [0, y, 0],
  children: [
    stage.camera([0, 2.6, -8.5], at=[0, 1.1, 0], fieldOfView=42) {
      Camera+: { isMain: false, order: 60, layers: ['ShowModels'], farPlane: 60 },
      Sky+: sky + stage.haze(12, 30),
    },
    stage.light(turn=-15, softness=0.06, distance=14, height=45) { Light+: { ambient: 1.1 } },
    stage.ground('#86d2ac', 60) { position: [0, -0.3, 0] },
    { name: 'Floor', position: [0, -0.8, 0], BoxCollider: { size: [30, 1, 30] } },
    stage.solid('Drum', drum),
  ] + children,
};

{
  // `gold` is the label that the game's stand fills in.
  win(name='WinPanel'):: {
    name: name,
    active: false,
    ResultWinController: { winClip: 'oldRun/win' },
    children: [
      showStage(-2600, { top: palette.sky.mid, horizon: palette.honey.light, bottom: palette.cream.light, horizonHeight: 0.55 }, [
        figures.toy(8, detail=2, clips='oldRun/clips', state='Gangnam Style') { name: 'Dancer', position: [0, 0.05, 0], rotation: [0, 180, 0], scale: 0.12 },
        effects.inWorld.confetti(fields={ burst: 60, rate: 30, loop: true, duration: 1, box: [4, 0, 1], gravity: [0, -3, 0] }) { position: [0, 4.5, 0.5] },
      ]),
      kit.canvas('PanelCanvas', [
        { name: 'Sway', position: [0, -430], ResultWinAniamtionctrl: {}, children: [
          title('过关啦！', 'You did it!', palette.leaf.dark),
          kit.panel('Gold', [460, 120], [
            kit.image('Coin', 'oldRun/coin', [-150, 0], [84, 84]),
            kit.text('gold', '+0', 64, [40, 4]) { name: 'gold' },
          ], position=[0, 90]),
        ] } + kit.top,
        kit.group('Buttons', [
          kit.textButton('Home', 'ResultWinController.Btn_Home', '回到首页', 'Home', [420, 140], 'sky', [-230, 0]),
          kit.textButton('Continue', null, '再玩一次', 'Play again', [420, 140], 'honey', [230, 0]) {
            Button+: { clicked: [{ call: 'ResultWinController.Btn_ContinueGame' }, { call: 'OldRunStand.Replay' }] },
          },
        ], [0, 260]) + kit.bottom,
      ], 20),
    ],
  },

  fail(name='FailPanel'):: {
    name: name,
    active: false,
    ResultFailController: { loseClip: 'oldRun/lose', fallObjRb: 'Stage/Faller' },
    children: [
      showStage(-2700, { top: '#9aa6c8', horizon: '#dcd8ec', bottom: '#eeeaf6', horizonHeight: 0.55 }, [
        {
          name: 'Faller',
          position: [0, 4.5, 0],
          rotation: [0, 180, 0],
          Body: { mass: 10, freezeRotation: 'xyz', drag: 0.2 },
          BoxCollider: { center: [0, 0.9, 0], size: [1.2, 1.8, 0.8] },
          children: [figures.toy(5, detail=2, clips='oldRun/clips', state='Defeat Idle') { name: 'Figure', scale: 0.12 }],
        },
        effects.inWorld.splash('#6fb4ea', { burst: 0, rate: 14, loop: true, duration: 1, box: [2.4, 0, 0.6], direction: [0, -1, 0], speed: 1.5, gravity: [0, -3, 0], lifetime: 1.2, width: 0.06 }) { position: [0, 4, 0] },
      ]),
      kit.canvas('PanelCanvas', [
        title('差一点点……', 'So close…', palette.lilac.dark) { position: [0, -400] } + kit.top,
        kit.group('Buttons', [
          kit.textButton('Home', 'ResultFailController.Btn_Home', '回到首页', 'Home', [420, 140], 'sky', [-230, 0]),
          kit.textButton('Restart', null, '再试一次', 'Try again', [420, 140], 'honey', [230, 0]) {
            Button+: { clicked: [{ call: 'ResultFailController.Btn_RestartGame' }, { call: 'OldRunStand.Replay' }] },
          },
        ], [0, 260]) + kit.bottom,
      ], 20),
    ],
  },
}
