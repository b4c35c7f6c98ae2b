local anim = import 'anim.libsonnet';
local kit = import 'kit.libsonnet';
local palette = import 'palette.libsonnet';

local looping(name, seconds, objects) = { clips: { [name]: { length: seconds, loop: true, objects: objects } }, startState: name };
local outlined(name, text, size, position, color=palette.cream.light) = kit.text(name, text, size, position, color) {
  Text+: { outlineWidth: 7, outlineColor: palette.ink },
};

// Before play: the touch-to-start line pulses below the rules.
local startPanel = kit.group('StartUI', [
  outlined('touchText', '点击屏幕开始', 72, [0, -300]) {
    SwitchCNENText: { cnStr: '点击屏幕开始', enStr: 'Tap to start' },
    Animator: looping('textAni', 1.2, { '.': { scale: anim.wave(0.06, 1) } }),
  },
]) + kit.fill {
  Image: { color: palette.clear },
  Button: {},
  Game05StartUI: { touchText: 'touchText' },
};

local rules = kit.panel('gameTip', [900, 560], [
  kit.bilingual('Title', '玻璃桥', 'Glass Bridge', 76, [0, 200]),
  kit.image('Panes', 'boLiQiao/panes', [0, 40]),
  kit.bilingual('Rules', '记住亮起的玻璃，\n只往结实的那块上跳！', 'Remember the panes that light up,\nand jump only onto those that hold!', 46, [0, -160]) {
    size: [820, 150],
    Text+: { shrinkToFit: true },
  },
]);

local tipPanel = kit.group('GameTip', [
  kit.group('tipBg', [rules], [0, 120]),
  kit.hint('rememberTip', '看好绿色的玻璃！', 'Watch the green panes!', 760, [0, 420]) { UiGroup: {} },
]) + kit.fill {
  Game05GameTip: { gameTip: 'tipBg/gameTip', rememberTip: 'rememberTip' },
};

local clock = {
  name: 'Time',
  position: [0, -310],
  size: [330, 120],
  TimeCount: {},
  children: [
    kit.panel('Plate', [330, 120], [kit.image('Icon', 'muTouRen/watch', [-112, 4])]),
    outlined('Digits', '30:00', 64, [36, 4]),
  ],
} + kit.top;

// At each pane that holds, a star bursts and a word of praise rises.
local praise = {
  name: 'finishAni',
  position: [0, 260],
  Animator: { clips: { burst: { length: 0.9, objects: {
    Star: { scale: [[0, [0.2, 0.2, 1]], [0.22, [1.15, 1.15, 1], 'OutBack'], [0.5, [1, 1, 1]]], alpha: [[0, 0], [0.1, 1], [0.7, 1], [0.9, 0]] },
    Word: { position: [[0, [0, -40, 0]], [0.5, [0, 70, 0], 'OutQuad']], alpha: [[0, 0], [0.15, 1], [0.75, 1], [0.9, 0]] },
  } } }, startState: 'burst' },
  children: [
    kit.image('Star', 'boLiQiao/star'),
    outlined('Word', '稳住！', 64, [0, 70], palette.honey.light) { SwitchCNENText: { cnStr: '稳住！', enStr: 'Safe!' } },
  ],
};

kit.canvas('GameCanvas', [
  kit.image('Danger', 'boLiQiao/danger') + kit.fill { active: false },
  {
    name: 'GameUI',
    Game05GameUI: { time: 'Time' },
    children: [
      clock,
      praise,
      // While the hint runs, and then until the first jump: what the screen waits for.
      kit.hint('watchTip', '记住亮起绿色的玻璃……', 'Remember the panes that light up green…', 820, [0, -460]) + kit.top { active: false },
      kit.hint('tapTip', '点击闪烁那一排的一块玻璃跳过去', 'Tap a pane of the glowing row to jump', 820, [0, -460]) + kit.top { active: false },
    ],
  } + kit.fill,
  tipPanel,
  startPanel,
]) { Game05UIManage: { StartUI: 'StartUI', GameUI: 'GameUI', GameTip: 'GameTip' } }
