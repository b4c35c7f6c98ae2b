local palette = import 'palette.libsonnet';
local draw = import 'shell/screens/drawing.libsonnet';
local svg = import 'svg.libsonnet';

local white = palette.cream.light;
local pointing = 'M-48 20V-62a14 14 0 0 1 28 0V-16q14-10 24 2q16-8 25 5q22-4 23 16V40q0 36-34 40H-18q-18 0-30-22L-76 16q-4-22 16-14z';
// A honey disc with a star pressed in and a crack across it.
local star = 'M0-40L11-14L39-12L17 6L24 33L0 18L-24 33L-17 6L-39-12L-11-14z';

{
  warning: svg.picture(170, 16, [draw.gradient('fade', ['#ff7a3cc0', '#ff7a3c40', '#ff7a3c00'], 'x2="1" y2="0"'), '<rect width="170" height="16" fill="url(#fade)"/>'], 'data-atlas="no"'),
  crack: svg.centred(240, 240, [
    draw.at(3, 10, draw.circle(0, 0, 100, palette.ink, 'opacity=".3" filter="url(#soft)"')),
    draw.circle(0, 0, 104, palette.ink),
    draw.circle(0, 0, 92, 'url(#honey-ball)'),
    draw.shape(star, '#ffe3a0', 6),
    draw.stroke('M-70-60L-20-18L-34 10L14 30L8 62L60 84', 11, palette.ink),
    draw.stroke('M-70-60L-20-18L-34 10L14 30L8 62L60 84', 4, '#fff6d8'),
  ]),
  watch: svg.centred(92, 100, [
    svg.rect(-11, -46, 22, 16, 5, 'fill="%s"' % palette.ink),
    draw.circle(0, 4, 39, palette.ink),
    draw.circle(0, 4, 33, 'url(#honey)'),
    draw.circle(0, 4, 24, white),
    draw.stroke('M0-11V4l10 7', 6),
  ]),
  hand: svg.centred(200, 210, [
    draw.at(5, 10, draw.shape(pointing, palette.ink, 0, 'opacity=".3" filter="url(#soft)"')),
    '<path d="%s" fill="url(#cream)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % [pointing, palette.ink],
  ]),
  'ring-back': svg.centred(150, 150, [
    draw.circle(0, 0, 66, palette.ink, 'opacity=".45"'),
    draw.circle(0, 0, 46, 'none', 'stroke="%s" stroke-width="14" opacity=".5"' % white),
  ]),
  ring: svg.centred(150, 150, [
    draw.circle(0, 0, 52, 'none', 'stroke="%s" stroke-width="20"' % palette.ink),
    draw.circle(0, 0, 52, 'none', 'stroke="url(#coral)" stroke-width="12"'),
  ]),
}
