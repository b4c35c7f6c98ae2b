// The older run's pictures: marbles for the throw's counter, the runner's health and fight bars, and the run's
// progress icons and purse.
local palette = import 'palette.libsonnet';
local draw = import 'shell/screens/drawing.libsonnet';
local svg = import 'svg.libsonnet';

local ink = palette.ink, white = palette.cream.light;
local marble(fill, swirl, opacity=1) = svg.centred(120, 120, [
  '<g opacity="%s">' % opacity,
  draw.circle(0, 0, 50, fill, 'stroke="%s" stroke-width="7"' % ink),
  draw.stroke('M-30 10q20-34 44-8t26 10', 12, swirl),
  draw.ellipse(-18, -22, 14, 9, white, 'opacity=".8"'),
  '</g>',
]);
local slot(fill, body) = svg.centred(112, 112, [draw.circle(0, 0, 46, fill, 'stroke="%s" stroke-width="7"' % ink)] + body);

{
  // The marble counter: one still to throw, and one in hand or thrown.
  marbleNew: marble('#bfe6ff', palette.sky.dark),
  marbleUsed: marble('#d9d4e8', '#9c97b3', 0.55),
  // A finger that flicks upwards.
  flick: svg.centred(220, 380, [
    draw.stroke('M0 150V-140M-40-96L0-146L40-96', 22, white, 'opacity=".9"'),
  ]),
  // The runner's health: a heart at the start of a bar, and the mark of the health wanted at the end.
  heart: svg.centred(110, 100, ['<g transform="scale(2.2)">', draw.heart(palette.coral.mid), '</g>', draw.stroke('M-26-14q6-10 16-8', 5, white)]),
  mark: svg.picture(24, 120, [svg.rect(2, 2, 20, 116, 8, 'fill="%s" stroke="%s" stroke-width="4"' % [palette.honey.mid, ink])]),
  bar: svg.picture(64, 64, [svg.rect(0, 0, 64, 64, 22, 'fill="#ffffff"')], 'data-border="26 26 26 26"'),
  // The fight: a glove for each side.
  glove: svg.centred(120, 120, [
    '<path d="M-34 30V-14q0-34 34-36q36 0 36 30V18q0 14-14 16H-22q-12 0-12-4z" fill="%s" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % [palette.coral.mid, ink],
    '<path d="M-34 30h70v18h-70z" fill="%s" stroke="%s" stroke-width="7" stroke-linejoin="round"/>' % [white, ink],
    draw.stroke('M-16-6q14-8 30 0', 6, palette.coral.dark),
  ]),
  // The run's progress: the game being played, one finished, the finish and one still ahead.
  slotNow: slot(palette.honey.mid, [draw.at(0, 0, draw.shape(draw.starPath(30, 13), white, 3))]),
  slotDone: slot(palette.mint.mid, [draw.stroke('M-20 2l13 14l27-30', 10, white)]),
  slotLast: slot(palette.coral.mid, [
    '<path d="M-22-24h44v14q0 24-22 26q-22-2-22-26z" fill="%s" stroke="%s" stroke-width="5"/>' % [palette.honey.light, ink],
    svg.rect(-6, 14, 12, 10, 2, 'fill="%s"' % palette.honey.light),
    svg.rect(-16, 22, 32, 8, 3, 'fill="%s" stroke="%s" stroke-width="4"' % [palette.honey.light, ink]),
  ]),
  slotAhead: slot('#d9d4e8', [draw.circle(0, 0, 10, white)]),
  coin: svg.centred(100, 100, [
    draw.circle(0, 0, 42, palette.honey.mid, 'stroke="%s" stroke-width="7"' % ink),
    draw.circle(0, 0, 28, 'none', 'stroke="%s" stroke-width="5"' % palette.honey.dark),
    draw.stroke('M-8-14q-4 14 8 28', 6, white, 'opacity=".8"'),
  ]),
}
