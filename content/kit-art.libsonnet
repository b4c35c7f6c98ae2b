// The pictures behind kit.libsonnet.
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local margin = 48;  // room for the shadow
local tile(side, radius, hue, lip) =
  local border = margin + radius + 4;
  svg.picture(side + 2 * margin,
              side + 2 * margin,
              svg.slab(margin, margin, side, side, radius, hue, lip),
              'data-border="' + std.join(' ', std.map(std.toString, [border, border + lip, border, border])) + '"');

local backdrop(hue) = svg.picture(1080, 1920, '<rect width="1080" height="1920" fill="url(#' + hue + ')"/>', 'data-scale="0.125" data-atlas="no"');

{
  disc: svg.centred(128, 128, '<circle r="63" fill="#fff"/>'),
  pill: svg.picture(132, 132, svg.rect(1, 1, 130, 130, 64, 'fill="#fff"'), 'data-border="65 65 65 65"'),
  keyCap: svg.centred(200, 200, [
    svg.slab(-60, -60, 120, 124, 28, 'honey', 14),
    svg.rect(-45, -52, 90, 84, 20, 'fill="#fffaf0" opacity=".55"'),
  ]),
  groundShadow: svg.centred(256, 256, '<circle r="128" fill="url(#spot)"/>'),
}
+ { ['panel-' + hue]: tile(160, 64, hue, 14) for hue in palette.hues }
+ { ['button-' + hue]: tile(128, 44, hue, 10) for hue in palette.hues }
+ { ['backdrop-' + hue]: backdrop(hue) for hue in palette.hues }
