local palette = import 'palette.libsonnet';
local draw = import 'shell/screens/drawing.libsonnet';
local svg = import 'svg.libsonnet';

local white = palette.cream.light;
local pointing = 'M-48 20V-62a14 14 0 0 1 28 0V-16q14-10 24 2q16-8 25 5q22-4 23 16V40q0 36-34 40H-18q-18 0-30-22L-76 16q-4-22 16-14z';

{
  // A stopwatch with a crown and a red sweep.
  clock: svg.centred(100, 110, [
    svg.rect(-10, -52, 20, 14, 5, 'fill="%s"' % palette.ink),
    draw.circle(-30, -34, 8, palette.ink),
    draw.circle(0, 6, 42, palette.ink),
    draw.circle(0, 6, 35, 'url(#sky)'),
    draw.circle(0, 6, 26, white),
    '<path d="M0 6V-20A26 26 0 0 1 24 -4z" fill="%s" opacity=".85"/>' % palette.coral.mid,
    draw.stroke('M0-14V6l11 7', 6),
  ]),
  // A runner's head, for the count of those still running.
  runner: svg.centred(100, 100, [
    '<g stroke="%s" stroke-width="6"><path d="M-30 44a30 30 0 0 1 60 0z" fill="url(#mint)" stroke-linejoin="round"/><circle cy="-10" r="28" fill="url(#honey-ball)"/></g>' % palette.ink,
    draw.circle(-9, -13, 4, palette.ink),
    draw.circle(9, -13, 4, palette.ink),
    draw.stroke('M-8-1q8 7 16 0', 4),
  ]),
  hand: svg.centred(200, 210, [
    draw.at(5, 10, draw.shape(pointing, palette.ink, 0, 'opacity=".3" filter="url(#soft)"')),
    '<path d="%s" fill="url(#cream)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % [pointing, palette.ink],
  ]),
  // The way a drag steers: up the screen and to either side.
  fan: svg.centred(360, 300, [
    draw.stroke('M0 130V-100M-34-62L0-104L34-62', 22, white, 'opacity=".85"'),
    draw.stroke('M-40 110Q-120 40-140-40M-168-20L-142-46L-118-14', 16, white, 'opacity=".6"'),
    draw.stroke('M40 110Q120 40 140-40M168-20L142-46L118-14', 16, white, 'opacity=".6"'),
  ]),
}
