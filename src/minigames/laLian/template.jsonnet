local kit = import 'kit.libsonnet';

// The desk's top runs from 200 to 700 below the screen's middle. The lamp stands at the right, its wick 85 above
// the middle; the matchbox lies at the left with a strip along each long side.
local lampX = 150, wickY = 85;
local boxAt = [-250, -470];

local trigger(name, position, size, active=true) = {
  name: name,
  position: position,
  active: active,
  BoxCollider2D: { size: size, isTrigger: true },
};
// Something to pick up: a touch area a little larger than its picture.
local spot(name, size, picture, position, active=true) = kit.touchArea(name, size) {
  position: position,
  active: active,
  jiuJingDeng_IPoint: { enterGame_JiuJingDeng_1: '/' },
  children: [picture],
};
// The flame flickers: it leans, stretches and settles, never twice the same way in a breath.
local flicker(name, position, size) = kit.image(name, 'laLian/flame', position, size) {
  pivot: [0.5, 0.03],
  Animator: { startState: 'burn', clips: { burn: { length: 1.3, loop: true, objects: { '.': {
    scale: [[0, [1, 1]], [0.17, [0.93, 1.09]], [0.38, [1.04, 0.95]], [0.6, [0.96, 1.06]], [0.83, [1.05, 0.97]], [1.05, [0.95, 1.04]], [1.3, [1, 1]]],
    rotation: [[0, 0], [0.3, 3], [0.7, -2.5], [1.0, 1.5], [1.3, 0]],
  } } } } },
};

kit.game('ab3_', 'enterGame_laLian') {
  enterGame_jiuJingDeng: {
    curMouse: '#Hand',
    curMouseWuPins: '#Looks',
    jiuJingDeng_GaiZi: '#jiuJingDeng_GaiZi',
    diShang_GaiZi: '#di_GaiZi',
    diShang_Gun: '#di_Gun',
    fireAni: '#Flame',
    deng_dianRan_1: '#deng_dianRan_1',
    deng_dianRan_2: '#deng_dianRan_2',
    huis: ['#Ash%d' % i for i in std.range(1, 4)],
    jiuJingDeng_UiFollowMouse_1: '#Hand',
  },
  children: [
    // One unit of the desk's world is six pixels of the screen, so a strike must be a brisk stroke.
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 160 } },
    kit.canvas('Desk', [
      kit.image('Room', 'laLian/room', size=[1080, 2400]),
      kit.image('Box', 'laLian/box', boxAt),
      trigger('heZi_CaChu_1', [boxAt[0], boxAt[1] + 106], [420, 40]),
      trigger('heZi_CaChu_2', [boxAt[0], boxAt[1] - 90], [420, 40]),
      kit.image('Saucer', 'laLian/saucer', [380, -600]) {
        children: [kit.image('Ash%d' % i, 'laLian/ash%d' % i, [-96 + 48 * i, 6 + 4 * (i % 2)]) { active: false } for i in std.range(1, 4)],
      },
      kit.image('Lamp', 'laLian/lamp', [lampX, wickY - 205]),
      flicker('Flame', [lampX, wickY - 6], [110, 200]) {
        active: false,
        children: [kit.image('Glow', 'laLian/glow', [0, 70], [380, 380]) { Image+: { color: '#ffffffb0' } }],
      },
      trigger('fireAera', [lampX, wickY + 100], [130, 190]),
      trigger('gaiZiAera', [lampX, wickY + 20], [280, 280]),
      trigger('deng_dianRan_1', [lampX, wickY + 10], [70, 50], false),
      trigger('deng_dianRan_2', [lampX, wickY + 60], [90, 60], false),
      spot('jiuJingDeng_GaiZi', [200, 220], kit.image('Cap', 'laLian/cap'), [lampX, wickY + 10]),
      spot('di_GaiZi', [200, 220], kit.image('Cap', 'laLian/cap'), [390, -320], false),
      spot('di_Gun', [380, 140], kit.image('Match', 'laLian/match-ground'), [-230, -290]),
      { name: 'LampSound', active: false, AudioPlayer: { clip: 'laLian/lampBurn', loop: true, playOnEnable: true } },
      { name: 'MatchSound', active: false, AudioPlayer: { clip: 'laLian/matchBurn', loop: true, playOnEnable: true } },
      kit.hint('Hint', '拿起火柴，在火柴盒上快速一划', 'Pick up the match and strike it briskly on the box', 900, [0, -760])
      { UiGroup: {}, HintFade: {} },
      // What the finger holds. The match's head, or the middle of the cap, lies under the fingertip, and so does the
      // trigger: a finger rubbed on a strip strikes the match, and a finger on the wick lights it.
      {
        name: 'Hand',
        active: false,
        BoxCollider2D: { size: [44, 44], isTrigger: true },
        jiuJingDeng_uiFollowMouse: {
          canvasRectTransform: '/Desk',
          enterGame_jiuJingDeng_1: '/',
          jiuJingDengAudio: '/Desk/LampSound',
          huoCaiAudio: '/Desk/MatchSound',
          huaHuoCaiClip: 'laLian/strike',
        },
        children: [
          kit.group('Looks', [
            kit.image('gaiZi', 'laLian/cap'),
            kit.image('gun', 'laLian/match', [0, -140]),
            kit.image('shao', 'laLian/match-burning', [0, -140]) { children: [flicker('Flame', [0, 18], [90, 164])] },
            kit.image('hui', 'laLian/match-ash', [0, -140]),
          ]),
        ],
      },
    ]) { Canvas+: { space: 'Camera', camera: '/Camera' } },
  ],
}
