local svg = import 'svg.libsonnet';

// A hundred pixels make one unit of the world; the beans are drawn at four times that.

// A bean seen from above: a plump oval with a pale eye along one side and a glint where the lamp catches it.
local bean(id, light, mid, dark, eye) = |||
  <radialGradient id="%(id)s" cx=".38" cy=".32" r=".75"><stop stop-color="%(light)s"/><stop offset=".55" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></radialGradient>
  <ellipse cx="6" cy="14" rx="86" ry="60" fill="#3d2a20" opacity=".35" filter="url(#soft)"/>
  <ellipse rx="88" ry="64" fill="url(#%(id)s)"/>
  <path d="M-30 52Q0 62 30 52" stroke="%(eye)s" stroke-width="12" stroke-linecap="round" fill="none"/>
  <ellipse cx="-30" cy="-28" rx="26" ry="13" transform="rotate(-18 -30 -28)" fill="#ffffff" opacity=".6"/>
  <ellipse cx="30" cy="-36" rx="8" ry="5" fill="#ffffff" opacity=".35"/>
||| % { id: id, light: light, mid: mid, dark: dark, eye: eye };

local red = bean('red', '#f08a7a', '#c23a3a', '#6e1a22', '#f6e6d0');
local soy = bean('soy', '#fff1c9', '#f2cf86', '#c48a3a', '#a86a3c');
local black = bean('black', '#7a7890', '#3a3848', '#17161f', '#d8d4e6');

// A linen cloth over the table, with a woven texture and a folded hem.
local cloth = svg.picture(1080, 2400, [
  |||
    <linearGradient id="linen" x2="0" y2="1"><stop stop-color="#fdf1dc"/><stop offset=".5" stop-color="#f7e6c6"/><stop offset="1" stop-color="#ecd9b8"/></linearGradient>
    <radialGradient id="lamp" cx=".35" cy=".3" r=".8"><stop stop-color="#fffaf0" stop-opacity=".8"/><stop offset="1" stop-color="#fffaf0" stop-opacity="0"/></radialGradient>
    <pattern id="weave" width="12" height="12" patternUnits="userSpaceOnUse"><path d="M0 3h12M0 9h12" stroke="#d8c29a" stroke-width="1.4" opacity=".5"/><path d="M3 0v12M9 0v12" stroke="#fffaf0" stroke-width="1.2" opacity=".45"/></pattern>
    <rect width="1080" height="2400" fill="url(#linen)"/>
    <rect width="1080" height="2400" fill="url(#weave)"/>
    <rect width="1080" height="2400" fill="url(#lamp)"/>
  |||,
  // A red stripe along either side, as on a kitchen cloth.
  '<g fill="#dd5f53" opacity=".55"><rect x="48" width="22" height="2400"/><rect x="86" width="8" height="2400"/><rect x="1010" width="22" height="2400"/><rect x="986" width="8" height="2400"/></g>',
  svg.scatter(40, 4, function(pick, i) '<path d="M%.0f %.0fq%.0f %.0f %.0f %.0f" stroke="#cdb588" stroke-width="3" fill="none" opacity=".35"/>'
                                       % [pick(1, 120, 900), pick(2, 0, 2400), pick(3, 30, 90), pick(4, -20, 20), pick(5, 80, 200), pick(6, -10, 10)]),
]);

// A glazed bowl seen from above: a thick rim in celadon, a deep well that darkens towards the middle, its shadow.
local bowl = |||
  <radialGradient id="well" cx=".45" cy=".42" r=".6"><stop stop-color="#e9f6ee"/><stop offset=".7" stop-color="#c4e2d2"/><stop offset="1" stop-color="#8fbfa8"/></radialGradient>
  <linearGradient id="rimGlaze" x1="0" y1="0" x2="1" y2="1"><stop stop-color="#e6f7ee"/><stop offset=".5" stop-color="#7fd8b6"/><stop offset="1" stop-color="#3f8f74"/></linearGradient>
  <circle cx="14" cy="22" r="300" fill="#3d2a20" opacity=".35" filter="url(#soft)"/>
  <circle r="300" fill="url(#rimGlaze)"/>
  <circle r="268" fill="#4f9a80"/>
  <circle r="262" fill="url(#well)"/>
  <circle r="262" fill="none" stroke="#3f8f74" stroke-width="10" opacity=".5"/>
  <path d="M-230 -150A280 280 0 0 1 -60 -282" stroke="#ffffff" stroke-width="16" stroke-linecap="round" fill="none" opacity=".75"/>
  <path d="M200 200A280 280 0 0 1 120 260" stroke="#ffffff" stroke-width="8" stroke-linecap="round" fill="none" opacity=".4"/>
  <circle r="110" fill="none" stroke="#b3d9c6" stroke-width="6" opacity=".6"/>
|||;

// The counter's plaque: a round of wood with a bevel.
local plaque = svg.centred(200, 200, |||
  <linearGradient id="plaqueWood" x1="0" y1="0" x2="1" y2="1"><stop stop-color="#f6d9a8"/><stop offset=".6" stop-color="#dfab6b"/><stop offset="1" stop-color="#9c6638"/></linearGradient>
  <circle cx="6" cy="10" r="88" fill="#3d2a20" opacity=".35" filter="url(#soft)"/>
  <circle r="88" fill="#9c6638"/>
  <circle r="82" fill="url(#plaqueWood)"/>
  <circle r="66" fill="#fdf1dc"/>
  <circle r="66" fill="none" stroke="#dfab6b" stroke-width="4"/>
  <path d="M-60 -40A70 70 0 0 1 -20 -74" stroke="#ffffff" stroke-width="8" stroke-linecap="round" fill="none" opacity=".7"/>
|||);

local placed(at, turn, size, picture) = '<g transform="translate(%d %d) rotate(%d) scale(%s) ">%s</g>' % [at[0], at[1], turn, size, picture];
local icon = svg.picture(400, 320, [
  '<g transform="translate(200 200) scale(0.36)">%s</g>' % bowl,
  svg.times(9, function(i) placed([150 + 26 * (i % 4) + 8 * (i % 2), 186 + 24 * std.floor(i / 4)], 30 * i, 0.2, [red, soy, black][i % 3])),
  placed([78, 78], -20, 0.34, red),
  placed([316, 62], 40, 0.34, soy),
  placed([340, 150], 10, 0.34, black),
  '<path d="M96 96Q150 120 170 160" stroke="#3d3a50" stroke-width="6" stroke-dasharray="4 14" stroke-linecap="round" fill="none" opacity=".45"/>',
]);

{
  red: svg.centred(200, 160, red),
  soy: svg.centred(200, 160, soy),
  black: svg.centred(200, 160, black),
  cloth: cloth,
  bowl: svg.centred(640, 640, bowl),
  plaque: plaque,
  '/icons/chanYuan': icon,
}
