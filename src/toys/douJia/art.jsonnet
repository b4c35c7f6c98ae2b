local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local pea(radius, light, mid, dark) = svg.centred(2 * radius + 24, 2 * radius + 24, |||
  <radialGradient id="pea" cx=".38" cy=".34" r=".7"><stop stop-color="%(light)s"/><stop offset=".55" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></radialGradient>
  <circle cx="3" cy="6" r="%(r)s" fill="#2d4a20" opacity=".3" filter="url(#soft)"/>
  <circle r="%(r)s" fill="url(#pea)"/>
  <ellipse cx="-%(g)s" cy="-%(g)s" rx="%(gx)s" ry="%(gy)s" transform="rotate(-40 -%(g)s -%(g)s)" fill="#fff" opacity=".75"/>
||| % { r: radius, light: light, mid: mid, dark: dark, g: radius * 0.4, gx: radius * 0.3, gy: radius * 0.17 });

{
  pea: pea(44, '#e4f7b0', palette.leaf.mid, palette.leaf.dark),
  flying: pea(40, '#eefac4', '#9ed664', '#5a9c3c'),
  // The skin left in the pod: a pale, flattened cup.
  squeezed: svg.centred(112, 112, |||
    <ellipse cx="0" cy="6" rx="42" ry="30" fill="#9cc56e" opacity=".55"/>
    <ellipse cx="0" cy="4" rx="34" ry="20" fill="#d7ecb0" opacity=".9"/>
    <path d="M-30 2Q0-22 30 2" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".7"/>
    <path d="M-20 16Q0 26 20 16" fill="none" stroke="#6f9438" stroke-width="4" stroke-linecap="round" opacity=".5"/>
  |||),

  // The open pod: its shell, the pale lining the peas lie in, and the stalk at its end.
  pod: svg.centred(860, 300, |||
    <linearGradient id="shell" x2="0" y2="1"><stop stop-color="%(light)s"/><stop offset=".4" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></linearGradient>
    <path d="M-400 10C-320-120 320-120 400-10C320 130-320 130-400 10Z" fill="#3d3a50" opacity=".2" filter="url(#soft)" transform="translate(6 20)"/>
    <path d="M-400 10C-320-120 320-120 400-10C320 130-320 130-400 10Z" fill="url(#shell)"/>
    <path d="M-360 8C-280-78 280-78 360-6C280 86-280 86-360 8Z" fill="#e9f6cf"/>
    <path d="M-360 8C-280-78 280-78 360-6" fill="none" stroke="%(dark)s" stroke-width="8" opacity=".35"/>
    <path d="M-300-50C-150-100 150-100 300-50" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".5"/>
    <path d="M396-6Q430-30 424-70" fill="none" stroke="%(dark)s" stroke-width="16" stroke-linecap="round"/>
  ||| % palette.leaf),

  // Gingham: bands of a soft coral across and down, darker where they cross.
  cloth: svg.picture(600, 1300, [
    '<rect width="600" height="1300" fill="%s"/>' % palette.cream.light,
    '<g fill="%s" opacity=".35">' % palette.coral.light,
    svg.times(7, function(i) '<rect x="%d" width="50" height="1300"/>' % (25 + 100 * i)),
    svg.times(13, function(i) '<rect y="%d" width="600" height="50"/>' % (25 + 100 * i)),
    '</g>',
  ], 'data-atlas="no"'),

  '/icons/douJia': svg.centred(400, 320, [
    '<ellipse cx="0" cy="120" rx="170" ry="20" fill="url(#spot)"/>',
    '<g transform="rotate(-12) scale(.42)"><path d="M-400 10C-320-120 320-120 400-10C320 130-320 130-400 10Z" fill="%s"/><path d="M-360 8C-280-78 280-78 360-6C280 86-280 86-360 8Z" fill="#e9f6cf"/>' % palette.leaf.mid,
    svg.times(5, function(i) '<circle cx="%d" cy="4" r="54" fill="%s"/><circle cx="%d" cy="-14" r="14" fill="#fff" opacity=".7"/>' % [-240 + 120 * i, if i == 2 then '#d7ecb0' else palette.leaf.mid, -256 + 120 * i]),
    '</g>',
    '<circle cx="120" cy="-100" r="22" fill="%s"/><path d="M60-60l30-20" stroke="%s" stroke-width="8" stroke-linecap="round" stroke-dasharray="2 14"/>' % [palette.leaf.mid, palette.leaf.dark],
  ], 'data-atlas="no"'),
}
