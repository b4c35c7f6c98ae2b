local drawing = import 'drawing.libsonnet';
local svg = import 'svg.libsonnet';

local sprig(x, y, turn) =
  '<g transform="translate(%s %s) rotate(%s)"><circle cy="-13" r="8"/><circle cy="13" r="8"/><circle cx="-13" r="8"/><circle cx="13" r="8"/></g>' % [x, y, turn];

{
  board: svg.centred(1100, 1440, drawing.board),
  pupil: svg.centred(72, 72, drawing.pupil),
  tileShadow: svg.centred(300, 300, svg.rect(-100, -104, 214, 208, 30, 'fill="#2b1708" opacity=".6" filter="url(#soft)"')),

  cloth: svg.picture(1080, 2400, [
    '<linearGradient id="dye" x2=".3" y2="1"><stop stop-color="#e8defc"/><stop offset=".8" stop-color="#b6a1ee"/></linearGradient>',
    '<pattern id="weave" width="12" height="12" patternUnits="userSpaceOnUse"><path d="M0 3h12M3 0v12" stroke="#fff" stroke-width="4" opacity=".1"/></pattern>',
    '<pattern id="sprigs" width="216" height="216" patternUnits="userSpaceOnUse"><g fill="#fff" opacity=".36">',
    sprig(54, 54, 0) + sprig(162, 162, 45) + '<circle cx="162" cy="54" r="5"/><circle cx="54" cy="162" r="5"/></g></pattern>',
  ] + [svg.rect(0, 0, 1080, 2400, 0, 'fill="url(#%s)"' % layer) for layer in ['dye', 'weave', 'sprigs']], 'data-scale="0.5"'),

  '/icons/shuZi': svg.centred(400, 320, ['<g transform="rotate(-5) translate(0 18) scale(.235)">', drawing.board] + [
    '<g transform="translate(%s -586)">%s</g>' % [x, drawing.pupil]
    for x in [-72, 110]
  ] + [
    '<g transform="translate(%s %s) scale(1.350)">%s</g>'
    % [(cell % 3 - 1) * 298, (std.floor(cell / 3) - 1) * 298, drawing.tile(1) + drawing.numeral(std.min(cell + 1, 8))]
    for cell in [0, 1, 2, 3, 4, 5, 6, 8]
  ] + ['</g>'], 'data-atlas="no"'),
}
+ { ['tile' + take]: svg.centred(220, 220, drawing.tile(take)) for take in std.range(1, 5) }
+ { ['numeral' + number]: svg.centred(170, 130, drawing.numeral(number)) for number in std.range(1, 15) }
