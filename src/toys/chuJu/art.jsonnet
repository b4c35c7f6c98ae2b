local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

{
  // Drawn pale, so that the flower's colour tints it: a soft vein down the middle and a darker base.
  petal: svg.centred(120, 340, |||
    <linearGradient id="body" x2="1"><stop stop-color="#e4e0ea"/><stop offset=".5" stop-color="#fff"/><stop offset="1" stop-color="#dcd6e4"/></linearGradient>
    <linearGradient id="base" y1="1" y2="0"><stop stop-color="#b8b0c4" stop-opacity=".7"/><stop offset=".35" stop-color="#fff" stop-opacity="0"/></linearGradient>
    <path d="M0 166C-30 150-54 60-52-40C-50-120-26-162 0-164C26-162 50-120 52-40C54 60 30 150 0 166Z" fill="#3d3a50" opacity=".16" transform="translate(4 6)"/>
    <path d="M0 166C-30 150-54 60-52-40C-50-120-26-162 0-164C26-162 50-120 52-40C54 60 30 150 0 166Z" fill="url(#body)"/>
    <path d="M0 166C-30 150-54 60-52-40C-50-120-26-162 0-164C26-162 50-120 52-40C54 60 30 150 0 166Z" fill="url(#base)"/>
    <path d="M0 150V-130M-18 110Q-22 0-20-100M18 110Q22 0 20-100" fill="none" stroke="#b8b0c4" stroke-width="3" stroke-linecap="round" opacity=".55"/>
    <path d="M-30-100Q-26-140 0-150" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".9"/>
  |||),

  heart: svg.centred(240, 240, [
    '<radialGradient id="seed" cx=".4" cy=".35" r=".7"><stop stop-color="#fff3b0"/><stop offset=".5" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>' % [palette.honey.mid, palette.honey.dark],
    '<circle cx="4" cy="8" r="100" fill="#3d3a50" opacity=".2" filter="url(#soft)"/>',
    '<circle r="100" fill="url(#seed)"/>',
    svg.times(40, function(i)
      local a = i * 137.5 * 3.14159 / 180, r = 13 * std.sqrt(i + 1);
      '<circle cx="%.1f" cy="%.1f" r="5" fill="%s" opacity=".55"/>' % [r * std.cos(a), r * std.sin(a), palette.wood.dark]),
    '<path d="M-60-50A80 80 0 0 1-10-78" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".7"/>',
  ]),

  stem: svg.picture(700, 1400, |||
    <linearGradient id="stalk" x2="1"><stop stop-color="%(dark)s"/><stop offset=".5" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></linearGradient>
    <path d="M338 0Q320 500 352 1400h36Q352 500 370 0Z" fill="url(#stalk)"/>
    <path d="M346 640Q160 520 70 620Q190 720 346 690Z" fill="%(mid)s"/><path d="M346 660Q200 600 110 620" fill="none" stroke="%(dark)s" stroke-width="6"/>
    <path d="M360 900Q560 760 660 860Q540 980 360 950Z" fill="%(mid)s"/><path d="M360 920Q520 840 620 860" fill="none" stroke="%(dark)s" stroke-width="6"/>
  ||| % palette.leaf),

  meadow: svg.picture(100, 500, |||
    <linearGradient id="sky" x2="0" y2="1"><stop stop-color="%s"/><stop offset=".62" stop-color="%s"/><stop offset=".64" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>
    <rect width="100" height="500" fill="url(#sky)"/>
  ||| % [palette.sky.light, palette.cream.light, palette.leaf.light, palette.leaf.mid], 'data-atlas="no"'),

  '/icons/chuJu': svg.centred(400, 320, [
    '<ellipse cx="0" cy="140" rx="150" ry="18" fill="url(#spot)"/>',
    '<path d="M0 40Q-10 100 6 150" stroke="%s" stroke-width="14" fill="none" stroke-linecap="round"/>' % palette.leaf.dark,
    svg.times(13, function(i)
      '<ellipse cx="0" cy="-66" rx="20" ry="56" fill="%s" stroke="#fff" stroke-width="4" transform="translate(0 -10) rotate(%d)"/>' % [palette.coral.light, i * 27.7]),
    '<g transform="translate(140 70) rotate(40)"><ellipse rx="20" ry="56" fill="%s" stroke="#fff" stroke-width="4"/></g>' % palette.coral.light,
    '<circle cx="0" cy="-10" r="44" fill="%s"/><circle cx="-12" cy="-22" r="12" fill="#fff3b0"/>' % palette.honey.mid,
  ], 'data-atlas="no"'),
}
