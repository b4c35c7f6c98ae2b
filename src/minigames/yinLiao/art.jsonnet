local fruits = import 'fruits.libsonnet';
local svg = import 'svg.libsonnet';

local scaled(x, y, body) = '<g transform="scale(%s %s)">%s</g>' % [x, y, body];
// Leaves and tips reach beyond the radius.
local skin(fruit) =
  svg.centred(std.ceil(fruit.radii[0] * 2.44), std.ceil(fruit.radii[1] * 2.6), scaled(fruit.radii[0] / 100, fruit.radii[1] / 100, fruit.skin));
local face(fruit) = local size = 2 * fruit.radii[0]; svg.centred(size, size, scaled(size / 202, size / 202, fruit.face));

// White, to be tinted: blobs and rays that are blurred together and sharpened again.
local splash(take) = svg.centred(760, 760, [
  |||
    <filter id="pool" filterUnits="userSpaceOnUse" x="-380" y="-380" width="760" height="760" color-interpolation-filters="sRGB">
      <feGaussianBlur stdDeviation="9"/><feComponentTransfer><feFuncA type="linear" slope="12" intercept="-5"/></feComponentTransfer>
    </filter><g fill="#fff" filter="url(#pool)"><circle r="135"/>
  |||,
  svg.times(13, function(i)
    local reach = 160 + 130 * svg.chance(i, take), blob = 16 + 18 * svg.chance(i, take + 5);
    '<g transform="rotate(%s)"><path d="M-40-110Q-6-150-9 %sh18Q6-150 40-110Z"/><ellipse cy="%s" rx="%s" ry="%s"/><circle cx="48" cy="%s" r="%s"/></g>'
    % [i * 27.7 + 14 * svg.chance(i, take + 9), -reach, -reach, blob, blob * 1.25, -230 - 110 * svg.chance(i, take + 3), blob * 0.6]),
  '</g>',
], 'data-scale="0.6"');

local stripe = 135;
// Reaches down 250 from the top edge, to give the overlay something to lie on.
local awning = svg.picture(1080, 330, [
  '<linearGradient id="fold" x2="0" y2="1"><stop stop-color="#7a3040" stop-opacity=".2"/><stop offset=".62" stop-color="#fff" stop-opacity=".2"/><stop offset=".66" stop-color="#7a3040" stop-opacity=".14"/><stop offset="1" stop-color="#7a3040" stop-opacity=".03"/></linearGradient>',
  '<g fill="#2c4f86" opacity=".34" filter="url(#soft)">' + svg.times(10, function(i) '<circle cx="%s" cy="228" r="70"/>' % ((i - 0.4) * stripe)) + '</g>',
  svg.times(8, function(i)
    local cloth = '<path d="M%s 0h%s V196a67.5 62 0 0 1-%s 0Z" ' % [i * stripe, stripe, stripe];
    cloth + 'transform="translate(0 8)" fill="%s"/>' % ['#dd5f53', '#ecd9b8'][i % 2]
    + cloth + 'fill="%s"/>' % ['#ff8f7d', '#fffaf0'][i % 2] + cloth + 'fill="url(#fold)"/>'),
  '<path d="M0 178H1080" stroke="#fff" stroke-width="3" stroke-dasharray="14 10" opacity=".7"/>',
]);

local wall = svg.picture(1080, 2400, [
  '<linearGradient id="paint" x2=".2" y2="1"><stop stop-color="#a9dcf8"/><stop offset=".6" stop-color="#82c4f2"/><stop offset="1" stop-color="#68b0e6"/></linearGradient>',
  '<rect width="1080" height="2400" fill="url(#paint)"/>',
  svg.times(6, function(i)
    '<rect x="%s" width="180" height="2400" fill="#fff" opacity="%s"/><path d="M%s 0V2400" stroke="#4a94d0" stroke-width="6" opacity=".36"/><path d="M%s 0V2400" stroke="#fff" stroke-width="4" opacity=".3"/>'
    % [i * 180, 0.09 * svg.chance(i), i * 180, i * 180 + 6]),
  svg.times(70, function(i)
    '<path d="M%s %sq%s 150 0 %s" fill="none" stroke="#4a94d0" stroke-width="3" stroke-linecap="round" opacity=".1"/>'
    % [1080 * svg.chance(i, 1), 2300 * svg.chance(i, 2), 24 * svg.chance(i, 3) - 12, 200 + 200 * svg.chance(i, 4)]),
  '<path d="M-100 500L1200 1250V1620L-100 870ZM-100 980L1200 1730V1850L-100 1100Z" fill="#fffaf0" opacity=".15" filter="url(#soft)"/>',
], 'data-scale="0.5"');

local bunting = svg.picture(1080, 230, [
  '<path d="M-10 20Q540 190 1090 20" fill="none" stroke="#fffaf0" stroke-width="6"/>',
  svg.times(9, function(i)
    local t = (i + 0.5) / 9, flag = '<path d="M-44 0H44L5 88Q0 96-5 88Z" ';
    '<g transform="translate(%s %s) rotate(%s)">' % [1100 * t - 10, 18 + 340 * t * (1 - t), 17 - 34 * t]
    + flag + 'transform="translate(8 14)" fill="#2c4f86" opacity=".14"/>' + flag + 'fill="url(#%s)"/>' % ['honey', 'mint', 'coral', 'cream', 'lilac'][i % 5]
    + '<path d="M-42 4H42" stroke="#fff" stroke-width="7" opacity=".6"/></g>'),
]);

