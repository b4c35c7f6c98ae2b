local layout = import 'board.libsonnet';
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local near = svg.blur('near', 6);
local glow = svg.blur('glow', 12, [0.6, 0.6]);
local shadow(body) = '<g fill="#3d3a50" opacity=".3" filter="url(#near)" transform="translate(3 10)">%s</g>' % body;
local look(width, height, body) = svg.centred(width, height, [near, glow] + body);

// A round dome of coloured plastic in a dark bezel. Pressed, it sinks until its skirt disappears.
local arcade(hue, pressed) =
  local c = palette[hue], rise = if pressed then 4 else 24;
  look(260, 260, [
    shadow('<circle r="112"/>'),
    '<circle r="112" fill="#4a4468"/><circle r="112" fill="none" stroke="#8a84a8" stroke-width="6"/><circle r="104" fill="#2f2c40"/>',
    '<ellipse cy="%s" rx="86" ry="%s" fill="%s"/>' % [8 - rise / 2, 80 + rise / 2, c.dark],
    '<circle cy="%s" r="86" fill="url(#%s-ball)"/>' % [-rise, hue],
    '<ellipse cx="-28" cy="%s" rx="34" ry="20" transform="rotate(-30 -28 %s)" fill="#fff" opacity=".8"/>' % [-rise - 36, -rise - 36],
    '<path d="M%s %sA70 70 0 0 0 %s %s" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".45"/>'
    % [14, 62 - rise, 62, 14 - rise],
    if pressed then '<circle cy="%s" r="86" fill="#3d3a50" opacity=".1"/>' % -rise else '',
  ]);

// A square push button that latches down and lights the lamp in its face.
local lamp(hue, lit) =
  local c = palette[hue], sink = if lit then 14 else 0, top = -80 + sink;
  look(230, 240, [
    shadow(svg.rect(-84, -70, 168, 160, 34, '')),
    svg.rect(-96, -96, 192, 192, 40, 'fill="#d9cfb8"') + svg.rect(-90, -90, 180, 180, 36, 'fill="#8a7e6a"'),
    svg.rect(-78, top + 10, 156, 154 - sink, 30, 'fill="#b0a690"'),
    svg.rect(-78, top, 156, 140, 30, 'fill="url(#cream)"'),
    svg.rect(-73, top + 5, 146, 130, 26, 'fill="none" stroke="url(#rim)" stroke-width="5"'),
    if lit then '<circle cy="%s" r="46" fill="%s" opacity=".9" filter="url(#glow)"/>' % [top + 56, c.mid] else '',
    '<circle cy="%s" r="34" fill="%s"/>' % [top + 56, if lit then c.dark else '#9a9484'],
    '<circle cy="%s" r="29" fill="%s"/>' % [top + 56, if lit then c.mid else '#c9c2b2'],
    if lit then '<circle cy="%s" r="18" fill="%s"/><circle cx="-9" cy="%s" r="7" fill="#fff"/>' % [top + 56, c.light, top + 47]
    else '<circle cx="-10" cy="%s" r="6" fill="#fff" opacity=".6"/>' % (top + 46),
    if lit then '' else svg.rect(-78, top, 156, 140, 30, 'fill="#fff" opacity=".05"'),
  ]);

// A rocker in a frame: the side that is pressed in lies low and dark. Switched on, the paddle glows from inside.
local rocker(on) =
  local c = palette.coral, pressedX = if on then 0 else -92;
  look(250, 220, [
    shadow(svg.rect(-104, -80, 208, 160, 30, '')),
    svg.rect(-110, -84, 220, 168, 32, 'fill="#4a4468"') + svg.rect(-100, -74, 200, 148, 24, 'fill="#2f2c40"'),
    if on then svg.rect(-92, -62, 184, 124, 20, 'fill="#ff8f7d" filter="url(#glow)"') else '',
    '<linearGradient id="paddle" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>'
    % (if on then ['#fff1ec', '#ffb3a3'] else [c.mid, c.dark]),
    svg.rect(-92, -56, 184, 124, 20, 'fill="%s"' % (if on then '#f07f70' else '#b84a44')),
    svg.rect(-92, -62, 184, 118, 20, 'fill="url(#paddle)"'),
    // The raised half catches the light along its top; the pressed half is in shade.
    svg.rect(-92 - pressedX, -62, 92, 12, 6, 'fill="#fff" opacity=".45"'),
    svg.rect(pressedX, -62, 92, 118, 20, 'fill="#3d3a50" opacity=".2"'),
    '<path d="M0-62V56" stroke="#3d3a50" stroke-opacity=".25" stroke-width="3"/>',
    '<path d="M46-24V20" stroke="%s" stroke-width="10" stroke-linecap="round"/>' % (if on then '#dd5f53' else '#fffaf0'),
    '<circle cx="-46" cy="-2" r="20" fill="none" stroke="%s" stroke-width="9"/>' % (if on then '#dd5f53' else '#fffaf0'),
  ]);

