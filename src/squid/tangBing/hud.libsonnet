local anim = import 'anim.libsonnet';
local kit = import 'kit.libsonnet';
local palette = import 'palette.libsonnet';

local outlined(name, text, size, position) = kit.text(name, text, size, position, palette.cream.light) {
  Text+: { outlineWidth: 7, outlineColor: palette.ink },
};
local looping(seconds, objects) = { clips: { loop: { length: seconds, loop: true, objects: objects } }, startState: 'loop' };

local glow(side) = kit.image('Glow', 'tangBing/warning', size=[170, 0]) { anchor: [side, 0, side, 1], pivot: [0, 0.5], scale: [1 - 2 * side, 1] };

kit.canvas('GameCanvas', [
  // Shown once a hold has lasted the warning time: let go, or the cake cracks.
  kit.group('Image', [glow(0), glow(1), kit.image('Sign', 'tangBing/crack', [0, -330]) { SpringIn: { from: 1.6, seconds: 0.25 } }]) + kit.fill,
  outlined('remaintime', '40:00', 72, [0, -262]) + kit.top { children: [kit.image('Icon', 'tangBing/watch', [-150, 4])] },
  kit.group('chosetext', [
    kit.hint('Hint', '点一块糖饼的盖子', 'Tap a cover to choose your cake', 860),
  ], [0, 300]) + kit.bottom { SpringIn: {} },
  kit.group('TipOperation', [
    kit.group('Gesture', [kit.image('Hand', 'tangBing/hand', [60, -40])], [0, 220]) {
      Animator: looping(1.4, { Hand: { scale: [[0, [1, 1, 1]], [0.2, [0.86, 0.86, 1], 'OutQuad'], [1.1, [0.86, 0.86, 1]], [1.3, [1, 1, 1], 'OutBack']] } }),
    },
    kit.hint('Hint', '按住刻画，别按太久', 'Hold to carve. Let go now and then!', 920),
  ], [0, 130]) + kit.bottom,
  // The hold bar, which follows the needle's tip.
  kit.group('daojishi', [
    kit.image('Back', 'tangBing/ring-back'),
    kit.image('proess', 'tangBing/ring') { Image+: { fill: 'Radial', fillAmount: 0 } },
  ]) { 'TQ::CountDownController': {} },
  kit.group('Bt_StartGame', [
    kit.button('Face', null, [520, 164], [kit.bilingual('Label', '开始', 'Start', 76, [0, 6])]) {
      Button:: null,
      Animator: looping(1.4, { '.': { scale: anim.wave(0.025, 1) } }),
    },
  ], [0, 230]) + kit.bottom { Button: {} },
])
