local svg = import 'svg.libsonnet';

// A gold coin seen from above, with a raised rim, a flower struck in its face and the light on its upper left.
local coin = svg.centred(124, 124, |||
  <radialGradient id="gold" cx=".35" cy=".3" r=".85"><stop stop-color="#fff3c0"/><stop offset=".35" stop-color="#ffd35c"/><stop offset=".8" stop-color="#e09c22"/><stop offset="1" stop-color="#b0701a"/></radialGradient>
  <linearGradient id="rimLight" x1="0" y1="0" x2="1" y2="1"><stop stop-color="#fff6d0"/><stop offset=".5" stop-color="#e6a630"/><stop offset="1" stop-color="#8a5a10"/></linearGradient>
  <circle r="60" fill="#8a5a10"/>
  <circle r="58" fill="url(#rimLight)"/>
  <circle r="49" fill="url(#gold)"/>
  <circle r="49" fill="none" stroke="#a8721a" stroke-width="2" opacity=".6"/>
  <circle r="43" fill="none" stroke="#c58a1e" stroke-width="2" stroke-dasharray="2 5" opacity=".8"/>
  <g fill="#e6a630" stroke="#fff0b8" stroke-width="1.5">
    <path d="M0-30C8-22 8-10 0-6C-8-10-8-22 0-30Z"/><path d="M0-30C8-22 8-10 0-6C-8-10-8-22 0-30Z" transform="rotate(72)"/>
    <path d="M0-30C8-22 8-10 0-6C-8-10-8-22 0-30Z" transform="rotate(144)"/><path d="M0-30C8-22 8-10 0-6C-8-10-8-22 0-30Z" transform="rotate(216)"/>
    <path d="M0-30C8-22 8-10 0-6C-8-10-8-22 0-30Z" transform="rotate(288)"/>
  </g>
  <circle r="7" fill="#fff0b8"/>
  <ellipse cx="-20" cy="-26" rx="16" ry="7" transform="rotate(-38 -20 -26)" fill="#ffffff" opacity=".75"/>
|||, 'data-scale="2"');

local coinShadow = svg.centred(180, 180, '<circle r="60" fill="#1c2a50" opacity=".4" filter="url(#soft)"/>');

// One dash and one gap; the line repeats it.
local dash = svg.picture(100, 24, '<rect x="6" y="4" width="44" height="16" rx="8" fill="#ffffff"/>', 'data-atlas="no"');

// The table's felt, in tiles that meet without a seam: its fibres are strewn the same at every edge.
local felt = svg.picture(500, 500, [
  '<rect width="500" height="500" fill="#4a94d0"/>',
  svg.scatter(420, 3, function(pick, i) '<path d="M%.1f %.1fl%.1f %.1f" stroke="%s" stroke-width="2" opacity=".25"/>'
                                        % [pick(1, 8, 492), pick(2, 8, 492), pick(3, -8, 8), pick(4, -8, 8), ['#82c4f2', '#3a7ab2', '#d3ecfd'][i % 3]]),
], 'data-scale="0.5"');

// What is printed on the felt: a ring with a star in the table's middle, and a quarter ring in each corner, so
// that the eye sees the table go by as the camera follows the coins.
local print = '#9fd0f5';
local ring = svg.centred(800, 800, |||
                                     <g fill="none" stroke="%(c)s" opacity=".55"><circle r="380" stroke-width="10"/><circle r="350" stroke-width="4"/><circle r="120" stroke-width="6"/></g>
                                     <g fill="%(c)s" opacity=".45"><path d="M0-300L40-40L300 0L40 40L0 300L-40 40L-300 0L-40-40Z"/></g>
                                   |||
                                   % { c: print }, 'data-scale="0.5"');
local corner = svg.picture(400, 400, '<g fill="none" stroke="%s" opacity=".55"><path d="M40 0A360 360 0 0 0 400 360" stroke-width="10"/><path d="M80 0A320 320 0 0 0 400 320" stroke-width="4"/></g>' % print, 'data-scale="0.5"');

// The wooden rails round the table.
local rail(width, height) = svg.picture(width, height, [
  |||
    <linearGradient id="wood" x2="%(x2)d" y2="%(y2)d"><stop stop-color="#f6d9a8"/><stop offset=".35" stop-color="#dfab6b"/><stop offset="1" stop-color="#9c6638"/></linearGradient>
    <rect width="%(w)d" height="%(h)d" rx="30" fill="url(#wood)"/>
    <rect width="%(w)d" height="%(h)d" rx="30" filter="url(#grain)" opacity=".35"/>
  ||| % { w: width, h: height, x2: if width > height then 0 else 1, y2: if width > height then 1 else 0 },
], 'data-scale="0.2"');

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
    <rect x="30" y="40" width="340" height="240" rx="36" fill="#dfab6b"/><rect x="46" y="56" width="308" height="208" rx="24" fill="#4a94d0"/>
    <path d="M110 110L290 110" stroke="#fff" stroke-width="8" stroke-dasharray="16 14" stroke-linecap="round"/>
  |||,
  std.join('', ['<g transform="translate(%d %d)"><circle r="34" fill="#1c2a50" opacity=".3" transform="translate(4 7)"/><circle r="34" fill="#8a5a10"/><circle r="31" fill="url(#gold)"/><circle r="22" fill="none" stroke="#c58a1e" stroke-width="3"/><ellipse cx="-11" cy="-14" rx="9" ry="4" transform="rotate(-38 -11 -14)" fill="#fff" opacity=".8"/></g>' % at for at in [[100, 110], [300, 110], [200, 220]]]),
  '<path d="M200 190v-40M188 162l12-14 12 14" stroke="#fff" stroke-width="7" fill="none" stroke-linecap="round" stroke-linejoin="round" opacity=".9"/>',
]);

{
  coin: coin,
  coinShadow: coinShadow,
  dash: dash,
  felt: felt,
  ring: ring,
  corner: corner,
  railAcross: rail(2900, 90),
  railAlong: rail(90, 4500),
  floor: floor,
  '/icons/yingBi': icon,
}
