local kit = import 'kit.libsonnet';
local parts = import 'shell/screens/parts.libsonnet';

local digit(n) = kit.text(std.toString(n), std.toString(n), 170, [0, 12], kit.palette.cream.light) {
  Text+: { shadowOffset: [0, -6] },
  SpringIn: { from: 1.5, seconds: 0.3 },
};

kit.fill + parts.hidden {
  name: 'ReviveUI',
  squicGame_fuHuoUI: { cnObjs: ['#Title_cn'], enObjs: ['#Title_en'], jinDuQuanImg: '#Ring', nums: '#nums' },
  children: [
    parts.veil,
    kit.panel('Card', [800, 1020], [
      kit.text('Title_cn', '要复活吗？', 80, [16, 390]),
      kit.text('Title_en', 'Keep going?', 80, [0, 390]),
      kit.group('Clock', [
        kit.image('Dial', 'panels/dial'),
        kit.image('Ring', 'panels/ring') { Image+: { fill: 'Radial' } },
        kit.group('nums', [digit(n) for n in std.range(1, 5)]),
      ], [0, 80]),
      kit.button('Btn_Video', 'squicGame_fuHuoUI.Btn_VedioFuHuo', [560, 150], [
        kit.image('Film', 'panels/film', [-140, 6]),
        kit.bilingual('Label', '复活', 'Revive', 64, [55, 6]),
      ], 'mint', [0, -255]),
      kit.touchArea('Btn_no', [420, 110]) {
        position: [0, -408],
        Button: { clicked: [{ call: 'squicGame_fuHuoUI.Btn_no' }] },
        children: [kit.bilingual('Label', '不了，谢谢', 'No, thanks', 46, color='#3d3a50b0')],
      },
    ]) { SpringIn: {} },
  ],
}
