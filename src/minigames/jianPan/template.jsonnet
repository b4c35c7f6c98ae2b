local layout = import 'keys.libsonnet';
local kit = import 'kit.libsonnet';
local buttons = import 'minigames/buttons/buttons.libsonnet';

local casePosition = [0, -60];
local lineWidth = layout.display.size[0] - 100;
local ink = kit.palette.ink;

local key(index, it) =
  local sprite(look) = 'jianPan/key-%s-%s%s' % [it.hue, look, if it.width > 200 then '-wide' else ''];
  local take = index % 4 + 1;
  // The signs are drawn smaller than the digits, so they get a larger size; the point sits low.
  local size = if it.text == '.' then 110 else if std.member('/*-+=', it.text) then 104 else 86;
  local colour = if it.hue == 'coral' then '#ffffff' else ink;
  local label(sunk) = kit.text('Label',
                               it.label,
                               size,
                               [0, layout.side / 2 - (if sunk then layout.travel else 0) + (if it.text == '.' then 22 else 4)],
                               colour) {
    // A power is written as a raised y after the x.
    children: if it.text == '^' then [kit.text('Exponent', 'y', 56, [30, 26], colour)] else [],
  };
  buttons.pressButton('btn_' + it.text,
                      it.position,
                      [it.width, layout.height],
                      kit.image('Down', sprite('down')) { children: [label(true)] },
                      kit.image('Up', sprite('up')) { children: [label(false)] },
                      'jianPan/' + (if it.text == '=' then 'equalsDown' else 'keyDown' + take),
                      'jianPan/' + (if it.text == '=' then 'equalsUp' else 'keyUp' + take));

local line(name, size, y, height, colour) = kit.text(name, '', size, [0, y], colour) {
  size: [lineWidth, height],
  Text+: { align: [1, 0.5], shrinkToFit: true },
};

kit.game('ab3_', 'enterGame_jianPan') {
  enterGame_jianPan: { jiSuanQi_txt_input: '#Input', jiSuanQi_txt_res: '#Result', placeholder: '#Zero' },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Paper', 'jianPan/paper', size=[1080, 2400]),
      kit.image('Pencil', 'jianPan/pencil', [60, -1090]) { rotation: 4 },
      kit.image('Case', 'jianPan/case', casePosition) {
        children: [
          kit.bilingual('Brand', '放空', 'calm', 40, [-298, 680], kit.palette.mint.dark),
          kit.group('Display', [
            line('Input', 58, 70, 80, '#3d3a50a0'),
            line('Result', 132, -36, 150, ink),
            line('Zero', 132, -36, 150, '#3d3a5038') { Text+: { text: '0' } },
          ], layout.display.position),
          kit.group('Keys', std.mapWithIndex(key, layout.keys)),
        ],
      },
    ]),
  ],
}
