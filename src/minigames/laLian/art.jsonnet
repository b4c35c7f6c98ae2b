local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local gradient(id, stops, way='x2="0" y2="1"') =
  '<linearGradient id="%s" %s>%s</linearGradient>' % [id, way, std.join('', ['<stop offset="%s" stop-color="%s"/>' % stop for stop in stops])];
local radial(id, stops, at='cx=".4" cy=".35" r=".7"') =
  '<radialGradient id="%s" %s>%s</radialGradient>' % [id, at, std.join('', ['<stop offset="%s" stop-color="%s"/>' % stop for stop in stops])];
local near = svg.blur('near', 6);
local wide = svg.blur('wide', 16, [0.5, 0.5]);

// An evening study: a dusky window, a shelf of books, and a honey-coloured desk whose top runs from 1400 to 1900.
local room = svg.picture(1080, 2400, [
  gradient('wall', [[0, '#f4e9f7'], [1, '#dccdea']]),
  gradient('dusk', [[0, '#7b82c9'], [0.55, '#c99ac4'], [1, '#f6c39a']]),
  gradient('desk', [[0, '#f0c888'], [1, '#d9a15e']]),
  gradient('front', [[0, '#c48748'], [1, '#a86c35']]),
  radial('lampGlow', [[0, '#fff3d6'], [1, '#fff3d600']], 'cx=".5" cy=".5" r=".5"'),
  near,
  wide,
  '<rect width="1080" height="1420" fill="url(#wall)"/>',
  // The window, with the first stars.
  svg.rect(96, 330, 470, 620, 40, 'fill="#3d3a50" opacity=".12" filter="url(#near)"'),
  svg.rect(90, 310, 470, 620, 40, 'fill="#fffaf0"'),
  svg.rect(116, 336, 418, 568, 24, 'fill="url(#dusk)"'),
  '<path d="M116 780Q230 700 330 760T534 730V904H116Z" fill="#6f6aa8" opacity=".75"/>',
  '<path d="M116 840Q260 790 380 830T534 812V904H116Z" fill="#56528c"/>',
  svg.times(14, function(i) '<circle cx="%s" cy="%s" r="%s" fill="#fff" opacity="%s"/>'
                            % [140 + 370 * svg.chance(i), 360 + 300 * svg.chance(i, 2), 2 + 3 * svg.chance(i, 3), 0.5 + 0.5 * svg.chance(i, 4)]),
  '<circle cx="440" cy="430" r="34" fill="#fff7d8"/><circle cx="456" cy="420" r="30" fill="url(#dusk)"/>',
  '<path d="M325 336V904M116 620H534" stroke="#fffaf0" stroke-width="16"/>',
  // A shelf of books on the right.
  '<rect x="640" y="712" width="380" height="26" rx="8" fill="#3d3a50" opacity=".18" filter="url(#near)"/>',
  svg.rect(630, 690, 400, 30, 10, 'fill="#c98f55"') + svg.rect(630, 690, 400, 10, 5, 'fill="#e9bd86"'),
  std.join('', [
    local b = book, x = b[0], w = b[1], h = b[2], c = b[3];
    svg.rect(x, 690 - h, w, h, 8, 'fill="%s"' % c) + svg.rect(x + 6, 700 - h, w - 12, 10, 4, 'fill="#fff" opacity=".45"')
    + svg.rect(x + 6, 690 - h * 0.55, w - 12, 8, 3, 'fill="#fff" opacity=".35"')
    for book in [
      [660, 52, 210, palette.sky.dark],
      [716, 44, 180, palette.coral.mid],
      [764, 60, 230, palette.mint.dark],
      [828, 40, 170, palette.honey.mid],
    ]
  ]),
  '<g transform="translate(920 690)"><ellipse cy="-4" rx="56" ry="8" fill="#3d3a50" opacity=".2"/>'
  + '<path d="M-20 -150H20V-96L56 -14Q60 0 46 0H-46Q-60 0-56 -14L-20 -96Z" fill="#e8f4fa" opacity=".9" stroke="#9fc2d8" stroke-width="5"/>'
  + '<path d="M-34 -50H34L52 -14Q56 -4 44 -4H-44Q-56 -4-52 -14Z" fill="%s" opacity=".8"/>' % palette.leaf.mid
  + '<rect x="-14" y="-140" width="8" height="70" rx="4" fill="#fff" opacity=".7"/></g>',
  // The desk: its top seen from above the front edge, with grain, and its front below.
  '<rect y="1400" width="1080" height="500" fill="url(#desk)"/>',
  '<rect y="1400" width="1080" height="500" filter="url(#grain)"/>',
  '<rect y="1380" width="1080" height="30" fill="#3d3a50" opacity=".15" filter="url(#near)"/>',
  '<rect y="1400" width="1080" height="8" fill="#fff" opacity=".3"/>',
  '<rect y="1900" width="1080" height="500" fill="url(#front)"/>',
  '<rect y="1900" width="1080" height="14" fill="#f6d9a8" opacity=".8"/>',
  '<rect y="1914" width="1080" height="30" fill="#3d3a50" opacity=".2" filter="url(#near)"/>',
  svg.rect(380, 2010, 320, 150, 26, 'fill="#b47a40" stroke="#8e5a2c" stroke-width="6"'),
  svg.rect(490, 2070, 100, 24, 12, 'fill="#6e4522"'),
]);

