local palette = import 'palette.libsonnet';
local draw = import 'shell/screens/drawing.libsonnet';
local svg = import 'svg.libsonnet';

local white = palette.cream.light;

{
  // The power bar's groove and the fill that runs along it, which the game tints.
  groove: svg.picture(780, 76, [
    svg.rect(0, 6, 780, 70, 35, 'fill="%s" opacity=".35"' % palette.ink),
    svg.rect(0, 0, 780, 70, 35, 'fill="%s"' % palette.ink),
    svg.rect(8, 8, 764, 54, 27, 'fill="#6e6a8c"'),
  ]),
  fill: svg.picture(760, 54, [
    draw.gradient('shine', ['#ffffff', '#e9e9e9', '#cfcfcf'], 'x2="0" y2="1"'),
    svg.rect(0, 0, 760, 54, 27, 'fill="url(#shine)"'),
    svg.rect(18, 8, 724, 12, 6, 'fill="#fff" opacity=".55"'),
  ]),
  // The moving band: a bright frame with a soft glow inside.
  band: svg.picture(380, 92, [
    svg.rect(3, 3, 374, 86, 22, 'fill="%s" opacity=".55"' % palette.leaf.mid),
    svg.rect(3, 3, 374, 86, 22, 'fill="none" stroke="%s" stroke-width="6"' % white),
  ], 'data-border="26"'),
  // The end of the fill: a knot of rope.
  knot: svg.centred(60, 84, [
    draw.ellipse(2, 6, 24, 34, palette.ink, 'opacity=".3"'),
    draw.ellipse(0, 0, 24, 34, palette.ink),
    draw.ellipse(0, 0, 18, 28, 'url(#honey)'),
    draw.stroke('M-12-14q12 8 24 0M-14 0q14 8 28 0M-12 14q12 8 24 0', 4, palette.honey.dark),
  ]),
  ring: svg.centred(160, 160, [draw.circle(0, 0, 66, 'none', 'stroke="%s" stroke-width="14"' % white)]),
  rope: svg.centred(120, 60, [
    draw.stroke('M-52 0H52', 20, palette.ink),
    draw.stroke('M-52 0H52', 12, palette.honey.mid),
    draw.stroke('M-40-5l10 10M-20-5l10 10M0-5l10 10M20-5l10 10', 3, palette.honey.dark),
  ]),
}
