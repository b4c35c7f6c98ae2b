local svg = import 'svg.libsonnet';

// A gold coin seen from above and a little from the front, lit from the upper left: its reeded edge shows below
// the face, a raised rim rings a sunken field, and a plum blossom and a ring of beads are struck in relief.
local petal = 'M0-31C9-23 9-11 0-6C-9-11-9-23 0-31Z';
local blossom = std.join('', ['<path d="%s" transform="rotate(%d)"/>' % [petal, 72 * k] for k in std.range(0, 4)]) + '<circle r="6"/>';
local beads = std.join('', ['<circle cx="%.2f" cy="%.2f" r="2.1"/>' % [40 * std.sin(k * 3.14159265 / 12), -40 * std.cos(k * 3.14159265 / 12)] for k in std.range(0, 23)]);
// Struck in relief: a shade below and to the right, a gleam above and to the left, then the thing itself.
local relief(shape, body) = |||
  <g fill="#9a6212" opacity=".75" transform="translate(1.6 1.8)">%(s)s</g>
  <g fill="#fff4c8" opacity=".9" transform="translate(-1.2 -1.3)">%(s)s</g>
  <g fill="%(b)s">%(s)s</g>
||| % { s: shape, b: body };
local coin = svg.centred(124, 124, [
  |||
    <radialGradient id="field" cx=".38" cy=".32" r=".8"><stop stop-color="#ffe9a0"/><stop offset=".45" stop-color="#f5c251"/><stop offset="1" stop-color="#c98a22"/></radialGradient>
    <radialGradient id="struck" cx=".35" cy=".3" r=".9"><stop stop-color="#ffe388"/><stop offset="1" stop-color="#e2a434"/></radialGradient>
    <linearGradient id="rimLight" x1=".15" y1="0" x2=".85" y2="1"><stop stop-color="#fff6d0"/><stop offset=".45" stop-color="#f0b840"/><stop offset="1" stop-color="#9c6414"/></linearGradient>
    <linearGradient id="rimInner" x1=".85" y1="1" x2=".15" y2="0"><stop stop-color="#fff0b8"/><stop offset=".5" stop-color="#e8ac38"/><stop offset="1" stop-color="#8a5810"/></linearGradient>
    <linearGradient id="side" x2="0" y2="1"><stop offset=".4" stop-color="#c0861e"/><stop offset="1" stop-color="#6e4408"/></linearGradient>
    <circle cy="3.5" r="57.5" fill="url(#side)"/>
    <circle cy="3.5" r="56" fill="none" stroke="#5a3606" stroke-width="3" stroke-dasharray="1.4 2.2" opacity=".55"/>
    <circle r="57" fill="url(#rimLight)"/>
    <circle r="48" fill="url(#rimInner)"/>
    <circle r="45.5" fill="url(#field)"/>
    <circle r="45.5" fill="none" stroke="#fff6d0" stroke-width="1.2" opacity=".6"/>
  |||,
  relief(beads, 'url(#struck)'),
  relief(blossom, 'url(#struck)'),
  |||
    <path d="M-44-20A48 48 0 0 1-20-44" fill="none" stroke="#ffffff" stroke-width="4" stroke-linecap="round" opacity=".8"/>
    <ellipse cx="-22" cy="-27" rx="15" ry="6" transform="rotate(-40 -22 -27)" fill="#ffffff" opacity=".45"/>
    <circle cx="-31" cy="-38" r="2.5" fill="#ffffff" opacity=".95"/>
  |||,
], 'data-scale="2"');

// Under each coin: a soft shadow cast down and to the right, and a darker one where it touches the felt.
local coinShadow = svg.centred(180, 180, [
  svg.blur('fall', 7, [0.4, 0.4]),
  svg.blur('touch', 2.5),
  '<circle cx="3" cy="4" r="60" fill="#0a2018" opacity=".55" filter="url(#fall)"/>',
  '<circle cx="-5" cy="-7" r="57" fill="#06140f" opacity=".6" filter="url(#touch)"/>',
]);