// The glass lamp, half full of spirit, with its metal collar and white wick. The wick's tip is 205 above its middle.
local lampPath = 'M-52-150C-52-96-170-60-170 40C-170 120-150 176-130 190H130C150 176 170 120 170 40C170-60 52-96 52-150Z';
local lamp = svg.centred(380, 440, [
  radial('glass', [[0, '#ffffff'], [0.6, '#eaf5fb'], [1, '#bcdcef']], 'cx=".35" cy=".35" r=".8"'),
  gradient('spirit', [[0, '#bfe6fb'], [1, '#7dc1ea']]),
  gradient('chrome', [[0, '#8e9aa6'], [0.35, '#f3f6f9'], [0.6, '#c4ceda'], [1, '#7b8794']], 'x2="1" y2="0"'),
  near,
  wide,
  '<ellipse cy="196" rx="170" ry="22" fill="#3d3a50" opacity=".3" filter="url(#wide)"/>',
  '<clipPath id="inside"><path d="%s"/></clipPath>' % lampPath,
  '<path d="%s" fill="url(#glass)" opacity=".92"/>' % lampPath,
  '<g clip-path="url(#inside)"><rect x="-180" y="30" width="360" height="170" fill="url(#spirit)" opacity=".85"/>'
  + '<ellipse cy="30" rx="180" ry="10" fill="#e4f5ff"/><rect x="-180" y="180" width="360" height="20" fill="#6aaedb" opacity=".6"/></g>',
  '<path d="%s" fill="none" stroke="#8fbcd8" stroke-width="6"/>' % lampPath,
  '<path d="M-130 10C-136 60-126 110-104 150" fill="none" stroke="#fff" stroke-width="14" stroke-linecap="round" opacity=".8"/>',
  '<path d="M120 -20C136 20 140 60 134 90" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".5"/>',
  // The collar and the wick.
  svg.rect(-66, -160, 132, 40, 12, 'fill="url(#chrome)"'),
  svg.rect(-66, -160, 132, 10, 5, 'fill="#fff" opacity=".6"'),
  svg.rect(-24, -190, 48, 34, 8, 'fill="#d9b25e"') + svg.rect(-24, -190, 48, 8, 4, 'fill="#f6dc9a"'),
  svg.rect(-12, -208, 24, 24, 8, 'fill="#fbf6ea"'),
  '<path d="M-12 -196h24M-12 -188h24" stroke="#d8cfb8" stroke-width="3"/>',
  '<ellipse cy="-206" rx="11" ry="5" fill="#6b5a4a"/>',
]);

// The glass cap: a thimble with a thick lip.
local cap = svg.centred(160, 190, [
  radial('capGlass', [[0, '#ffffff'], [0.7, '#e6f3fa'], [1, '#b7d8ec']], 'cx=".35" cy=".3" r=".8"'),
  near,
  '<path d="M-62 78V-30C-62-70-34-86 0-86S62-70 62-30V78Z" fill="url(#capGlass)" opacity=".9"/>',
  '<path d="M-62 78V-30C-62-70-34-86 0-86S62-70 62-30V78" fill="none" stroke="#8fbcd8" stroke-width="6"/>',
  svg.rect(-72, 66, 144, 24, 10, 'fill="#d2e8f4" stroke="#8fbcd8" stroke-width="5"'),
  '<path d="M-40 50V-24C-40-46-28-58-14-62" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity=".8"/>',
]);