// A chrome lever on a nut, and a small green lamp beside it that lights when it is up.
local lever(up) =
  local tip = if up then -88 else 88;
  look(170, 280, [
    '<linearGradient id="bat" gradientUnits="userSpaceOnUse" x1="-11" x2="11"><stop stop-color="#8a84a8"/><stop offset=".35" stop-color="#f4f2fa"/><stop offset=".6" stop-color="#c9c6d8"/><stop offset="1" stop-color="#6a6088"/></linearGradient>',
    '<linearGradient id="chrome" x2="1"><stop stop-color="#8a84a8"/><stop offset=".35" stop-color="#f4f2fa"/><stop offset=".6" stop-color="#c9c6d8"/><stop offset="1" stop-color="#6a6088"/></linearGradient>',
    shadow('<circle r="52"/>'),
    '<circle r="54" fill="#4a4468"/><circle r="48" fill="none" stroke="#8a84a8" stroke-width="4"/>',
    '<path d="M-34-20L0-40 34-20V20L0 40-34 20Z" fill="url(#chrome)" stroke="#6a6088" stroke-width="3"/>',
    '<circle r="16" fill="#3d3a50"/>',
    // The bat tapers from the nut to its ball.
    '<path d="M-11 0L-7 %s H7 L11 0Z" fill="#3d3a50" opacity=".3" transform="translate(7 10)" filter="url(#near)"/>' % tip,
    '<path d="M-11 0L-7 %s H7 L11 0Z" fill="url(#bat)" stroke="#6a6088" stroke-width="2"/>' % tip,
    '<circle cy="%s" r="17" fill="url(#chrome)" stroke="#6a6088" stroke-width="2"/><circle cx="-5" cy="%s" r="5" fill="#fff"/>' % [tip, tip - 5],
    if up then '<circle cx="58" cy="-100" r="20" fill="#8fcb5a" filter="url(#glow)"/>' else '',
    '<circle cx="58" cy="-100" r="10" fill="%s"/>' % (if up then '#d9f0b0' else '#5a5470'),
  ]);

// A keyboard key: a sculpted top on a wider base.
local key(pressed) =
  local sink = if pressed then 16 else 0;
  look(220, 230, [
    shadow(svg.rect(-76, -70, 152, 156, 26, '')),
    svg.rect(-84, -84, 168, 178, 30, 'fill="#3d3a50" opacity=".55"'),
    svg.rect(-80, -78 + sink, 160, 164 - sink, 28, 'fill="#d8cdb6"'),
    svg.rect(-80, -78 + sink, 160, 148 - sink / 2, 28, 'fill="url(#cream)"'),
    svg.rect(-62, -70 + sink, 124, 116, 22, 'fill="url(#cap)"'),
    svg.rect(-58, -66 + sink, 116, 108, 20, 'fill="none" stroke="url(#rim)" stroke-width="4"'),
    '<linearGradient id="cap" x2=".2" y2="1"><stop stop-color="#fffaf0"/><stop offset="1" stop-color="#f3e6cc"/></linearGradient>',
    if pressed then svg.rect(-80, -78 + sink, 160, 148 - sink / 2, 28, 'fill="#3d3a50" opacity=".07"') else '',
  ]);

// A soft round button of rubber: pressed, it flattens.
local rubber(hue, pressed) =
  local c = palette[hue], squash = if pressed then 0.72 else 1, lift = if pressed then 2 else 12;
  look(150, 150, [
    shadow('<circle r="56"/>'),
    '<circle r="60" fill="#3d3a50" opacity=".45"/><circle r="56" fill="#2f2c40"/>',
    '<ellipse cy="4" rx="50" ry="%s" fill="%s"/>' % [42 + lift / 2, c.dark],
    '<ellipse cy="%s" rx="50" ry="%s" fill="url(#%s-ball)"/>' % [-lift, 50 * squash, hue],
    '<ellipse cx="-16" cy="%s" rx="16" ry="%s" fill="#fff" opacity=".55"/>' % [-lift - 22 * squash, 9 * squash],
  ]);