// One dash and one gap; the line repeats it.
local dash = svg.picture(100, 24, '<rect x="6" y="4" width="44" height="16" rx="8" fill="#ffffff"/>', 'data-atlas="no"');

// The table's green felt, in tiles that meet without a seam: a fine nap of noise and fibres strewn the same at
// every edge.
local felt = svg.picture(500, 500, [
  '<filter id="nap" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".9" numOctaves="2" seed="3" stitchTiles="stitch"/>'
  + '<feColorMatrix values="0 0 0 0 .1  0 0 0 0 .3  0 0 0 0 .22  0 0 0 .9 -.25"/></filter>',
  '<filter id="cloud" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".012" numOctaves="2" seed="9" stitchTiles="stitch"/>'
  + '<feColorMatrix values="0 0 0 0 .05  0 0 0 0 .2  0 0 0 0 .14  0 0 0 .8 -.3"/></filter>',
  '<rect width="500" height="500" fill="#2f8063"/>',
  '<rect width="500" height="500" filter="url(#cloud)"/>',
  '<rect width="500" height="500" filter="url(#nap)"/>',
  svg.scatter(900, 3, function(pick, i)
    local x = pick(1, 6, 494), y = pick(2, 6, 494), a = pick(3, 0, 6.283), l = pick(4, 2, 6);
    '<path d="M%.1f %.1fq%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="1.3" fill="none" stroke-linecap="round" opacity="%.2f"/>'
    % [x, y, l * std.cos(a) + 1.5, l * std.sin(a), 2 * l * std.cos(a), 2 * l * std.sin(a), ['#4aa484', '#1f5c46', '#6cc2a0', '#27705a'][i % 4], pick(5, 0.3, 0.7)]),
], 'data-scale="0.5"');

// What is printed on the felt, in faded cream: a medallion in the table's middle, a quarter ring in each corner and
// a line round the edge, so that the eye sees the table go by as the camera follows the coins.
local print = '#f3e6bd';
local ring = svg.centred(800, 800, |||
                                     <g fill="none" stroke="%(c)s" opacity=".35"><circle r="380" stroke-width="8"/><circle r="356" stroke-width="3"/><circle r="130" stroke-width="5"/><circle r="118" stroke-width="2"/></g>
                                     <g fill="%(c)s" opacity=".28"><path d="M0-96L18-18L96 0L18 18L0 96L-18 18L-96 0L-18-18Z"/><path d="M0-60L10-10L60 0L10 10L0 60L-10 10L-60 0L-10-10Z" transform="rotate(45)"/></g>
                                     <g fill="%(c)s" opacity=".3">%(dots)s</g>
                                   |||
                                   % { c: print, dots: std.join('', ['<circle cx="%.1f" cy="%.1f" r="7"/>' % [368 * std.sin(k * 3.14159265 / 8), 368 * std.cos(k * 3.14159265 / 8)] for k in std.range(0, 15)]) }, 'data-scale="0.5"');
local corner = svg.picture(400, 400, '<g fill="none" stroke="%s" opacity=".35"><path d="M40 0A360 360 0 0 0 400 360" stroke-width="8"/><path d="M80 0A320 320 0 0 0 400 320" stroke-width="3"/></g>' % print, 'data-scale="0.5"');
local border = svg.picture(100, 12, '<rect y="2" width="100" height="3" fill="%s" opacity=".35"/><rect y="8" width="100" height="1.5" fill="%s" opacity=".3"/>' % [print, print], 'data-atlas="no"');

// The shade that a rail throws on the felt beside it, darkest at the rail and fading far into the felt, as the
// lamp over the middle of the table would leave it.
local railShade = svg.picture(100, 40, '<linearGradient id="d" x2="0" y2="1"><stop stop-color="#0a2018" stop-opacity=".5"/><stop offset=".2" stop-color="#0a2018" stop-opacity=".22"/><stop offset="1" stop-color="#0a2018" stop-opacity="0"/></linearGradient><rect width="100" height="40" fill="url(#d)"/>', 'data-scale="0.5"');

