local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// The case stands on the table with its top at y 160; the lid's hinge is the case's top-left corner.
local hinge = [-190, 160];

kit.game('ab3_', 'enterGame_wanDou') {
  enterGame_daHuoJi: {
    fire: 'GameCanvas/Lighter/Fire',
    gaiZi: 'GameCanvas/Lighter/Lid',
    ranShaoAudio: 'GameCanvas/Lighter/Burning',
    switchClip: 'wanDou/open1',
    openClips: kit.numbered('wanDou/open', 3),
    closeClips: kit.numbered('wanDou/close', 3),
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Scene', 'wanDou/scene', size=[1080, 2400]),
      kit.group('Lighter', [
        kit.image('Insert', 'wanDou/insert', [0, 190]),
        kit.image('Body', 'wanDou/body', [0, -120]),
        {
          name: 'Fire',
          active: false,
          position: [0, 330],
          wanDou_Flame: { outer: 'Flame', heart: 'Flame/Heart', glow: 'Glow' },
          children: [
            kit.image('Room', 'wanDou/glow', [0, 100], [2200, 2200]) { Image+: { color: '#ffffffa0' } },
            // Sparks thrown off the flint by the wheel as the wick catches.
            effects.onCanvas.sparkle('#ffcb52', {
              colors: ['#ffcb52', '#ff8f4a', '#fffaf0'],
              burst: 9,
              radius: 8,
              speed: [300, 900],
              width: [18, 36],
              lifetime: [0.2, 0.45],
            }) { position: [76, 0] },
            kit.image('Glow', 'wanDou/glow', [0, 170]),
            kit.image('Flame', 'wanDou/flame', size=[200, 364]) {
              pivot: [0.5, 0.06],
              children: [kit.image('Heart', 'wanDou/heart', [0, -160], [200, 364]) { pivot: [0.5, 0.06] }],
            },
          ],
        },
        kit.image('Lid', 'wanDou/lid', hinge) { pivot: [0.068, 0.094] },
        { name: 'Burning', active: false, AudioPlayer: { clip: 'wanDou/burning', loop: true, playOnEnable: true } },
        {
          name: 'Touch',
          position: [0, 10],
          size: [460, 860],
          Image: { color: kit.palette.clear, hittable: true },
          Button: { face: '..', pressedScale: 0.97, clicked: [{ call: 'enterGame_daHuoJi.Btn_DaHuo' }] },
        },
      ], [50, -60]) { scale: 1.15 },
      kit.hint('Hint', '轻按打火机', 'Tap the lighter', 560, [0, 210]) + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
