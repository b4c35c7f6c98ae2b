local svg = import 'svg.libsonnet';

// A sheet of writing paper with ruled lines and a red margin, clipped to a board at its top.
local paper = svg.picture(1000, 760, [
  svg.rect(8, 14, 984, 740, 26, 'fill="#3d3a50" opacity=".25" filter="url(#soft)"'),
  svg.rect(0, 0, 1000, 746, 26, 'fill="#fffaf0"'),
  svg.rect(0, 0, 1000, 746, 26, 'filter="url(#grain)" opacity=".15"'),
  svg.times(9, function(i) '<path d="M30 %dH970" stroke="#82c4f2" stroke-width="3" opacity=".55"/>' % (164 + 70 * i)),
  '<path d="M92 70V730" stroke="#ff8f7d" stroke-width="3" opacity=".7"/>',
  svg.rect(380, -6, 240, 54, 16, 'fill="#9c6638"'),
  svg.rect(386, -6, 228, 44, 14, 'fill="#d8dcec"'),
  svg.rect(396, 4, 208, 10, 5, 'fill="#fff" opacity=".7"'),
], 'data-scale="0.6"');

{ paper: paper }
