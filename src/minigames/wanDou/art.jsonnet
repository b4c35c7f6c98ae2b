local svg = import 'svg.libsonnet';

// A flip-top lighter on a table: a coral enamel case, a chrome lid on a hinge at its left, and inside, the chimney
// with its wick and flint wheel.
local chrome = |||
  <linearGradient id="chrome" x2="1"><stop stop-color="#7a7498"/><stop offset=".18" stop-color="#c9c6d8"/><stop offset=".34" stop-color="#f4f2fa"/><stop offset=".5" stop-color="#b8b4cc"/><stop offset=".8" stop-color="#e4e2ee"/><stop offset="1" stop-color="#6a6088"/></linearGradient>
|||;
local enamel = |||
  <linearGradient id="enamel" x2="1"><stop stop-color="#b84a44"/><stop offset=".2" stop-color="#ff8f7d"/><stop offset=".36" stop-color="#ffd9d0"/><stop offset=".52" stop-color="#ff8f7d"/><stop offset="1" stop-color="#c0524a"/></linearGradient>
|||;

local body = svg.centred(440, 640, [
  chrome,
  enamel,
  svg.blur('near', 10),
  // The case: chrome trim at the top, enamel below with a pressed line that runs round it.
  '<path d="M-190-280H190V220Q190 280 130 280H-130Q-190 280-190 220Z" fill="url(#enamel)"/>',
  '<path d="M-190-280H190V-236H-190Z" fill="url(#chrome)"/><path d="M-190-236H190" stroke="#6a6088" stroke-width="3"/>',
  '<path d="M-168-200H168V200Q168 256 116 256H-116Q-168 256-168 200Z" fill="none" stroke="#ffd9d0" stroke-width="4" opacity=".55"/>',
  '<path d="M-164-196H164V196Q164 252 112 252H-112Q-164 252-164 196Z" fill="none" stroke="#b84a44" stroke-width="3" opacity=".5"/>',
  // An engraved sprig on the front.
  '<g fill="none" stroke="#b84a44" stroke-width="6" stroke-linecap="round" opacity=".55" transform="translate(0 20)">',
  '<path d="M0 120C-10 40 10-40 0-120"/>',
  svg.times(5, function(i) local y = 80 - 44 * i; '<path d="M%d %dq-60-10-70-50q50 4 70 40zM%d %dq60-10 70-50q-50 4-70 40z"/>' % [-2 + i % 2 * 3, y, 2 - i % 2 * 3, y - 20]),
  '</g>',
  '<path d="M-150-220V230" stroke="#fff" stroke-width="14" stroke-linecap="round" opacity=".35"/>',
  '<path d="M-118-226V238" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".5"/>',
  // The hinge's barrel, at the top of the left side.
  '<rect x="-204" y="-300" width="30" height="70" rx="14" fill="url(#chrome)" stroke="#6a6088" stroke-width="3"/>',
]);

local insert = svg.centred(360, 380, [
  chrome,
  '<radialGradient id="wheel" cx=".4" cy=".35"><stop stop-color="#f4f2fa"/><stop offset="1" stop-color="#5a5470"/></radialGradient>',
  '<path d="M-150 130V-90Q-150-110-130-110H130Q150-110 150-90V130Z" fill="url(#chrome)"/>',
  svg.times(3, function(row) svg.times(4, function(i)
    '<circle cx="%d" cy="%d" r="15" fill="#3d3a50" opacity=".75"/><circle cx="%d" cy="%d" r="15" fill="none" stroke="#fff" stroke-width="3" opacity=".4"/>'
    % [-96 + 64 * i, -44 + 56 * row, -96 + 64 * i, -42 + 56 * row])),
  '<path d="M-150-110H150" stroke="#6a6088" stroke-width="4"/>',
  // The wick, blackened at its tip, and the knurled wheel on its post beside it.
  '<rect x="-16" y="-142" width="32" height="40" rx="10" fill="#fffaf0"/><rect x="-16" y="-142" width="32" height="16" rx="8" fill="#5a5470"/>',
  '<rect x="84" y="-150" width="18" height="48" fill="#8a84a8"/>',
  '<circle cx="100" cy="-142" r="32" fill="url(#wheel)" stroke="#4a4468" stroke-width="3"/>',
  '<circle cx="100" cy="-142" r="32" fill="none" stroke="#3d3a50" stroke-width="6" stroke-dasharray="3 5" opacity=".6"/>',
  '<circle cx="100" cy="-142" r="8" fill="#4a4468"/>',
]);

