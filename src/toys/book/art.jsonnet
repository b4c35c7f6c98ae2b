local svg = import 'svg.libsonnet';

// The shade that a turning page casts and takes. Each strip is dark along the fold and clear a little way off it.
local strip(dark) = svg.picture(64, 8, |||
  <linearGradient id="fade" x1="%(from)s" x2="%(to)s"><stop stop-color="#3a2a1a" stop-opacity=".34"/><stop offset=".12" stop-color="#3a2a1a" stop-opacity=".12"/><stop offset=".5" stop-color="#3a2a1a" stop-opacity=".03"/><stop offset="1" stop-color="#3a2a1a" stop-opacity="0"/></linearGradient>
  <rect width="64" height="8" fill="url(#fade)"/>
||| % { from: if dark == 'right' then 1 else 0, to: if dark == 'right' then 0 else 1 });

{
  // On the back of a page turning forward the shade lies along its right edge, the fold; turning back, its left.
  shadow: strip('right'),
  shadowLTR: strip('left'),
  // The shade cast over the page beneath, on either side of the fold.
  cast: svg.picture(64, 8, |||
    <linearGradient id="both"><stop stop-color="#3a2a1a" stop-opacity="0"/><stop offset=".5" stop-color="#3a2a1a" stop-opacity=".38"/><stop offset="1" stop-color="#3a2a1a" stop-opacity="0"/></linearGradient>
    <rect width="64" height="8" fill="url(#both)"/>
  |||),
  // Where there is no page.
  none: svg.picture(4, 4, '<rect width="4" height="4" fill="#fff" opacity="0"/>'),
}
