local svg = import 'svg.libsonnet';

// A scrap of cut grass, `bend` its curl.
local clipping(length, bend) = svg.picture(24, 64, [
  '<path d="M12 %d Q%d 32 12 4 Q%d 32 12 %d Z" fill="#fff" stroke="#fff" stroke-width="3" stroke-linejoin="round"/>'
  % [60, 12 + bend, 12 + bend - 7, 60 - (64 - length)],
]);

{
  // Grass already mown, in the broad light and dark stripes that the mower's rollers leave.
  mown: svg.picture(600, 1000, [
    '<linearGradient id="band" x2="1"><stop stop-color="#b4dc7c"/><stop offset=".5" stop-color="#c2e58e"/><stop offset="1" stop-color="#b4dc7c"/></linearGradient>',
    '<rect width="600" height="1000" fill="#9fd06a"/>',
    svg.times(5, function(i) '<rect x="%d" width="60" height="1000" fill="url(#band)"/>' % (120 * i + 60)),
    svg.scatter(900, 1, function(pick, i)
      '<path d="M%.2f %.2fl%.2f -%.2f" stroke="%s" stroke-width="2.4" stroke-linecap="round" opacity="%.2f"/>'
      % [pick(0, 0, 600), pick(1, 0, 1000), pick(2, -4, 4), pick(3, 6, 14), ['#7fb850', '#d9f0b0', '#8fc45e'][i % 3], pick(4, 0.3, 0.7)]),
  ], 'data-scale="0.5" data-atlas="no"'),
  // Stepping stones in gravel.
  path: svg.picture(440, 640, [
    '<rect width="440" height="640" fill="#d9c9a6"/>',
    svg.scatter(500, 2, function(pick, i) '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s" opacity=".7"/>'
                                          % [pick(0, 0, 440), pick(1, 0, 640), pick(2, 2, 5), ['#bfae8a', '#efe3c8', '#a89a7c'][i % 3]]),
    svg.times(3, function(i) |||
      <ellipse cx="%d" cy="%d" rx="120" ry="82" fill="#9c9484" transform="translate(6 8)" opacity=".5"/>
      <ellipse cx="%d" cy="%d" rx="120" ry="82" fill="#c9c2b4"/><ellipse cx="%d" cy="%d" rx="94" ry="58" fill="#ddd7ca"/>
    ||| % [220 + 40 * (i % 2 * 2 - 1), 110 + 210 * i, 220 + 40 * (i % 2 * 2 - 1), 110 + 210 * i, 210 + 40 * (i % 2 * 2 - 1), 100 + 210 * i]),
  ]),
  shadow: svg.picture(190, 230, [
    svg.blur('b', 14),
    '<rect x="30" y="30" width="130" height="170" rx="40" fill="#1f3a18" opacity=".45" filter="url(#b)"/>',
  ]),
  // Where the blade turns under the deck: a pale ring on the grass.
  ring: svg.picture(110, 110, [
    '<circle cx="55" cy="55" r="46" fill="#fffaf0" opacity=".12"/>',
    '<circle cx="55" cy="55" r="46" fill="none" stroke="#fffaf0" stroke-width="5" stroke-dasharray="14 10" opacity=".6"/>',
  ]),
  clipping1: clipping(60, 6),
  clipping2: clipping(44, -8),
  clipping3: clipping(34, 12),
}
