local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local mazes = import 'mazes.libsonnet';

local mazeCentre = [0, 252];
local padCentre = [0, -543];
local engraving = '#6b3f1c';

// Round ends and no friction let the marble slip into an opening that it does not quite face.
local wall(ends, thickness) = {
  name: 'Wall',
  position: [(ends[0][axis] + ends[1][axis]) / 2 for axis in [0, 1]],
  size: [ends[1][axis] - ends[0][axis] + thickness for axis in [0, 1]],
  BoxCollider2D: { cornerRadius: thickness / 2, friction: 0 },
};

local map(index, maze) = kit.image(maze.name, 'miGong/' + maze.name, mazeCentre) {
  active: false,
  children: [
    [wall(ends, maze.thickness) for ends in maze.walls],
    { name: 'startPoint', position: maze.start },
    {
      name: 'collider_end',
      position: maze.goal,
      CircleCollider2D: { radius: 8 },
      children: [kit.image('Flag', 'miGong/flag', [-36, 14]) { Animator: { clips: 'miGong/flag', startState: 'sway' } }],
    },
    kit.text('Number', '' + (index + 1), 92, [-368, padCentre[1] - mazeCentre[1] - 30], kit.palette.coral.dark),
  ],
};

local direction(name, x, y) = kit.image('btn_' + name, 'miGong/socket', [x * 142, y * 142]) {
  Image+: { hittable: true, hitRound: true },
  miGong_IPointButton: { enterGame_miGong_1: '/', cap: 'Cap' },
  children: [kit.image('Cap', 'miGong/key-' + name)],
};

local button(name, sprite, call, position) = kit.image(name, 'miGong/' + sprite, position) {
  Image+: { hittable: true, hitRound: true },
  Button: { clicked: [{ call: 'enterGame_miGong.' + call }] },
};

kit.game('ab1_', 'enterGame_miGong') {
  PhysicsScale2D: { unitsPerMeter: 100 },
  enterGame_miGong: {
    btnClip: 'miGong/button',
    winClip: 'miGong/win',
    reStartText: '#RestartText',
    map1: '#map1',
    map2: '#map2',
    player: '#Player',
    playerRigibody: '#Player',
    upBtn: '#btn_up',
    downBtn: '#btn_down',
    leftBtn: '#btn_left',
    rightBtn: '#btn_right',
    marble: '#Marble',
    confetti: '#Confetti',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Cloth', 'miGong/cloth'),
      // Seen on tall screens only.
      kit.image('Spare', 'miGong/spare-sky', [300, -1060]),
      kit.image('Spare', 'miGong/spare-mint', [405, -1105]),
      kit.image('Case', 'miGong/case', [0, -100]) {
        children: [
          kit.image('Plate', 'miGong/plate', [-368, padCentre[1] - 6]) {
            children: [kit.bilingual('Label', '迷宫', 'Maze', 38, [0, 46], engraving)],
          },
          std.mapWithIndex(map, mazes),
          {
            name: 'Player',
            Body2D: { useGravity: false, freezeRotation: 'z' },
            CircleCollider2D: { radius: 38, friction: 0 },
            AudioPlayer: { clip: 'miGong/roll' },
            // The share of its full pace at which the marble rolls.
            SpeedSound: { quiet: 0, loud: 1, fadePerSecond: 9 },
            miMong_player: { enterGame_MiGong_1: '/', swirl: '#Swirl', rumble: '.', knockClips: kit.numbered('miGong/knock', 4) },
            children: [kit.image('Marble', 'miGong/marble') { children: [kit.image('Swirl', 'miGong/swirl'), kit.image('Shine', 'miGong/shine')] }],
          },
          kit.group('Pad', [
            direction('up', 0, 1),
            direction('left', -1, 0),
            direction('right', 1, 0),
            direction('down', 0, -1),
            button('Btn_Start', 'hub', 'Btn_Start', [0, -2]),
          ], padCentre),
          button('Btn_ReStart', 'restart', 'Btn_ReStart', [368, padCentre[1] + 30]),
          kit.text('RestartText', 'restart', 44, [368, padCentre[1] - 94], engraving),
          effects.onCanvas.confetti(fields=effects.onDemand { speed: [400, 2000], spread: 50 }),
        ],
      },
    ]),
  ],
}