local counter = svg.picture(1080, 250, |||
  <rect x="-60" y="30" width="1200" height="80" fill="#2c4f86" opacity=".25" filter="url(#soft)"/>
  <rect y="150" width="1080" height="100" fill="#c98f52"/><rect y="150" width="1080" height="100" filter="url(#grain)"/>
  <path d="M135 150v100m135 0v-100m135 0v100m135 0v-100m135 0v100m135 0v-100m135 0v100" stroke="#9c6638" stroke-width="5"/>
  <rect x="-60" y="130" width="1200" height="56" fill="#5a3418" opacity=".5" filter="url(#soft)"/>
  <rect y="40" width="1080" height="90" fill="#f3d29c"/><rect y="124" width="1080" height="42" fill="#dfab6b"/>
  <rect y="40" width="1080" height="126" filter="url(#grain)" opacity=".8"/>
  <path d="M0 124H1080M0 42H1080" stroke="#fff4dc" stroke-width="4" opacity=".8"/>
|||);

// A tumbler of one fruit's juice, with a straw and a slice on its rim.
local glass(fruit) = svg.picture(260, 340, |||
  <ellipse cx="128" cy="314" rx="104" ry="22" fill="url(#spot)"/>
  <path d="M112 280L84 52L44 22" fill="none" stroke="#fffaf0" stroke-width="13" stroke-linejoin="round" stroke-linecap="round"/>
  <path d="M112 280L84 52L44 22" fill="none" stroke="#45ad8c" stroke-width="13" stroke-dasharray="12 14" stroke-linejoin="round"/>
  <g transform="translate(186 106) scale(.56)">%(face)s</g>
  <path d="M40 110H190L174 300Q172 316 156 316H74Q58 316 56 300Z" fill="#fff" opacity=".42"/>
  <path d="M49 146H181L169 288Q168 298 156 298H74Q62 298 61 288Z" fill="%(juice)s"/>
  <path d="M146 146H181L169 288Q168 298 156 298H110Q146 280 146 146Z" fill="#a03020" opacity=".13"/>
  <ellipse cx="115" cy="146" rx="66" ry="10" fill="%(juice)s"/><ellipse cx="115" cy="146" rx="66" ry="10" fill="#fff" opacity=".45"/>
  <g fill="#fff" opacity=".35"><rect x="106" y="164" width="42" height="42" rx="9" transform="rotate(16 127 185)"/><circle cx="100" cy="240" r="5"/><circle cx="130" cy="262" r="4"/></g>
  <g fill="none" stroke="#fff" stroke-linecap="round"><path d="M40 110L56 300Q58 316 74 316H156Q172 316 174 300L190 110" stroke-width="4" opacity=".85"/>
  <ellipse cx="115" cy="110" rx="75" ry="11" stroke-width="4" opacity=".9"/><path d="M64 168L73 272" stroke-width="10" opacity=".6"/></g>
||| % fruit, 'data-pivot="0.45 0.07"');

local blade = svg.centred(900, 120, |||
  <path d="M-440 0Q0-50 440 0Q0 50-440 0Z" fill="#fff" opacity=".6" filter="url(#soft)"/>
  <path d="M-446 0Q0-24 446 0Q0 24-446 0Z" fill="#fff"/>
|||, 'data-scale="0.5"');

local drop = svg.centred(64, 80, |||
  <path d="M-9 31C-18 16-28 6-28-10A28 28 0 0 1 28-10C28 6 18 16 9 31Q0 43-9 31Z" fill="#e9e2e2"/><circle cx="-3" cy="-12" r="22" fill="#fff"/>
|||);

{ [fruit.name]: skin(fruit) for fruit in fruits }
+ { [fruit.name + '-face']: face(fruit) for fruit in fruits }
+ { ['splash' + take]: splash(take) for take in [1, 2, 3] }
+ { ['glass-' + fruit.name]: glass(fruit) for fruit in fruits[0:3] }
+ { awning: awning, wall: wall, bunting: bunting, counter: counter, blade: blade, drop: drop }
+ {
  local melon = fruits[0],
  local half(fruit, place, id) =
    '<g transform="%s"><clipPath id="%sLow"><rect x="-130" width="260" height="130"/></clipPath><g clip-path="url(#%sLow)">%s</g><g transform="scale(1 .56)">%s</g></g>'
    % [place, id, id, fruit.skin, fruit.face],
  '/icons/yinLiao': svg.picture(400, 320, [
    '<ellipse cx="200" cy="292" rx="160" ry="22" fill="url(#spot)"/>',
    half(melon, 'translate(140 150) rotate(38) scale(1.18)', 'left'),
    half(melon, 'translate(284 176) rotate(-42) scale(.98)', 'right'),
    '<g fill="#ff5d68"><ellipse cx="232" cy="62" rx="9" ry="15" transform="rotate(14 232 62)"/><ellipse cx="274" cy="44" rx="7" ry="11" transform="rotate(34 274 44)"/><ellipse cx="194" cy="34" rx="6" ry="10" transform="rotate(-14 194 34)"/><circle cx="238" cy="20" r="5"/></g>',
  ]),
}
