local palette = import 'palette.libsonnet';
local sheets = import 'sheets.libsonnet';
local svg = import 'svg.libsonnet';

// Cream is nearly white, so its bubbles are shaded as pearls, deeper than the palette's cream, or they read as holes.
local tone(hue) = if hue == 'cream' then palette.cream { mid: '#f3e0bd', dark: '#c9a574' } else palette[hue];

// A full bubble: a dome of tinted film with a window's reflection, and light gathered low on the far side.
local bubble(hue) = svg.centred(192, 192, |||
  <radialGradient id="skin" cx=".4" cy=".34" r=".72">
    <stop stop-color="#fff"/><stop offset=".22" stop-color="%(light)s"/><stop offset=".62" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/>
  </radialGradient>
  <radialGradient id="edge"><stop offset=".8" stop-color="#fff" stop-opacity="0"/><stop offset="1" stop-color="#fff" stop-opacity=".6"/></radialGradient>
  <circle cx="6" cy="11" r="86" fill="url(#spot)"/><circle cx="5" cy="9" r="72" fill="%(dark)s" opacity=".6"/>
  <circle r="73" fill="url(#skin)"/><circle r="73" fill="#fff" opacity=".1"/><circle r="73" fill="url(#edge)"/>
  <ellipse cx="14" cy="30" rx="38" ry="24" transform="rotate(-32 14 30)" fill="%(light)s" opacity=".5" filter="url(#soft)"/>
  <ellipse cx="-26" cy="-33" rx="24" ry="13" transform="rotate(-38 -26 -33)" fill="#fff" opacity=".95"/>
  <circle cx="-49" cy="-5" r="5" fill="#fff" opacity=".8"/>
  <path d="M12 57A58 58 0 0 0 55 18" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity=".7"/>
||| % tone(hue));

// The creased skin that is left.
local popped(hue) = svg.centred(192, 192, |||
  <circle r="69" fill="%(mid)s" opacity=".55"/><circle r="69" fill="%(dark)s" opacity=".2"/>
  <path d="M-12-8L-52-26A60 60 0 0 1 2-58ZM22 6L56-20A60 60 0 0 1 34 48Z" fill="#fff" opacity=".24"/>
  <path d="M-12-8L-26 52A60 60 0 0 0 34 48L22 6Z" fill="%(dark)s" opacity=".2"/>
  <circle r="69" fill="none" stroke="#fff" stroke-width="4" opacity=".55"/>
  <g fill="none" stroke-linecap="round" stroke-linejoin="round">
    <path d="M-50-25l38 17 13-42M-12-8l-12 52M-12-8l34 14 30-24M22 6l10 36M-34 14l16 4" stroke="%(dark)s" stroke-width="5" opacity=".4" transform="translate(2 3)"/>
    <path d="M-50-25l38 17 13-42M-12-8l-12 52M-12-8l34 14 30-24M22 6l10 36M-34 14l16 4" stroke="#fff" stroke-width="4" opacity=".8"/>
  </g>
||| % tone(hue));

// The film that carries a sheet's bubbles, cut out around them: their discs are blurred together and sharpened again.
local film(sheet) =
  local discs = std.join('', ['<circle cx="' + b.x + '" cy="' + -b.y + '" r="' + sheet.pitch * 0.7 + '"/>' for b in sheet.bubbles]);
  svg.centred(std.ceil(sheet.size[0]) + 100, std.ceil(sheet.size[1]) + 100, [
    |||
      <filter id="cut" x="-10%%" y="-10%%" width="120%%" height="120%%" color-interpolation-filters="sRGB">
        <feGaussianBlur stdDeviation="26"/><feComponentTransfer><feFuncA type="linear" slope="36" intercept="-16"/></feComponentTransfer>
      </filter>
      <linearGradient id="film" x2=".3" y2="1"><stop stop-color="%(light)s"/><stop offset="1" stop-color="%(mid)s"/></linearGradient>
      <defs><g id="whole"><rect x="-600" y="-900" width="1200" height="1800"/></g></defs>
    ||| % palette[sheet.film],
    '<mask id="shape"><g fill="#fff" filter="url(#cut)">' + discs + '</g></mask>',
    |||
      <g filter="url(#soft)" opacity=".26" transform="translate(4 24)"><use href="#whole" fill="#3d3a50" mask="url(#shape)"/></g>
      <g transform="translate(0 9)"><use href="#whole" fill="%(dark)s" mask="url(#shape)"/></g>
      <g transform="translate(-2 -4)"><use href="#whole" fill="#fff" mask="url(#shape)"/></g>
      <g mask="url(#shape)">
        <use href="#whole" fill="url(#film)"/>
        <path d="M-600 60L600-900V-690L-600 270ZM-600 330L600-630V-570L-600 390Z" fill="#fff" opacity=".2"/>
      </g>
    ||| % palette[sheet.film],
  ], 'data-atlas="no" data-scale="0.6"');

{ ['bubble-' + hue]: bubble(hue) for hue in palette.hues }
+ { ['popped-' + hue]: popped(hue) for hue in palette.hues }
+ { ['film-' + sheet.name]: film(sheet) for sheet in sheets }
