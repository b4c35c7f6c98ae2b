local anim = import 'anim.libsonnet';
local kit = import 'kit.libsonnet';
local palette = import 'palette.libsonnet';

local looping(seconds, objects) = { clips: { loop: { length: seconds, loop: true, objects: objects } }, startState: 'loop' };
local outlined(name, text, size, position, color=palette.cream.light) = kit.text(name, text, size, position, color) {
  Text+: { outlineWidth: 7, outlineColor: palette.ink },
};

// The power bar: its groove, the fill that the game tints and whose end is a knot, and the band to keep it in.
local bar = kit.group('UIProess', [
  kit.image('Groove', 'baHe/groove', size=[800, 80]),
  // Its origin is its right end, from which the knot is placed.
  kit.image('progressbar_1', 'baHe/fill', [380, 0], [760, 54]) {
    pivot: [1, 0.5],
    Image+: { fill: 'Horizontal', fillAmount: 0 },
    children: [kit.image('bar', 'baHe/knot', [-760, 0])],
  },
  kit.group('SafeArea', [kit.image('kuang', 'baHe/band', size=[380, 92]) { pivot: [0, 0.5] }]) { pivot: [0, 0.5] },
  kit.bilingual('Weak', '弱', 'weak', 36, [-330, 66], palette.cream.light) { Text+: { outlineWidth: 5, outlineColor: palette.ink } },
  kit.bilingual('Strong', '强', 'strong', 36, [330, 66], palette.cream.light) { Text+: { outlineWidth: 5, outlineColor: palette.ink } },
], [0, 470]) + kit.bottom;

local tip(name, chinese, english) = kit.bilingual(name, chinese, english, 84, [0, 0], palette.leaf.mid) {
  active: false,
  Text+: { outlineWidth: 6, outlineColor: palette.ink },
};

local warning = kit.group('WarningUI', [
  kit.image('Glow', 'muTouRen/warning', size=[170, 0]) { anchor: [0, 0, 0, 1], pivot: [0, 0.5] },
  kit.image('GlowRight', 'muTouRen/warning', size=[170, 0]) { anchor: [1, 0, 1, 1], pivot: [0, 0.5], scale: [-1, 1] },
  kit.hint('Say', '力量不在绿框里，绳子在后退！', 'Out of the band: the rope slips away!', 900, [0, 560]) {
    Image+: { color: '#ff6b5ee0' },
    SpringIn: { from: 1.2, seconds: 0.2 },
  },
]) + kit.fill;

kit.canvas('GameCanvas', [
  kit.group('UI', [
    warning,
    kit.group('time', [
      kit.panel('Plate', [330, 120], [kit.image('Icon', 'muTouRen/watch', [-112, 4])]),
      outlined('remaintime', '40:00', 64, [36, 4]),
    ], [0, -300]) + kit.top,
    bar,
    kit.group('Tips',
              [kit.group('pointLine', [], [0, 0])]
              + [tip('Good' + i, ['漂亮！', '就是这样！', '稳住！'][i - 1], ['Nice!', 'Just right!', 'Steady!'][i - 1]) for i in [1, 2, 3]]
              + [tip('Bad' + i, ['偏了！', '看准绿框！', '不对！'][i - 1], ['Off!', 'Mind the band!', 'Not there!'][i - 1]) for i in [1, 2, 3]],
              [0, 640]) + kit.bottom,
    kit.image('clickprefab', 'baHe/ring', size=[160, 160]) { active: false },
    kit.group('TipStart', [
      kit.group('Gesture', [kit.image('Hand', 'muTouRen/hand', [30, -40])], [0, -40]) {
        Animator: looping(0.7, { Hand: { scale: [[0, [1, 1, 1]], [0.15, [0.86, 0.86, 1]], [0.35, [1, 1, 1]]] } }),
      },
      kit.hint('Hint', '点击屏幕，让力量停在绿框里', 'Tap to keep the power inside the green band', 960, [0, -230]),
    ], [0, 300]),
  ]) + kit.fill,
  kit.group('BtnAddPower', [kit.image('Cover', 'kit/pill') { Image+: { color: '#ffffff00' } }]) + kit.fill {
    Image: { color: palette.clear, hittable: true },
    Button: {},
  },
  kit.group('Bt_StartGame', [
    kit.button('Face', null, [520, 164], [kit.bilingual('Label', '开始', 'Start', 76, [0, 6])]) {
      Button:: null,
      Animator: looping(1.4, { '.': { scale: anim.wave(0.025, 1) } }),
    },
  ], [0, 230]) + kit.bottom { Button: {} },
])
