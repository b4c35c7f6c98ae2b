local svg = import 'svg.libsonnet';

// Plates of cooler lava between bright seams. Each is drawn on all sides, so the picture repeats.
local cells = 5, side = 512, step = side / cells;
local plate(x, y) =
  local jolt(k) = std.sin(x * 12.9 + y * 78.2 + k * 5.1);
  local corner(k) = '%.1f,%.1f' % [step * (0.43 + 0.12 * jolt(k)) * f(k * 1.047 + jolt(9)) for f in [std.cos, std.sin]];
  local shape = '<polygon points="%s" transform="translate(%%.1f %%.1f) scale(.8)" fill="%s" stroke="%s" stroke-width="30" stroke-linejoin="round"/>'
                % ([std.join(' ', std.map(corner, std.range(0, 5)))] + std.repeat([['#fb7a40', '#ff9445', '#f0643e'][(x * 2 + y) % 3]], 2));
  [shape % [(x + y % 2 / 2) * step + 16 * jolt(7) + dx, y * side / 6 + dy] for dx in [-side, 0, side] for dy in [0, side]];

{
  lava: svg.picture(side, side, ['<rect width="512" height="512" fill="#ffbb50"/>'] + std.flattenArrays([plate(x, y) for x in std.range(0, cells - 1) for y in std.range(0, 5)]), 'data-atlas="no"'),
}
