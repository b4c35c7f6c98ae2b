local svg = import 'svg.libsonnet';

// Running water: soft bands of light on a green-blue river, with ripples that trail downstream. The ripples repeat
// on every side, so the picture tiles.
local side = 512;
local ripple(i) =
  local x = (i * 137) % side, y = (i * 211) % side, w = 40 + (i * 53) % 70;
  [
    '<path d="M%d %d q%d -10 %d 0 t%d 0" fill="none" stroke="%s" stroke-width="%d" stroke-linecap="round" opacity="%.2f"/>'
    % [x + dx, y + dy, w / 4, w / 2, w / 2, if i % 3 == 0 then '#ffffff' else '#bfe9ef', 5 + i % 3 * 2, 0.35 + (i % 4) * 0.12]
    for dx in [-side, 0]
    for dy in [-side, 0, side]
  ];

{
  river: svg.picture(side, side, [
    '<rect width="512" height="512" fill="#3f9bb0"/>',
    '<rect y="60" width="512" height="120" fill="#4aa9bd"/>',
    '<rect y="300" width="512" height="90" fill="#378ea6"/>',
  ] + std.flattenArrays([ripple(i) for i in std.range(0, 27)]), 'data-atlas="no"'),
}
