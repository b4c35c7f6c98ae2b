local p = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local shade(id, color, from, to) =
  '<linearGradient id="%s" x2="0" y2="1"><stop stop-color="%s" stop-opacity="%s"/><stop offset="1" stop-color="%s" stop-opacity="%s"/></linearGradient>'
  % [id, color, from, color, to];

local bracket(x) = '<g transform="translate(%d 60)"><path d="M-19 0H19V34Q19 68 0 72Q-19 68-19 34z" fill="%s"/><path d="M-19 0H9V34Q9 62-2 66Q-19 60-19 34z" fill="%s"/><circle cy="34" r="6" fill="%s"/></g>'
                   % [x, '#b57d48', p.wood.mid, p.honey.light];

{
  // Striped paper behind the shelves.
  wallpaper: svg.picture(1080, 1920, [
    svg.rect(0, 0, 1080, 1920, 0, 'fill="%s"' % p.cream.mid),
  ] + [svg.rect(30 + 120 * i, 0, 60, 1920, 0, 'fill="%s" opacity=".42"' % p.mint.light) for i in std.range(0, 8)], 'data-scale="0.25" data-atlas="no"'),

  plank: svg.picture(1060, 150, [
    shade('under', p.wood.dark, 0.3, 0),
    svg.rect(22, 56, 1016, 70, 20, 'fill="url(#under)"'),
    bracket(190),
    bracket(870),
    svg.rect(8, 16, 1044, 54, 22, 'fill="#b57d48"'),
    svg.rect(8, 4, 1044, 56, 22, 'fill="url(#wood)"'),
    svg.rect(8, 4, 1044, 56, 22, 'filter="url(#grain)"'),
    svg.rect(12, 8, 1036, 48, 18, 'fill="none" stroke="url(#rim)" stroke-width="4"'),
  ]),
}
