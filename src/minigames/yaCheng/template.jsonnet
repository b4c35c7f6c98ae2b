local kit = import 'kit.libsonnet';

// The display's four positions, from the left: tens, units, and the two decimals after the printed point.
local position(name, x) = kit.group(name, [kit.image('num_%d' % n, 'yaCheng/digit-%d' % n, size=[78, 114]) { active: n == 0 } for n in std.range(0, 9)], [x, 0]);

// The scale's feet stand on the kitchen picture's worktop, which runs from 420 to 600 below the screen's middle.
local scaleY = 0;

kit.game('ab1_', 'enterGame_yaCheng') {
  enterGame_yaCheng: {
    touchAudioClip: 'yaCheng/press',
    clickSwtichClip: 'yaCheng/switch',
    touchEffectImg: '#Dish',
    nums: '#nums',
    nums_p1: '#p1',
    nums_p2: '#p2',
    nums_p4: '#p4',
    nums_p5: '#p5',
    tuoPan: '#tuoPan',
    spring: '#Spring',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Kitchen', 'yaCheng/kitchen', size=[1080, 2400]),
      kit.group('Scale', [
        // The pan rides on its spring above the deck; its post dips into the deck, which is drawn over it.
        kit.group('Spring', [
          kit.group('tuoPan', [
            kit.image('Post', 'yaCheng/post', [0, -20]),
            kit.image('Dish', 'yaCheng/dish', [0, 170]),
          ]),
        ]),
        kit.image('Body', 'yaCheng/body', [0, -300]) {
          children: [
            kit.group('Display', [
              kit.group('nums', [
                kit.image('Glow', 'yaCheng/glow'),
                position('p1', -178),
                position('p2', -100),
                position('p4', 6),
                position('p5', 84),
              ]),
            ], [-60, -55]),
            kit.touchArea('Switch', [150, 150]) {
              position: [300, -56],
              Button: { face: 'Face', pressedScale: 0.86, clicked: [{ call: 'enterGame_yaCheng.Btn_Switch' }] },
              children: [kit.image('Face', 'yaCheng/switch')],
            },
          ],
        },
      ], [0, scaleY]),
      kit.hint('Hint', '把手指放在秤盘上，放几根都行', 'Rest your fingers on the pan, as many as you like', 900, [0, -720])
      { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
