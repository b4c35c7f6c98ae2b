local anim = import 'anim.libsonnet';
local kit = import 'kit.libsonnet';
local palette = import 'palette.libsonnet';

local outlined(name, text, size, position) = kit.text(name, text, size, position, palette.cream.light) {
  Text+: { outlineWidth: 7, outlineColor: palette.ink, align: [0, 0.5] },
  SpringIn: {},
};

local looping(seconds, objects) = { clips: { loop: { length: seconds, loop: true, objects: objects } }, startState: 'loop' };

// The red lamp sweeps over the green one as the green time runs out.
local tip = kit.group('tip', [
  kit.panel('Signal', [520, 132], [
    kit.image('Green', 'muTouRen/lamp-green', [-190, 6]),
    kit.image('redLightImg', 'muTouRen/lamp-red', [-190, 6]) { Image+: { fill: 'Radial', fillAmount: 0 } },
    kit.text('tipText', '', 56, [52, 7]),
  ], position=[-10, -116]) { SpringIn: {} },
  outlined('remaintime', '44:00', 64, [-394, -262]) { children: [kit.image('Icon', 'muTouRen/watch', [-56, 4])] },
]) + kit.top { active: false };

local glow(side) = kit.image('Glow', 'muTouRen/warning', size=[170, 0]) { anchor: [side, 0, side, 1], pivot: [0, 0.5], scale: [1 - 2 * side, 1] };
local warning = kit.group('warnImg', [glow(0), glow(1), kit.image('Sign', 'muTouRen/stop', [350, -130]) { SpringIn: { from: 1.6, seconds: 0.25 } }]) + kit.fill;

local howToPlay = kit.group('TipOperation', [
  kit.group('Gesture', [kit.image('Arrow', 'muTouRen/arrow', [0, 40]), kit.image('Hand', 'muTouRen/hand', [34, -110])], [300, 260]) {
    Animator: looping(1.3, { Hand: { position: [[0.15, [0, 0, 0]], [0.8, [0, 150, 0]]], alpha: [[0, 0], [0.15, 1], [1.1, 1], [1.3, 0]] } }),
  },
  kit.hint('Hint', '按住上滑前进，红灯时松手', 'Slide up and hold to run. Let go on red!', 920),
], [0, 130]) + kit.bottom;

kit.canvas('GameCanvas', [
  warning,
  tip,
  kit.group('tipparent', [
    kit.image('stop', 'muTouRen/stop'),
    kit.group('daojishi', [kit.image('proess', 'muTouRen/lamp-red') { Image+: { fill: 'Radial' } }]),
  ]),
  outlined('remainperson', '40', 64, [410, -262]) + kit.top { children: [kit.image('Icon', 'muTouRen/runner', [-54, 4])] },
  // Where the camera holds the player's head.
  kit.group('player', [
    kit.image('Tag', 'muTouRen/tag') { Hover: { height: 5, degrees: 0, period: 1.2 }, children: [kit.bilingual('Name', '我', 'You', 40, [0, 11])] },
  ], [0, 5]),
  howToPlay,
  kit.group('Bt_StartGame', [
    kit.button('Face', null, [520, 164], [kit.bilingual('Label', '开始', 'Start', 76, [0, 6])]) {
      Button:: null,
      Animator: looping(1.4, { '.': { scale: anim.wave(0.025, 1) } }),
    },
  ], [0, 230]) + kit.bottom { Button: {} },
])
