local kit = import 'kit.libsonnet';
local palette = import 'palette.libsonnet';

local outlined(name, text, size, position) = kit.text(name, text, size, position, palette.cream.light) {
  Text+: { outlineWidth: 7, outlineColor: palette.ink, align: [0, 0.5] },
  SpringIn: {},
};
local looping(seconds, objects) = { clips: { loop: { length: seconds, loop: true, objects: objects } }, startState: 'loop' };

kit.canvas('GameCanvas', [
  // Until the first touch: how to steer, over the runners at the start.
  kit.group('kuPao_startUI', [
    kit.group('Gesture', [
      kit.image('Fan', 'kuPao/fan', [0, 40]),
      kit.image('Hand', 'kuPao/hand', [30, -130]),
    ], [0, 330]) {
      Animator: looping(2.4, { Hand: {
        position: [[0, [30, -130, 0]], [0.7, [30, 60, 0], 'InOutQuad'], [1.2, [-90, 20, 0], 'InOutQuad'], [1.7, [150, 20, 0], 'InOutQuad'], [2.2, [30, -130, 0], 'InOutQuad']],
        alpha: [[0, 0], [0.15, 1], [2.1, 1], [2.4, 0]],
      } }),
    },
    kit.hint('Hint', '按住拖动，避开机关跑到终点', 'Touch and drag to run. Dodge to the finish!', 940),
  ], [0, 150]) + kit.bottom,
  kit.group('kuPao_gameUI', [
    outlined('remainText', '01:47', 68, [-380, -262]) + kit.top { children: [kit.image('Icon', 'kuPao/clock', [-62, 6])] },
    outlined('aliveText', '15', 68, [420, -262]) + kit.top { children: [kit.image('Icon', 'kuPao/runner', [-62, 4])] },
  ]) + kit.fill { active: false },
])
