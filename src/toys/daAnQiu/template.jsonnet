local kit = import 'kit.libsonnet';

local answers = [
  ['是的', 'Yes'],
  ['不是', 'No'],
  ['晚点再问', 'Ask again later'],
  ['毫无疑问', 'Without a doubt'],
  ['今天不行', 'Not today'],
  ['很有可能', 'Most likely'],
  ['先放一放', 'Let it rest a while'],
  ['迹象说是', 'The signs say yes'],
  ['最好不要', 'Better not'],
  ['相信自己', 'Trust yourself'],
  ['先深呼吸', 'Breathe first'],
  ['去做吧', 'Go for it'],
  ['还说不准', 'Hard to say'],
  ['不太可能', 'Very doubtful'],
  ['时候未到', 'In good time'],
  ['当然', 'Of course'],
];

// The ball stands in the world, a hundred canvas units to a world unit, so that the camera's jitter moves it.
local ballY = 120;

kit.olderToy('enterGame_daAnQiu', 'daAnQiu', '答案球', 'Answer Ball', 'lilac') {
  MagicBall: {
    risposte: [a[1] for a in answers],
    risposteCinesi: [a[0] for a in answers],
    scrittaRisposta: '/Ball/Window/Pivot/Answer',
    suonoCassa: '/Rattle',
    telecamera: '/Camera',
    suonoAppari: 'daAnQiu/appear',
    scrittaTutorial: '/GameCanvas/Hint',
    pernoDelPerno: '/Ball/Window/Pivot',
    spriteRisposta: '/Ball/Window/Cover',
  },
  children: [
    { name: 'Camera', Camera: { orthographic: true, orthographicSize: 9.6, background: '#2a2340' } },
    { name: 'Rattle', AudioPlayer: { clip: 'daAnQiu/rattle', loop: true, playOnEnable: true, volume: 0 } },
    {
      name: 'Ball',
      position: [0, 0, 10],
      scale: 0.01,
      size: [1600, 3000],
      Canvas: { space: 'World' },
      children: [
        kit.backdrop('lilac'),
        kit.image('Glow', 'daAnQiu/glow', [0, ballY], [1300, 1300]),
        kit.image('Stand', 'daAnQiu/stand', [0, ballY - 370], [560, 216]),
        kit.image('Shell', 'daAnQiu/ball', [0, ballY], [760, 760]),
        {
          name: 'Window',
          position: [0, ballY],
          size: [360, 360],
          Mask: { showGraphic: false },
          Image: { color: kit.palette.clear, hitRound: true },
          children: [
            {
              name: 'Pivot',
              children: [
                kit.image('Face', 'daAnQiu/face', [0, 10], [300, 270]),
                kit.text('Answer', '', 40, [0, -28], '#f2f4ff') + {
                  size: [190, 130],
                  Text+: { wrap: true, shrinkToFit: true, shadowColor: '#0b103380' },
                },
              ],
            },
            kit.image('Cover', 'daAnQiu/cover', [0, 0], [380, 380]),
          ],
        },
        kit.image('Gloss', 'daAnQiu/gloss', [0, ballY], [760, 760]),
      ],
    },
    kit.canvas('GameCanvas', [
      kit.motionHint(['摇一摇手机，问问答案球', 'Shake your phone and ask the ball'],
                     ['按 X 摇一摇答案球', 'Press X to shake the ball'],
                     width=820) + kit.bottom { position: [0, 130] },
    ]),
  ],
}
