local palette = import 'palette.libsonnet';
local draw = import 'shell/screens/drawing.libsonnet';
local svg = import 'svg.libsonnet';

{
  // The danger that rims the screen in the last seconds and during a fall.
  danger: svg.picture(540, 960, [
    '<defs><radialGradient id="edge" cx=".5" cy=".5" r=".75"><stop offset=".55" stop-color="#ff5a4a" stop-opacity="0"/>'
    + '<stop offset="1" stop-color="#ff3b30" stop-opacity=".75"/></radialGradient></defs>',
    svg.rect(0, 0, 540, 960, 0, 'fill="url(#edge)"'),
  ]),
  // A star that bursts over each pane that holds.
  star: svg.centred(220, 220, [
    draw.circle(0, 0, 96, palette.honey.light, 'opacity=".45"'),
    '<path d="M0-86L22-28L84-26L34 12L52 72L0 38L-52 72L-34 12L-84-26L-22-28Z" fill="%s" stroke="%s" stroke-width="8" stroke-linejoin="round"/>' % [palette.honey.mid, palette.ink],
    '<path d="M-10-46L0-70L8-46Z" fill="#fff" opacity=".7"/>',
  ]),
  // The rules' picture: two panes of a row, one lit.
  panes: svg.picture(420, 180, [
    svg.rect(10, 30, 180, 130, 24, 'fill="%s" stroke="%s" stroke-width="8"' % ['#bff5c9', palette.ink]),
    svg.rect(230, 30, 180, 130, 24, 'fill="%s" stroke="%s" stroke-width="8"' % ['#ffd0cc', palette.ink]),
    draw.stroke('M40 60l40-10M40 80l20-5', 7, '#ffffff'),
    draw.stroke('M260 60l40-10M260 80l20-5', 7, '#ffffff'),
    draw.stroke('M320 60l-20 40l30 10l-25 40', 6, palette.coral.dark),
  ]),
}