// The wooden rails round the table, drawn lying along the picture with the felt below it: a rounded top with its
// grain and gleam, and a dark rubber cushion on the side that meets the felt.
local rail(width) = svg.picture(width, 150, [
  |||
    <linearGradient id="wood" x2="0" y2="1"><stop stop-color="#8a5530"/><stop offset=".12" stop-color="#c48a52"/><stop offset=".38" stop-color="#f6d9a8"/><stop offset=".62" stop-color="#dfab6b"/><stop offset=".86" stop-color="#b07a45"/><stop offset="1" stop-color="#7a4a26"/></linearGradient>
    <linearGradient id="cushion" x2="0" y2="1"><stop stop-color="#3d8a6c"/><stop offset=".45" stop-color="#2a6a52"/><stop offset="1" stop-color="#123a2c"/></linearGradient>
    <rect width="%(w)d" height="150" fill="url(#wood)"/>
    <rect width="%(w)d" height="150" filter="url(#grain)" opacity=".55"/>
    <rect y="34" width="%(w)d" height="4" fill="#fff6e0" opacity=".45"/>
    <rect y="118" width="%(w)d" height="32" fill="url(#cushion)"/>
    <rect y="118" width="%(w)d" height="3" fill="#0a2018" opacity=".5"/>
  ||| % { w: width },
], 'data-scale="0.5"');

// Where the table stands: a floor of broad boards.
local floor = svg.picture(400, 400, [
  '<rect width="400" height="400" fill="#b07a45"/>',
  svg.times(4, function(i) '<rect y="%d" width="400" height="98" fill="%s"/><rect y="%d" width="400" height="4" fill="#7a4a22" opacity=".6"/>'
                           % [100 * i, ['#b07a45', '#a86f3c', '#b8824c', '#a4733f'][i], 100 * i]),
  '<rect width="400" height="400" filter="url(#grain)" opacity=".3"/>',
], 'data-scale="0.25"');

local icon = svg.picture(400, 320, [
  |||
    <radialGradient id="gold" cx=".35" cy=".3" r=".85"><stop stop-color="#fff3c0"/><stop offset=".35" stop-color="#ffd35c"/><stop offset=".8" stop-color="#e09c22"/><stop offset="1" stop-color="#b0701a"/></radialGradient>
    <ellipse cx="200" cy="290" rx="170" ry="20" fill="url(#spot)"/>
    <rect x="30" y="40" width="340" height="240" rx="36" fill="#dfab6b"/><rect x="46" y="56" width="308" height="208" rx="24" fill="#2f8063"/>
    <path d="M110 110L290 110" stroke="#fff" stroke-width="8" stroke-dasharray="16 14" stroke-linecap="round"/>
  |||,
  std.join('', ['<g transform="translate(%d %d)"><circle r="34" fill="#0c2a1e" opacity=".35" transform="translate(4 7)"/><circle r="34" fill="#8a5a10"/><circle r="31" fill="url(#gold)"/><circle r="22" fill="none" stroke="#c58a1e" stroke-width="3"/><ellipse cx="-11" cy="-14" rx="9" ry="4" transform="rotate(-38 -11 -14)" fill="#fff" opacity=".8"/></g>' % at for at in [[100, 110], [300, 110], [200, 220]]]),
  '<path d="M200 190v-40M188 162l12-14 12 14" stroke="#fff" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round" opacity=".9"/>',
]);

{
  coin: coin,
  coinShadow: coinShadow,
  dash: dash,
  felt: felt,
  ring: ring,
  corner: corner,
  border: border,
  railShade: railShade,
  railAcross: rail(3100),
  railAlong: rail(4400),
  floor: floor,
  '/icons/yingBi': icon,
}
