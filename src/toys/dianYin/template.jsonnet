local kit = import 'kit.libsonnet';
local tones = import 'tones.libsonnet';

// Eight columns across the screen, each 135 wide, standing on its key at the bottom. A column's blocks climb from
// just above the key to 58 % of the screen's height, where a finger raises all of them, whatever the screen's height.
local pitch = 135, floor = 160, blocks = 23, fullStack = 0.58;
local blockAt(k) = local t = (k - 0.5) / blocks; { anchor: [0.5, fullStack * t], position: [0, floor * (1 - t)] };
local columnX(c) = (c - 4.5) * pitch;
local board = 'GameCanvas/Board/';

local label(c) =
  local tone = tones.colours[c - 1];
  kit.bilingual('Label', tone.chinese, tone.english, 52, [0, 2], tone.dark) {
    children: if tone.dot != 0 then [kit.text('Dot', '•', 30, [0, 36 * tone.dot], tone.dark) { SwitchCNENText: { cnStr: '•', enStr: '' } }] else [],
  };

local column(c) = kit.group('Column' + c, [
  kit.image('Lane', 'dianYin/lane') { anchor: [0.5, 0, 0.5, 1], size: [120, -(floor - 40 + kit.overlayHeight + 30)], position: [0, (floor - 40 - kit.overlayHeight - 30) / 2] },
  kit.image('Bar', 'dianYin/bar' + c, [0, floor - 40], [120, 0]) { anchor: [0.5, 0], pivot: [0.5, 0] },
  kit.group('Blocks', [
    kit.image('Block' + k, 'dianYin/block' + c) + blockAt(k) { active: false }
    for k in std.range(1, blocks)
  ]) + kit.fill,
  kit.image('Key', 'dianYin/key' + c, [0, 90]) { anchor: [0.5, 0], children: [label(c)] },
], [columnX(c), 0]) { anchor: [0.5, 0, 0.5, 1], size: [pitch, 0] };

kit.game('ab2_', 'enterGame_dianYin') {
  Synth: {
    velocitaFadeOut: 1.6,
    velocitaFadeIn: 0.18,
    velocitaFadeOutRettangoli: 700,
    velocitaFadeInRettangoli: 0.3,
    speaker: ['Voices/Voice' + i for i in std.range(1, 8)],
    suoni: kit.numbered('dianYin/voice', 8),
    rettangoli: [board + 'Column%d/Bar' % c for c in std.range(1, 8)],
    luci: ['GameCanvas/Lights/Light%d' % i for i in std.range(1, 8)],
    colori: [tone.mid for tone in tones.colours],
  } + {
    ['kuais_' + c]: [board + 'Column%d/Blocks/Block%d' % [c, k] for k in std.range(1, blocks)]
    for c in std.range(1, 8)
  },
  children: [
    kit.group('Voices', [{ name: 'Voice' + i, AudioPlayer: { loop: true, volume: 0 } } for i in std.range(1, 8)]),
    kit.canvas('GameCanvas', [
      kit.image('Sky', 'dianYin/sky') + kit.fill,
      kit.touchArea('Pad') + kit.fill { dianYin_IPoint: { tip: '#Hint' } },
      kit.group('Board', [column(c) for c in std.range(1, 8)]) + kit.fill,
      kit.group('Lights', [kit.image('Light%d' % i, 'dianYin/light') { active: false, Image+: { color: '#ffffff00' } } for i in std.range(1, 8)]),
      kit.hint('Hint', '手指按住彩色的列：越高越响，几根手指一起弹', 'Hold fingers on the columns: higher is louder, and several play together', 940, [0, -420]) + kit.top,
    ]),
  ],
}
