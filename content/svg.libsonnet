// For art.jsonnet files: pictures that differ only in a colour or a number are written once.
local palette = import 'palette.libsonnet';

{
  // A picture of width by height. `body` is a text or a list of texts; `attributes` go on the root.
  picture(width, height, body, attributes='')::
    '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 ' + width + ' ' + height + '" ' + attributes + '>'
    + (if std.isArray(body) then std.join('', body) else body) + '</svg>',

  // The same, drawn around (0, 0).
  centred(width, height, body, attributes='')::
    self.picture(width, height, ['<g transform="translate(' + width / 2 + ' ' + height / 2 + ')">']
                                + (if std.isArray(body) then body else [body]) + ['</g>'], attributes),

  rect(x, y, width, height, radius, attributes)::
    '<rect x="' + x + '" y="' + y + '" width="' + width + '" height="' + height + '" rx="' + radius + '" ' + attributes + '/>',

  // A soft blur to draw shadows and glows with, by filter="url(#id)". `spread` is how far the blur may reach beyond
  // what it is drawn on, as a share of that across and down.
  blur(id, deviation, spread=[0.3, 0.3])::
    '<filter id="%s" x="-%d%%" y="-%d%%" width="%d%%" height="%d%%"><feGaussianBlur stdDeviation="%s"/></filter>'
    % [id, spread[0] * 100, spread[1] * 100, 100 + 200 * spread[0], 100 + 200 * spread[1], deviation],

  // `draw(i)` for i from 0 to `count` - 1, as one text.
  times(count, draw):: std.join('', std.makeArray(count, draw)),

  // In [0, 1), scattered, and the same for the same two numbers.
  chance(index, salt=0):: local wave = std.sin(index * 12.9898 + salt * 78.233 + 1) * 43758.5453; wave - std.floor(wave),

  // `times` for things strewn about: in `draw(pick, i)`, `pick(n, low, high)` is the thing's n-th random number.
  scatter(count, seed, draw):: self.times(count, function(i) draw(self.picker(seed, i), i)),
  picker(seed, index):: function(n, low, high) low + (high - low) * self.chance(index, 10 * seed + n),

  // The house style's raised tile in one of the palette's hues: shadow, darker lip, gradient body, bright rim.
  // The shadow reaches about 40 beyond the tile.
  slab(x, y, width, height, radius, hue, lip=12)::
    self.rect(x, y + lip + 10, width, height - lip, radius, 'fill="#3d3a50" opacity=".22" filter="url(#soft)"')
    + self.rect(x, y + lip, width, height - lip, radius, 'fill="' + palette[hue].dark + '"')
    + self.rect(x, y, width, height - lip, radius, 'fill="url(#' + hue + ')"')
    + self.rect(x + 5, y + 5, width - 10, height - lip - 10, radius - 4, 'fill="none" stroke="url(#rim)" stroke-width="5"'),

  // Flags on a string that runs from `from` to `to` and sags towards `bend`, each hanging square to it. The flags take
  // the hues in turn; at `size` 1 they are 84 wide.
  bunting(from, bend, to, count, hues, size=1)::
    local at(t, axis) = (1 - t) * (1 - t) * from[axis] + 2 * t * (1 - t) * bend[axis] + t * t * to[axis];
    local slope(t, axis) = (1 - t) * (bend[axis] - from[axis]) + t * (to[axis] - bend[axis]);
    local flag = 'M-42 0H42L0 84z';
    '<path d="M%s %sQ%s %s %s %s" fill="none" stroke="#b07a45" stroke-width="5"/>' % (from + bend + to)
    + self.times(count, function(i)
      local t = (i + 0.5) / count, hue = hues[i % std.length(hues)];
      |||
        <g transform="translate(%.2f %.2f) rotate(%.2f) scale(%s)" stroke-linejoin="round">
          <path d="%s" transform="translate(6 8)" fill="#3d3a50" opacity=".13"/><path d="%s" fill="url(#%s)" stroke="%s" stroke-width="5"/>
          <circle cy="28" r="9" fill="#fffaf0"/></g>
      ||| % [at(t, 0), at(t, 1), std.atan(slope(t, 1) / slope(t, 0)) * 57.29577951, size, flag, flag, hue, palette[hue].mid]),
}