// Drawn so that the hinge, at the lid's bottom-left corner, is the picture's pivot.
local lid = svg.picture(440, 320, [
  chrome,
  '<path d="M30 290V90Q30 30 90 30H350Q410 30 410 90V290Z" fill="url(#chrome)"/>',
  '<path d="M30 290H410" stroke="#6a6088" stroke-width="4"/>',
  '<path d="M60 270V100Q60 60 100 60" fill="none" stroke="#fff" stroke-width="14" stroke-linecap="round" opacity=".55"/>',
  '<path d="M36 250H404" stroke="#6a6088" stroke-width="3" opacity=".6"/><path d="M36 254H404" stroke="#fff" stroke-width="2" opacity=".6"/>',
], 'data-pivot="0.068 0.094"');

// The flame: a warm body on a blue root.
local flame = svg.picture(220, 400, [
  svg.blur('edge', 5, [0.2, 0.1]),
  '<radialGradient id="body" cx=".5" cy=".78" r=".7"><stop stop-color="#fff6c0"/><stop offset=".35" stop-color="#ffcb52"/><stop offset=".75" stop-color="#ff8f4a"/><stop offset="1" stop-color="#dd5f53" stop-opacity="0"/></radialGradient>',
  '<path d="M110 20C150 110 200 190 190 270C182 340 150 380 110 380C70 380 38 340 30 270C20 190 70 110 110 20Z" fill="url(#body)" filter="url(#edge)"/>',
  '<ellipse cx="110" cy="354" rx="30" ry="20" fill="#82c4f2" opacity=".55" filter="url(#edge)"/>',
], 'data-pivot="0.5 0.06"');

// The flame's bright heart, which stretches on its own.
local heart = svg.picture(220, 400, [
  svg.blur('edge', 5, [0.2, 0.1]),
  '<path d="M110 120C136 190 160 240 154 290C148 336 132 360 110 360C88 360 72 336 66 290C60 240 84 190 110 120Z" fill="#fffaf0" opacity=".85" filter="url(#edge)"/>',
], 'data-pivot="0.5 0.06"');

local glow = svg.centred(700, 700, [
  '<radialGradient id="warm"><stop stop-color="#ffcb52" stop-opacity=".55"/><stop offset=".4" stop-color="#ffcb52" stop-opacity=".18"/><stop offset="1" stop-color="#ffcb52" stop-opacity="0"/></radialGradient>',
  '<circle r="350" fill="url(#warm)"/>',
]);