local hues(kind) = [row for row in layout.rows if row.kind == kind][0].hues;

// The board that holds them all: a shallow tray in the house style with a groove along each row.
local board(rows) = svg.centred(1080, 1720, [
  svg.rect(-494, -806, 988, 1640, 80, 'fill="#3d3a50" opacity=".3" filter="url(#soft)"'),
  svg.rect(-500, -820, 1000, 1648, 80, 'fill="%s"' % palette.lilac.dark),
  svg.rect(-500, -820, 1000, 1620, 80, 'fill="url(#lilac)"'),
  svg.rect(-494, -814, 988, 1608, 74, 'fill="none" stroke="url(#rim)" stroke-width="7"'),
  std.join('', [
    svg.rect(-462, -row.y - row.height / 2, 924, row.height, 44, 'fill="#8468cf" opacity=".16"')
    + svg.rect(-440, -row.y + row.height / 2 - 4, 880, 5, 2.5, 'fill="#fff" opacity=".4"')
    for row in rows
  ]),
  svg.times(4, function(i) '<g transform="translate(%s %s)"><circle r="13" fill="#fff" opacity=".5"/><circle cy="-1" r="11" fill="#8468cf"/><path d="M-6 0H6" stroke="#e8defc" stroke-width="3" stroke-linecap="round" transform="rotate(%s)"/></g>'
                           % [[-466, 466][i % 2], [-786, 770][std.floor(i / 2)], 30 * i + 20]),
]);

// A pegboard wall for the board to hang on.
local pegboard = svg.picture(1080, 2400, [
  '<linearGradient id="wall" x2=".3" y2="1"><stop stop-color="#d5f5e7"/><stop offset="1" stop-color="#8fdcbf"/></linearGradient>',
  '<rect width="1080" height="2400" fill="url(#wall)"/>',
  '<defs><g id="hole"><circle cy="2" r="9" fill="#fff" opacity=".55"/><circle r="9" fill="#45ad8c"/><circle cy="-2" r="7" fill="#2f8a6e" opacity=".7"/></g></defs>',
  svg.times(18 * 40, function(i) '<use href="#hole" x="%s" y="%s"/>' % [30 + 60 * (i % 18), 30 + 60 * std.floor(i / 18)]),
], 'data-scale="0.5"');

{ board: board(layout.rows), pegboard: pegboard }
+ { ['arcade-%s-%s' % [hue, look]]: arcade(hue, look == 'down') for hue in hues('arcade') for look in ['up', 'down'] }
+ { ['lamp-%s-%s' % [hue, look]]: lamp(hue, look == 'on') for hue in hues('lamp') for look in ['off', 'on'] }
+ { ['rocker-' + look]: rocker(look == 'on') for look in ['off', 'on'] }
+ { ['lever-' + look]: lever(look == 'up') for look in ['down', 'up'] }
+ { ['key-' + look]: key(look == 'down') for look in ['up', 'down'] }
+ { ['rubber-%s-%s' % [hue, look]]: rubber(hue, look == 'down') for hue in hues('rubber') for look in ['up', 'down'] }
// The menu's icon: a corner of the board with a dome, a lit lamp, a lever and a rocker on it.
+ {
  local place(picture, x, y, width, height) =
    std.strReplace(picture, '<svg ', '<svg x="%s" y="%s" width="%s" height="%s" ' % [x - width / 2, y - height / 2, width, height]),
  '/icons/anJian': svg.picture(400, 320, [
    svg.rect(40, 30, 320, 272, 46, 'fill="#3d3a50" opacity=".3" filter="url(#soft)"'),
    svg.rect(36, 22, 328, 280, 46, 'fill="%s"' % palette.lilac.dark),
    svg.rect(36, 18, 328, 272, 46, 'fill="url(#lilac)"'),
    svg.rect(40, 22, 320, 264, 42, 'fill="none" stroke="url(#rim)" stroke-width="4"'),
    place(arcade('coral', false), 128, 104, 156, 156),
    place(lamp('honey', true), 276, 100, 128, 134),
    place(lever(true), 118, 234, 92, 152),
    place(rocker(true), 262, 226, 150, 132),
  ]),
}
