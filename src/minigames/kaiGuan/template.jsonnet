local kit = import 'kit.libsonnet';

// The switch sits on the wall beside the sofa, where the pictures of the room leave room for it.
local switchAt = [300, 20];

kit.game('ab2_', 'enterGame_kaiGuan') {
  enterGame_kaiGuanDeng: {
    switchAudioClip: 'kaiGuan/switch1',
    switchTakes: kit.numbered('kaiGuan/switch', 4),
    kaiDeng: 'GameCanvas/Room/KaiDeng',
    guanDeng: 'GameCanvas/Room/GuanDeng',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.group('Room', [
        kit.image('KaiDeng', 'kaiGuan/room-lit', size=[1080, 2400]),
        kit.image('GuanDeng', 'kaiGuan/room-dark', size=[1080, 2400]) { active: false },
      ]),
      {
        name: 'Switch',
        position: switchAt,
        size: [220, 330],
        Image: { color: kit.palette.clear, hittable: true },
        Button: { pressedScale: 0.95, clicked: [{ call: 'enterGame_kaiGuanDeng.Btn_SwtichDeng', with: '.' }] },
        children: [
          kit.image('on', 'kaiGuan/switch-on', [0, 0]),
          kit.image('off', 'kaiGuan/switch-off', [0, 0]) { active: false },
        ],
      },
      kit.hint('Hint', '轻按开关', 'Tap the switch', 520, [0, 210]) + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
