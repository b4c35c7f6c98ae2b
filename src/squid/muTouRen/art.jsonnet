local palette = import 'palette.libsonnet';
local draw = import 'shell/screens/drawing.libsonnet';
local svg = import 'svg.libsonnet';

local white = palette.cream.light;
local lamp(light, mid, dark) = svg.centred(104, 104, [
  '<radialGradient id="glass" cx=".38" cy=".32" r=".75"><stop stop-color="%s"/><stop offset=".45" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>' % [light, mid, dark],
  draw.circle(0, 0, 49, palette.ink),
  draw.circle(0, 0, 42, 'url(#glass)'),
  draw.ellipse(-15, -22, 14, 7, '#fff', 'opacity=".7" transform="rotate(-32 -15 -22)"'),
]);
local octagon = 'M-34-82H34L82-34V34L34 82H-34L-82 34V-34z';
local palm = draw.stroke('M-24 8V-26M-8 0V-40M8 0V-42M24 8V-30M-22 26L-40 4', 13, white) + '<path d="M-30 0H30V18a29 29 0 0 1-58 6z" fill="%s"/>' % white;
local pointing = 'M-48 20V-62a14 14 0 0 1 28 0V-16q14-10 24 2q16-8 25 5q22-4 23 16V40q0 36-34 40H-18q-18 0-30-22L-76 16q-4-22 16-14z';

{
  'lamp-green': lamp('#c4ffd9', '#3fdc84', '#1f9e5c'),
  'lamp-red': lamp('#ffc2b8', '#ff4d42', '#c22a2a'),
  warning: svg.picture(170, 16, [draw.gradient('fade', ['#ff4d42c0', '#ff4d4240', '#ff4d4200'], 'x2="1" y2="0"'), '<rect width="170" height="16" fill="url(#fade)"/>'], 'data-atlas="no"'),
  stop: svg.centred(250, 250, [
    draw.at(3, 12, draw.shape(octagon, palette.ink, 24, 'opacity=".3" filter="url(#soft)"')),
    draw.shape(octagon, white, 28),
    draw.shape(octagon, '#ec4a40', 8),
    draw.at(4, 0, palm, 1.25),
  ]),
  watch: svg.centred(92, 100, [
    svg.rect(-11, -46, 22, 16, 5, 'fill="%s"' % palette.ink),
    draw.circle(0, 4, 39, palette.ink),
    draw.circle(0, 4, 33, 'url(#honey)'),
    draw.circle(0, 4, 24, white),
    draw.stroke('M0-11V4l10 7', 6),
  ]),
  runner: svg.centred(92, 100, [
    '<g stroke="%s" stroke-width="6"><path d="M-28 42a28 30 0 0 1 56 0z" fill="url(#coral)" stroke-linejoin="round"/><circle cy="-12" r="28" fill="url(#honey-ball)"/></g>' % palette.ink,
    draw.circle(-9, -15, 4, palette.ink),
    draw.circle(9, -15, 4, palette.ink),
    draw.stroke('M-8-4q8 8 16 0', 4),
  ]),
  tag: svg.centred(150, 116, [
    draw.at(0, 4, draw.shape('M-14 18L0 38L14 18z', palette.honey.dark, 8) + svg.rect(-58, -40, 116, 62, 31, 'fill="%s"' % palette.honey.dark)),
    draw.shape('M-14 16L0 36L14 16z', palette.honey.mid, 8),
    svg.rect(-58, -42, 116, 62, 31, 'fill="url(#honey)"'),
  ]),
  arrow: svg.centred(130, 280, draw.stroke('M0 120V-115M-42-70L0-118L42-70', 24, white, 'opacity=".8"')),
  hand: svg.centred(200, 210, [
    draw.at(5, 10, draw.shape(pointing, palette.ink, 0, 'opacity=".3" filter="url(#soft)"')),
    '<path d="%s" fill="url(#cream)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % [pointing, palette.ink],
  ]),
  note: svg.centred(110, 120, [draw.stroke('M-16 32V-36L36-48V20', 11, '#fff'), draw.stroke('M-16-28L36-40', 18, '#fff'), draw.ellipse(-30, 35, 19, 15, '#fff'), draw.ellipse(22, 23, 19, 15, '#fff')]),
}
