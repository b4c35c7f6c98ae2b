local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// A fat plastic piece in the shape of a stroked path: shadow, lip, body and a gleam along its upper left.
local piece(width, height, path, thickness, gleam, hue) = svg.centred(width, height, |||
  <linearGradient id="body" gradientUnits="userSpaceOnUse" x1="0" y1="-130" x2="0" y2="60">
    <stop stop-color="%(light)s"/><stop offset=".7" stop-color="%(mid)s"/>
  </linearGradient>
  <g fill="none" stroke-linecap="round" stroke-width="%(thickness)s">
    <g filter="url(#soft)" opacity=".38"><rect x="-130" y="-50" width="260" height="100" stroke="none"/><path d="%(path)s" transform="translate(5 20)" stroke="#5a3a20"/></g>
    <path d="%(path)s" transform="translate(0 11)" stroke="%(dark)s"/>
    <path d="%(path)s" stroke="url(#body)"/>
    <path d="%(gleam)s" stroke="#fff" stroke-width="10" opacity=".75"/>
  </g>
||| % (palette[hue] { path: path, thickness: thickness, gleam: gleam }));

{
  x: piece(280, 280, 'M-62-68L62 56M62-68L-62 56', 56, 'M-70-70l26 26M56-76l-24 24', 'coral'),
  o: piece(280, 280, 'M-66-6a66 66 0 1 0 132 0a66 66 0 1 0-132 0', 52, 'M-72-30A76 76 0 0 1-20-80', 'sky'),
  strike: piece(960, 140, 'M-420-4H420', 34, 'M-416-10H-120M-80-10h40', 'honey'),

  board: svg.centred(1080, 1100, [
    svg.slab(-490, -490, 980, 1006, 90, 'wood', 26),
    svg.rect(-490, -490, 980, 980, 90, 'filter="url(#grain)"'),
  ]),

  // A hollow that is cut into the board and lined with felt.
  cell: svg.centred(300, 300, [
    svg.rect(-140, -134, 280, 280, 54, 'fill="#fff3d9" opacity=".7"'),
    svg.rect(-140, -140, 280, 280, 54, 'fill="#9c6638"'),
    '<clipPath id="hollow">' + svg.rect(-136, -126, 272, 262, 50, '') + '</clipPath><g clip-path="url(#hollow)">',
    svg.rect(-140, -140, 280, 280, 0, 'fill="#e3c99c"'),
    svg.rect(-124, -108, 290, 290, 50, 'fill="#fff8e8" filter="url(#soft)"'),
    '</g>',
  ]),
}