// The lamp's flame, its foot at the bottom middle: a blue root, an amber body and a pale heart.
local flame = svg.picture(120, 220, [
  radial('halo', [[0, '#ffe9b0'], [1, '#ffe9b000']], 'cx=".5" cy=".6" r=".5"'),
  '<ellipse cx="60" cy="130" rx="60" ry="90" fill="url(#halo)" opacity=".8"/>',
  '<path d="M60 12C78 60 100 108 98 156C96 196 80 214 60 214S24 196 22 156C20 108 42 60 60 12Z" fill="#ffb347"/>',
  '<path d="M60 60C72 96 84 126 82 160C80 190 72 202 60 202S40 190 38 160C36 126 48 96 60 60Z" fill="#ffe27a"/>',
  '<path d="M60 120C66 140 72 156 70 172C68 190 64 196 60 196S52 190 50 172C48 156 54 140 60 120Z" fill="#fffbe8"/>',
  '<path d="M30 188C34 204 46 216 60 216S86 204 90 188C80 198 70 202 60 202S40 198 30 188Z" fill="#6fa8ff" opacity=".85"/>',
]);

// A match: a pale wooden stick with a red head at the top; burning, its head is black and a flame stands on it.
local stick = gradient('stick', [[0, '#f3dcae'], [0.5, '#fbecc9'], [1, '#d9b77e']], 'x2="1" y2="0"');
local matchBody(head, rest) = svg.centred(80, 360, [
  stick,
  near,
  '<rect x="-6" y="-130" width="24" height="300" rx="8" fill="#3d3a50" opacity=".18" filter="url(#near)"/>',
  svg.rect(-11, -140, 22, 300, 8, 'fill="url(#stick)"'),
  '<path d="M-4 -120V150" stroke="#c9a468" stroke-width="2" opacity=".6"/>',
  head,
  rest,
]);
local redHead = '<ellipse cy="-140" rx="22" ry="30" fill="#c0392b"/><ellipse cx="-6" cy="-150" rx="8" ry="10" fill="#f08a7a"/>';
local burntHead = '<ellipse cy="-140" rx="20" ry="27" fill="#3b2f2f"/><ellipse cy="-150" rx="12" ry="10" fill="#ff8c42" opacity=".8"/>';
// The match lying on the desk.
local groundMatch = svg.centred(360, 90, [
  stick,
  near,
  '<rect x="-140" y="4" width="290" height="20" rx="8" fill="#3d3a50" opacity=".25" filter="url(#near)"/>',
  '<g transform="rotate(-8)">' + svg.rect(-150, -10, 290, 22, 8, 'fill="url(#stick)"')
  + '<ellipse cx="146" rx="30" ry="22" fill="#c0392b"/><ellipse cx="138" cy="-7" rx="10" ry="7" fill="#f08a7a"/></g>',
]);
// The ash of a match: a bent black stick with a few embers.
local ashMatch = svg.centred(80, 360, [
  near,
  '<path d="M0 160C-2 80 4 20-2 -40C-6 -80 6 -110 -4 -150" fill="none" stroke="#3d3a50" stroke-width="14" stroke-linecap="round"/>',
  '<path d="M0 160C-2 100 2 60 0 20" fill="none" stroke="#f3dcae" stroke-width="12" stroke-linecap="round"/>',
  '<path d="M-2 -40C-6 -80 6 -110 -4 -150" fill="none" stroke="#6b6470" stroke-width="8" stroke-linecap="round" opacity=".8"/>',
  '<circle cx="-4" cy="-150" r="6" fill="#ff8c42"/><circle cx="2" cy="-90" r="4" fill="#ff8c42" opacity=".7"/>',
]);

