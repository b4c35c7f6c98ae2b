local palette = import 'palette.libsonnet';
local draw = import 'shell/screens/drawing.libsonnet';
local svg = import 'svg.libsonnet';

local banner(hue) = svg.centred(1040, 280, |||
  <path d="M-400-40Q0-110 400-40V110Q0 40-400 110z" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>
  <g id="tail"><path d="M-340-30L-505-14L-462 46L-492 118L-320 100z" fill="%(dark)s" stroke="%(dark)s" stroke-width="14" stroke-linejoin="round"/>
    <path d="M-404 76L-318 104V56z" fill="#3d3a50" opacity=".35"/></g>
  <use href="#tail" transform="scale(-1 1)"/>
  <path d="M-395-70Q0-140 395-70V80Q0 30-395 80z" fill="%(dark)s" stroke="%(dark)s" stroke-width="24" stroke-linejoin="round"/>
  <path d="M-395-82Q0-152 395-82V68Q0 30-395 68z" fill="%(mid)s" stroke="%(mid)s" stroke-width="24" stroke-linejoin="round"/>
  <path d="M-395-82Q0-152 395-82V-30Q0-90-395-30z" fill="%(light)s" opacity=".35"/>
  <path d="M-380-70Q0-136 380-70M-380 56Q0 22 380 56" fill="none" stroke="#fffaf0" stroke-width="4" stroke-dasharray="16 14" stroke-linecap="round" opacity=".7"/>
||| % palette[hue]);

local scallop(i, fill, more='') = '<path d="M%d-40h120V185a60 52 0 0 1-120 0z" fill="%s" %s/>' % [i * 120, fill, more];
local awning = svg.picture(1080, 290, [
  '<g transform="translate(0 16)" opacity=".25" filter="url(#soft)">' + std.join('', [scallop(i, palette.ink) for i in std.range(-1, 9)]) + '</g>',
  draw.gradient('fold', ['#3d3a5038', '#3d3a5000', '#ffffff30', '#3d3a5000', '#3d3a5020']),
] + [scallop(i, if i % 2 == 0 then palette.coral.mid else palette.cream.light) + scallop(i, 'url(#fold)') for i in std.range(0, 8)]);

{
  awning: awning,
  'banner-coral': banner('coral'),
  'banner-lilac': banner('lilac'),
  pipLost: svg.centred(72, 72, [draw.circle(0, 2, 31, palette.coral.dark), draw.circle(0, -1, 30, 'url(#coral)')]),
  up: svg.centred(64, 72, draw.shape('M0-26L22 2H9V26H-9V2H-22z', palette.mint.dark, 8)),
  cup: svg.centred(190, 200, [
    draw.ellipse(4, 80, 62, 14, 'url(#spot)'),
    draw.stroke('M-46-54h-24q-4 52 40 56M46-54h24q4 52-40 56', 13, palette.honey.dark),
    '<path d="M-10 16h20l6 42h-32z" fill="%s"/>' % palette.honey.dark,
    svg.rect(-42, 52, 84, 28, 10, 'fill="url(#wood)" stroke="#9c6638" stroke-width="3"'),
    '<path d="M-54-74H54C56-10 34 26 0 26S-56-10-54-74z" fill="url(#honey-ball)"/>',
    svg.rect(-60, -84, 120, 18, 9, 'fill="url(#honey)"'),
    draw.at(0, -26, draw.shape(draw.starPath(22, 11), palette.cream.light, 5)),
  ]),
  dial: svg.centred(500, 500, [
    draw.circle(0, 0, 188, 'none', 'stroke="%s" stroke-width="56"' % palette.cream.dark),
    draw.at(4, 16, draw.heart('#3d3a5030'), 8),
    draw.at(0, 14, draw.heart(palette.coral.dark), 8),
    '<path transform="translate(0 4) scale(8.6)" d="M0 16.5C-27-2-16-22 0-9.5C16-22 27-2 0 16.5z" fill="url(#coral-ball)"/>',
    draw.ellipse(-78, -66, 24, 12, '#fff', 'opacity=".6" transform="rotate(-38 -78 -66)"'),
  ]),
  ring: svg.centred(440, 440, [
    draw.circle(0, 0, 188, 'none', 'stroke="%s" stroke-width="42"' % palette.honey.dark),
    draw.circle(0, -2, 188, 'none', 'stroke="%s" stroke-width="35"' % palette.honey.mid),
    draw.circle(0, -3, 196, 'none', 'stroke="#fff" stroke-width="6" opacity=".5"'),
  ]),
  film: svg.centred(104, 84, [svg.rect(-48, -36, 96, 72, 18, 'fill="#3d3a50"'), draw.shape('M-10-15L16 0L-10 15z', palette.cream.light, 8)]),
  ribbon: svg.centred(70, 220, [
    draw.stroke('M0-95C50-60-45-45-4-5S-40 55 6 95', 20, '#d9d4e4'),
    draw.stroke('M-2-97C48-62-47-47-6-7S-42 53 4 93', 15, '#fff'),
  ]),
}
