// Shapes that several of the shell's pictures are made of.
local palette = import 'palette.libsonnet';

{
  flat(nested):: if std.isArray(nested) then std.flatMap($.flat, nested) else [nested],

  stroke(path, width, color=palette.ink, more='')::
    '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" %s/>' % [path, color, width, more],
  // A filled shape whose corners are rounded by `round`.
  shape(path, fill, round=0, more='')::
    '<path d="%s" fill="%s" stroke="%s" stroke-width="%s" stroke-linejoin="round" %s/>' % [path, fill, fill, round, more],
  circle(x, y, radius, fill, more=''):: '<circle cx="%s" cy="%s" r="%s" fill="%s" %s/>' % [x, y, radius, fill, more],
  ellipse(x, y, rx, ry, fill, more=''):: '<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="%s" %s/>' % [x, y, rx, ry, fill, more],
  at(x, y, body, scale=1, degrees=0)::
    '<g transform="translate(%s %s) rotate(%s) scale(%s)">%s</g>' % [x, y, degrees, scale, std.join('', $.flat(body))],
  text(words, x, y, size, more, anchor='middle')::
    '<text x="%s" y="%s" font-size="%s" text-anchor="%s" font-family="Quicksand, Noto Sans CJK SC" font-weight="700" %s>%s</text>'
    % [x, y, size, anchor, more, words],
  gradient(id, colors, direction='x2="0" y2="1"')::
    '<linearGradient id="%s" %s>%s</linearGradient>' % [id, direction, std.join('', [
      '<stop offset="%s" stop-color="%s"/>' % [i / (std.length(colors) - 1), colors[i]]
      for i in std.range(0, std.length(colors) - 1)
    ])],

  starPath(outer, inner)::
    'M' + std.join('L', [
      local radius = if i % 2 == 0 then outer else inner, angle = i * 3.14159265 / 5;
      '%.1f %.1f' % [radius * std.sin(angle), -radius * std.cos(angle)]
      for i in std.range(0, 9)
    ]) + 'z',
  sparkle(fill):: $.shape('M0-20Q3-3 20 0Q3 3 0 20Q-3 3-20 0Q-3-3 0-20z', fill, 3),
  heart(fill):: $.shape('M0 16C-26-2-16-22 0-9C16-22 26-2 0 16z', fill, 3),
  cloud(fill):: '<path d="M-120 70a56 56 0 0 1-6-111a74 74 0 0 1 132-22a58 58 0 0 1 98 28a53 53 0 0 1 16 105z" fill="%s"/>' % fill,

  // The mascot, 50 in radius, from frazzled (1) to blissful (8).
  cheeks: $.ellipse(-32, 12, 9, 6, palette.coral.mid, 'opacity=".75"') + $.ellipse(32, 12, 9, 6, palette.coral.mid, 'opacity=".75"'),
  local eye(x, y) = $.ellipse(x, y, 5.5, 7, palette.ink) + $.circle(x - 1.6, y - 2.6, 2, '#fff'),
  local eyes = eye(-18, -4) + eye(18, -4),
  local laugh = $.shape('M-16 11H16A16 18 0 0 1-16 11z', palette.ink, 3) + $.ellipse(0, 24, 9, 5.5, palette.coral.mid),
  local smilingEyes = $.stroke('M-28-4q9-13 18 0M10-4q9-13 18 0', 5.5),
  features: [
    $.stroke('M-28-13l15 8-15 8M28-13l-15 8 15 8M-17 22q4.25-7 8.5 0t8.5 0 8.5 0 8.5 0', 5),
    eyes + $.stroke('M-29-21l17 6M29-21l-17 6M-12 24q12-12 24 0', 5),
    eyes + $.stroke('M-28-15l14-6M28-15l-14-6M-10 23q10-6 20-1', 4.5),
    eyes + $.stroke('M-10 19h20', 5),
    eyes + $.cheeks + $.stroke('M-11 15q11 11 22 0', 5),
    smilingEyes + $.cheeks + $.stroke('M-14 14q14 15 28 0', 5.5),
    smilingEyes + $.cheeks + laugh,
    $.at(-19, -7, $.heart(palette.coral.dark), 0.8, -8) + $.at(19, -7, $.heart(palette.coral.dark), 0.8, 8) + $.cheeks + laugh,
  ],
  asleep: $.stroke('M-28-3q9 10 18 0M10-3q9 10 18 0M-7 18q7 7 14 0', 5) + $.cheeks,
  head(features, hue='honey', flush=0)::
    $.circle(0, 0, 50, 'url(#%s-ball)' % hue)
    + $.circle(0, 0, 50, 'url(#coral-ball)', 'opacity="%s"' % flush)
    + $.ellipse(-19, -33, 13, 6.5, '#fff', 'opacity=".6" transform="rotate(-28 -19 -33)"')
    + features,
}
