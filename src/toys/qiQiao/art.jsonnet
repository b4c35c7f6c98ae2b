local figures = import 'figures.libsonnet';
local svg = import 'svg.libsonnet';

local points(outline) = std.join(' ', ['%.3f,%.3f' % [point[0], -point[1]] for point in outline]);
local polygons(figure, attributes) = std.join('', [
  '<polygon points="%s" stroke-linejoin="round" %s/>' % [points(figure[i]), attributes(figures.pieces[i].color)]
  for i in std.range(0, 6)
]);

// Fits a figure into a square around (0, 0).
local fitted(figure, side, body) =
  local span(axis) = local all = std.sort([point[axis] for point in std.flattenArrays(figure)]); [all[0], all[std.length(all) - 1]];
  local x = span(0), y = span(1);
  '<g transform="scale(%s) translate(%s %s)">%s</g>'
  % [side / std.max(x[1] - x[0], y[1] - y[0]), -(x[0] + x[1]) / 2, (y[0] + y[1]) / 2, body];

local card(figure) = svg.centred(380, 340, [
  svg.slab(-140, -122, 280, 250, 26, 'cream', 7),
  fitted(figure, 200, polygons(figure, function(color) 'fill="%s" stroke="#fffaf0" stroke-width=".06"' % color)),
]);

local loosened = [
  local shift = [[0, 0.16], [-0.16, 0], [0.34, -0.3], [0.2, 0.1], [-0.03, -0.1], [0.11, -0.03], [-0.06, -0.2]][i];
  [[point[0] + shift[0], point[1] + shift[1]] for point in figures.square[i]]
  for i in std.range(0, 6)
];

{
  house: card(figures.house),
  boat: card(figures.boat),
  cat: card(figures.cat),

  gingham: svg.picture(128, 128, |||
    <rect width="128" height="128" fill="#d8f3e6"/><g fill="#5cc7a0" fill-opacity=".33"><rect x="32" width="64" height="128"/><rect y="32" width="128" height="64"/></g>
    <pattern id="threads" width="8" height="8" patternUnits="userSpaceOnUse"><path d="M-1 9L9-1" stroke="#fff" stroke-width="2" opacity=".25"/></pattern><rect width="128" height="128" fill="url(#threads)"/>
  |||, 'data-atlas="no"'),

  // The tray's floor: pale ply with a grid of dots to lay figures by.
  floor: svg.picture(1000, 1220, |||
    <linearGradient id="ply" x2=".3" y2="1"><stop stop-color="#fbf1dc"/><stop offset="1" stop-color="#f3dfb8"/></linearGradient>
    <pattern id="dots" x="0" y="10" width="100" height="100" patternUnits="userSpaceOnUse"><circle cx="50" cy="50" r="4.500" fill="#c79a62" opacity=".5"/></pattern>
    <rect width="1000" height="1220" fill="url(#ply)"/><rect width="1000" height="1220" filter="url(#grain)" opacity=".25"/><rect width="1000" height="1220" fill="url(#dots)"/>
    <rect x="10" y="18" width="1010" height="1220" rx="50" fill="none" stroke="#7a5030" stroke-width="70" opacity=".38" filter="url(#soft)"/>
  |||, 'data-scale="0.7" data-atlas="no"'),

  '/icons/qiQiao': svg.centred(400, 320, [
    '<g transform="rotate(-6)">',
    svg.rect(-116, -100, 240, 236, 30, 'fill="#3d3a50" opacity=".25" filter="url(#soft)"'),
    fitted(loosened, 262, std.join('', [
      '<g transform="translate(0 .130)">%s</g>' % polygons(loosened, function(color) 'fill="#b07a45" stroke="#b07a45" stroke-width=".04"'),
      polygons(loosened, function(color) 'fill="%s" stroke="%s" stroke-width=".04"' % [color, color]),
      polygons(loosened, function(color) 'fill="url(#rim)" fill-opacity=".4" stroke="url(#rim)" stroke-width=".04"'),
    ])),
    '</g>',
  ], 'data-atlas="no"'),
}