// The matchbox, lying flat: a label with a sleeping moon, and a striking strip along each long side.
local box = svg.centred(460, 280, [
  near,
  wide,
  gradient('sleeve', [[0, '#fff1d6'], [1, '#f1d6a8']]),
  svg.rect(-210, -100, 430, 220, 26, 'fill="#3d3a50" opacity=".25" filter="url(#wide)"'),
  svg.rect(-214, -116, 428, 232, 22, 'fill="#b98a4e"'),
  svg.rect(-214, -124, 428, 232, 22, 'fill="url(#sleeve)"'),
  // The strips: brown grit, speckled.
  svg.rect(-214, -124, 428, 36, 14, 'fill="#7a4b2e"') + svg.rect(-214, 72, 428, 36, 14, 'fill="#7a4b2e"'),
  svg.times(120, function(i) '<circle cx="%s" cy="%s" r="2.4" fill="#b07a52" opacity=".8"/>'
                             % [-206 + 412 * svg.chance(i), (if i % 2 == 0 then -118 else 78) + 24 * svg.chance(i, 2)]),
  // The label.
  svg.rect(-150, -74, 300, 132, 18, 'fill="%s"' % palette.sky.dark),
  svg.rect(-140, -64, 280, 112, 14, 'fill="none" stroke="#fffaf0" stroke-width="4" opacity=".8"'),
  '<path d="M-52 -40A36 36 0 1 0 -14 14A30 30 0 1 1 -52 -40Z" fill="#fff3c4"/>',
  '<path d="M-40 -6q4 4 8 0M-26 -2q4 4 8 0" stroke="#3d3a50" stroke-width="3" fill="none" stroke-linecap="round"/>',
  svg.times(5, function(i) '<circle cx="%s" cy="%s" r="%s" fill="#fffaf0"/>' % [20 + 22 * i, -34 + 30 * svg.chance(i, 7), 3 + 2 * svg.chance(i, 8)]),
]);

// A little saucer for the spent matches.
local saucer = svg.centred(300, 120, [
  radial('china', [[0, '#ffffff'], [1, '#e8e2f4']], 'cx=".4" cy=".3" r=".8"'),
  near,
  wide,
  '<ellipse cy="24" rx="134" ry="36" fill="#3d3a50" opacity=".25" filter="url(#wide)"/>',
  '<ellipse cy="10" rx="140" ry="42" fill="#c9bde6"/>',
  '<ellipse rx="140" ry="40" fill="url(#china)"/>',
  '<ellipse cy="2" rx="96" ry="24" fill="#ddd4ef"/>',
  '<ellipse cy="-4" rx="130" ry="34" fill="none" stroke="%s" stroke-width="5" opacity=".6"/>' % palette.lilac.mid,
]);

// A small heap of ash and a burnt match end.
local ash(i) = svg.centred(110, 60, [
  near,
  '<ellipse cy="10" rx="42" ry="12" fill="#5c5660" opacity=".6" filter="url(#near)"/>',
  '<path d="M-40 14Q-20 %s 0 8T40 14Z" fill="#7a737c"/>' % (-8 - 6 * (i % 2)),
  '<path d="M%s 8L%s -6" stroke="#3d3a50" stroke-width="8" stroke-linecap="round"/>' % [-20 + 12 * i, 20 - 6 * i],
]);

// The warm light that a flame throws on what is around it.
local glow = svg.centred(420, 420, [
  radial('warm', [[0, '#ffc76acc'], [0.4, '#ffc76a55'], [1, '#ffc76a00']], 'cx=".5" cy=".5" r=".5"'),
  '<circle r="210" fill="url(#warm)"/>',
]);

{
  glow: glow,
  room: room,
  lamp: lamp,
  cap: cap,
  flame: flame,
  match: matchBody(redHead, ''),
  'match-burning': matchBody(burntHead, ''),
  'match-ash': ashMatch,
  'match-ground': groundMatch,
  box: box,
  saucer: saucer,
}
+ { ['ash%d' % i]: ash(i) for i in std.range(1, 4) }
// The menu's icon: the lamp, burning, with a match beside it.
+ {
  local place(picture, x, y, width, height) =
    std.strReplace(picture, '<svg ', '<svg x="%s" y="%s" width="%s" height="%s" ' % [x - width / 2, y - height / 2, width, height]),
  '/icons/laLian': svg.picture(400, 320, [
    place(lamp, 200, 200, 200, 232),
    place(flame, 200, 36, 64, 118),
    place(groundMatch, 96, 292, 170, 44),
  ]),
}