// Dusk in a quiet room: a lilac wall, a wooden table and the lamp-less gloom that the flame lights.
local scene = svg.picture(1080, 2400, [
  '<linearGradient id="wall" x2="0" y2="1"><stop stop-color="#8468cf"/><stop offset=".6" stop-color="#b6a1ee"/><stop offset="1" stop-color="#e8defc"/></linearGradient>',
  '<linearGradient id="top" x2="0" y2="1"><stop stop-color="#dfab6b"/><stop offset="1" stop-color="#f6d9a8"/></linearGradient>',
  '<rect width="1080" height="1520" fill="url(#wall)"/>',
  svg.times(12, function(i) '<rect x="%d" width="4" height="1520" fill="#fff" opacity=".12"/>' % (45 + 90 * i)),
  '<rect y="1500" width="1080" height="900" fill="url(#top)"/><rect y="1500" width="1080" height="900" filter="url(#grain)"/>',
  '<rect y="1500" width="1080" height="12" fill="#9c6638" opacity=".5"/>',
  '<rect y="2080" width="1080" height="40" fill="#fff3d8" opacity=".7"/><rect y="2120" width="1080" height="280" fill="#9c6638"/>',
  '<rect y="2120" width="1080" height="280" filter="url(#grain)"/>',
  '<ellipse cx="624" cy="1718" rx="330" ry="50" fill="url(#spot)"/>',
  // A print on the wall, a stack of books and an unlit candle in a jar keep it company.
  '<g transform="translate(760 620)"><rect width="230" height="290" rx="12" fill="#3d3a50" opacity=".25" filter="url(#soft)" transform="translate(8 16)"/>',
  '<rect width="230" height="290" rx="12" fill="#9c6638"/><rect width="230" height="282" rx="12" fill="url(#wood)"/><rect x="22" y="22" width="186" height="238" rx="4" fill="#fffaf0"/>',
  '<path d="M115 230V90" stroke="#4f9440" stroke-width="6"/><path d="M115 120q-50-20-56-70q46 6 56 70zM115 160q50-20 56-70q-46 6-56 70zM115 200q-46-16-52-60q42 6 52 60z" fill="#8fcb5a"/></g>',
  '<g transform="translate(80 1560)"><ellipse cx="130" cy="150" rx="170" ry="26" fill="url(#spot)"/>',
  svg.rect(0, 92, 250, 50, 10, 'fill="#4a94d0"') + svg.rect(0, 92, 250, 14, 8, 'fill="#82c4f2"') + svg.rect(236, 96, 10, 42, 4, 'fill="#fffaf0"'),
  svg.rect(16, 46, 220, 46, 10, 'fill="#45ad8c"') + svg.rect(16, 46, 220, 12, 8, 'fill="#7fd8b6"') + svg.rect(222, 50, 10, 38, 4, 'fill="#fffaf0"'),
  svg.rect(6, 4, 236, 42, 10, 'fill="#e09c22"') + svg.rect(6, 4, 236, 12, 8, 'fill="#ffcb52"') + svg.rect(228, 8, 10, 34, 4, 'fill="#fffaf0"'),
  '</g>',
  '<g transform="translate(910 1560)"><ellipse cx="6" cy="132" rx="110" ry="20" fill="url(#spot)"/>',
  '<path d="M-70 0V110Q-70 132-48 132H48Q70 132 70 110V0Z" fill="#d3ecfd" opacity=".55"/><path d="M-62 50V108Q-62 124-46 124H46Q62 124 62 108V50Z" fill="#fdf1dc"/>',
  '<ellipse cy="50" rx="62" ry="10" fill="#fffaf0"/><path d="M0 50V26" stroke="#3d3a50" stroke-width="5" stroke-linecap="round"/>',
  '<ellipse cy="0" rx="70" ry="12" fill="none" stroke="#fff" stroke-width="5" opacity=".8"/><path d="M-54 14V108" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".6"/></g>',
], 'data-scale="0.5" data-atlas="no"');

{
  body: body,
  insert: insert,
  lid: lid,
  flame: flame,
  heart: heart,
  glow: glow,
  scene: scene,
  '/icons/wanDou': svg.picture(400, 320, [
    chrome,
    enamel,
    '<radialGradient id="warm"><stop stop-color="#ffcb52" stop-opacity=".6"/><stop offset="1" stop-color="#ffcb52" stop-opacity="0"/></radialGradient>',
    '<radialGradient id="body" cx=".5" cy=".78" r=".7"><stop stop-color="#fff6c0"/><stop offset=".4" stop-color="#ffcb52"/><stop offset="1" stop-color="#ff8f4a"/></radialGradient>',
    '<ellipse cx="216" cy="300" rx="110" ry="14" fill="url(#spot)"/>',
    '<circle cx="216" cy="70" r="90" fill="url(#warm)"/>',
    '<path d="M150 178V280Q150 300 170 300H262Q282 300 282 280V178Z" fill="url(#enamel)"/><path d="M150 178H282V190H150Z" fill="url(#chrome)"/>',
    '<path d="M164 178V118Q164 110 172 110H260Q268 110 268 118V178Z" fill="url(#chrome)"/>',
    '<g fill="#3d3a50" opacity=".7"><circle cx="190" cy="136" r="7"/><circle cx="216" cy="136" r="7"/><circle cx="242" cy="136" r="7"/><circle cx="190" cy="160" r="7"/><circle cx="216" cy="160" r="7"/><circle cx="242" cy="160" r="7"/></g>',
    '<path d="M216 20C236 60 256 80 252 104C248 120 236 128 216 128C196 128 184 120 180 104C176 80 196 60 216 20Z" fill="url(#body)"/>',
    '<path d="M216 64C226 84 234 96 232 108C230 118 224 122 216 122C208 122 202 118 200 108C198 96 206 84 216 64Z" fill="#fffaf0"/>',
    '<g transform="rotate(-100 150 178)"><path d="M150 178V132Q150 116 166 116H266Q282 116 282 132V178Z" fill="url(#chrome)"/></g>',
  ]),
}
