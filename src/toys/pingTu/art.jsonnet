local cut = import 'cut.libsonnet';
local pictures = import 'pictures.libsonnet';
local svg = import 'svg.libsonnet';

local side = cut.cell + 2 * cut.margin;

// Piece i of a picture: the picture seen through the piece's outline, with a fine rim so that it reads as card.
local piece(scene, i) =
  local path = cut.outline(i, cut.margin, cut.margin);
  local x = cut.margin - cut.column(i) * cut.cell, y = cut.margin - cut.row(i) * cut.cell;
  svg.picture(side, side, [
    '<clipPath id="cut"><path d="%s"/></clipPath>' % path,
    '<path d="%s" transform="translate(4 7)" fill="#3d3a50" opacity=".3"/>' % path,
    '<g clip-path="url(#cut)"><g transform="translate(%d %d)">' % [x, y],
    std.join('', pictures[scene]),
    '</g></g>',
    '<path d="%s" fill="none" stroke="#fff" stroke-width="5" opacity=".45"/>' % path,
    '<path d="%s" fill="none" stroke="#3d3a50" stroke-width="2" opacity=".35"/>' % path,
  ], 'data-atlas="no"');

// The hollow that piece i fits.
local slot(i) =
  local path = cut.outline(i, cut.margin, cut.margin);
  svg.picture(side, side, [
    '<path d="%s" fill="#6b4a30" opacity=".28"/>' % path,
    '<path d="%s" fill="none" stroke="#fffaf0" stroke-width="4" opacity=".5"/>' % path,
  ]);

local number(text, hue) = svg.centred(300, 300, [
  '<circle cy="10" r="120" fill="#3d3a50" opacity=".25"/>',
  '<circle r="120" fill="url(#%s)"/>' % hue,
  '<circle r="104" fill="none" stroke="#fff" stroke-width="8" opacity=".6"/>',
  '<text y="58" font-size="170" text-anchor="middle" font-family="Quicksand" font-weight="700" fill="#fffaf0">%s</text>' % text,
]);

local width = cut.columns * cut.cell, height = cut.rows * cut.cell;

{
  ['%s%d' % [scene, i + 1]]: piece(scene, i)
  for scene in std.objectFields(pictures)
  for i in std.range(0, cut.count - 1)
}
+ { ['slot%d' % (i + 1)]: slot(i) for i in std.range(0, cut.count - 1) }
+ {
  // The tray that holds the picture, with its pieces' grid faintly printed in the hollow.
  board: svg.picture(width + 120, height + 120, [
    svg.rect(4, 14, width + 112, height + 104, 44, 'fill="#3d3a50" opacity=".2"'),
    svg.rect(0, 0, width + 120, height + 110, 44, 'fill="#9c6638"'),
    svg.rect(0, 0, width + 120, height + 100, 44, 'fill="url(#wood)"'),
    svg.rect(8, 8, width + 104, height + 84, 38, 'fill="none" stroke="url(#rim)" stroke-width="6"'),
    svg.rect(54, 50, width + 12, height + 12, 14, 'fill="#f6e7cc"'),
    svg.rect(54, 50, width + 12, height + 12, 14, 'fill="none" stroke="#9c6638" stroke-width="5" opacity=".5"'),
  ]),
  // Where the pieces lie once they are scattered.
  mat: svg.picture(1520, 920, [
    svg.rect(0, 12, 1520, 908, 70, 'fill="#3d3a50" opacity=".15"'),
    svg.rect(0, 0, 1520, 900, 70, 'fill="#8fcfb4"'),
    svg.rect(22, 22, 1476, 856, 54, 'fill="none" stroke="#fffaf0" stroke-width="6" stroke-dasharray="20 16" opacity=".7"'),
  ]),
  three: number('3', 'coral'),
  two: number('2', 'honey'),
  one: number('1', 'mint'),
  flash: svg.picture(16, 16, '<rect width="16" height="16" fill="#fff"/>'),
}
