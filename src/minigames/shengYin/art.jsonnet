local channels = import 'channels.libsonnet';
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// Where the strips stand, and how far their faders travel, as in the template.
local spacing = 148, slotTop = 850, slotBottom = 1950;
local stripX(i) = 540 + (i - 3) * spacing;

// A console of cream lacquer in a wooden frame, with a groove and a scale for every fader.
local console = svg.picture(1080, 2400, [
  '<rect width="1080" height="2400" fill="url(#wood)"/><rect width="1080" height="2400" filter="url(#grain)"/>',
  svg.rect(34, 0, 1012, 2400, 0, 'fill="#9c6638" opacity=".45"'),
  svg.rect(44, 0, 992, 2400, 0, 'fill="url(#cream)"'),
  '<path d="M48 0V2400" stroke="#fff" stroke-width="6" opacity=".7"/>',
  svg.times(7, function(i)
    local x = stripX(i);
    svg.rect(x - 66, slotTop - 330, 132, slotBottom - slotTop + 400, 40, 'fill="#ecd9b8" opacity=".55"')
    + svg.rect(x - 66, slotTop - 330, 132, slotBottom - slotTop + 400, 40, 'fill="none" stroke="#fff" stroke-width="4" opacity=".8"')
    + svg.times(
      11, function(t)
        local y = slotBottom - (slotBottom - slotTop) * t / 10;
        '<path d="M%d %dh%d" stroke="#b0a690" stroke-width="%d" stroke-linecap="round"/>' % [x + 26, y, if t % 5 == 0 then 24 else 14, if t % 5 == 0 then 5 else 3]
    )
    + svg.rect(x - 15, slotTop - 8, 30, slotBottom - slotTop + 16, 15, 'fill="#fffaf0"')
    + svg.rect(x - 13, slotTop - 10, 26, slotBottom - slotTop + 16, 13, 'fill="#3d3a50"')),
  // A speaker's grille below the faders.
  svg.rect(110, 2040, 860, 300, 60, 'fill="#ecd9b8"') + svg.rect(116, 2046, 848, 288, 56, 'fill="#fdf1dc"'),
  svg.times(6, function(row) svg.times(24, function(i)
    '<circle cx="%d" cy="%d" r="7" fill="#b0a690" opacity=".8"/>' % [170 + 32 * i + 16 * (row % 2), 2090 + 40 * row])),
], 'data-scale="0.5" data-atlas="no"');

// A fader's cap: a ridged block of coloured plastic with a white line across its middle.
local cap(hue) = svg.centred(170, 130, [
  '<rect x="-62" y="-30" width="132" height="80" rx="22" fill="#3d3a50" opacity=".3" filter="url(#soft)"/>',
  svg.rect(-64, -36, 128, 78, 22, 'fill="%s"' % palette[hue].dark),
  svg.rect(-64, -44, 128, 76, 22, 'fill="url(#%s)"' % hue),
  svg.times(3, function(i) '<path d="M-46 %dH46" stroke="%s" stroke-width="4" stroke-linecap="round" opacity=".5"/>' % [-30 + 12 * i, palette[hue].dark]),
  svg.times(2, function(i) '<path d="M-46 %dH46" stroke="%s" stroke-width="4" stroke-linecap="round" opacity=".5"/>' % [6 + 12 * i, palette[hue].dark]),
  '<path d="M-58-6H58" stroke="#fffaf0" stroke-width="7" stroke-linecap="round"/>',
  svg.rect(-58, -39, 116, 66, 18, 'fill="none" stroke="url(#rim)" stroke-width="4"'),
]);

local fill(hue) = svg.picture(26, 60, svg.rect(0, 0, 26, 60, 13, 'fill="%s"' % palette[hue].mid), 'data-border="13"');

// The pictures above the faders, each on a round tile of its channel's hue.
local tile(hue, body) = svg.centred(180, 180, [
  '<circle cy="8" r="72" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>',
  '<circle cy="6" r="72" fill="%s"/><circle r="72" fill="url(#%s-ball)"/>' % [palette[hue].dark, hue],
  '<path d="M-50-36A62 62 0 0 1-8-62" fill="none" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity=".7"/>',
] + body);

local icons = {
  rain: tile('sky', [
    '<path d="M-40 6H38A22 22 0 0 0 34-38A30 30 0 0 0-22-34A22 22 0 0 0-40 6Z" fill="#fffaf0"/>',
    '<g stroke="#4a94d0" stroke-width="7" stroke-linecap="round"><path d="M-26 22l-6 14M-2 22l-6 14M22 22l-6 14M-14 42l-6 14M10 42l-6 14"/></g>',
  ]),
  stream: tile('mint', [
    '<ellipse cx="-24" cy="30" rx="22" ry="13" fill="#b0a690"/><ellipse cx="26" cy="36" rx="18" ry="11" fill="#8a7e6a"/>',
    '<g fill="none" stroke="#fffaf0" stroke-width="8" stroke-linecap="round"><path d="M-46-20q16-12 32 0t32 0t32 0"/><path d="M-46 4q16-12 32 0t32 0t32 0"/></g>',
  ]),
  wind: tile('lilac', [
    '<g fill="none" stroke="#fffaf0" stroke-width="8" stroke-linecap="round"><path d="M-48-16H18a16 16 0 1 0-16-16"/><path d="M-48 6H34a16 16 0 1 1-16 16"/><path d="M-36 28H0"/></g>',
    '<path d="M30-40q22 4 20 26q-22-2-20-26z" fill="#8fcb5a"/>',
  ]),
  birds: tile('leaf', [
    '<path d="M-40 10Q-30-26 6-26Q30-26 36-6L54-10L40 8Q30 36-6 36Q-30 36-40 10Z" fill="#fffaf0"/>',
    '<path d="M-14 6Q4-14 22 0Q4 20-14 6Z" fill="#d9f0b0"/><circle cx="18" cy="-10" r="5" fill="#3d3a50"/>',
    '<path d="M36-6L54-10L40 4Z" fill="#ffcb52"/>',
  ]),
  waves: tile('sky', [
    '<path d="M-56 10Q-40-24-10-24Q14-24 20-4Q2-14-10 4Q-2 10 10 8Q-6 22-30 18Q-44 16-56 10Z" fill="#fffaf0"/>',
    '<path d="M-56 30q14-10 28 0t28 0t28 0t28 0" fill="none" stroke="#fffaf0" stroke-width="7" stroke-linecap="round"/>',
  ]),
  fire: tile('coral', [
    '<path d="M-36 40H36M-30 50L30 30M30 50L-30 30" stroke="#9c6638" stroke-width="10" stroke-linecap="round"/>',
    '<path d="M0-48C24-20 34 0 26 20C20 34 10 38 0 38C-10 38-22 34-26 20C-32 2-14-6-8-22C-2-12 4-12 0-48Z" fill="#ffcb52"/>',
    '<path d="M0-6C10 8 14 18 10 26C6 32 2 34 0 34C-4 34-8 32-10 26C-12 16-4 12 0-6Z" fill="#fffaf0"/>',
  ]),
  chimes: tile('honey', [
    '<path d="M-40-44H40" stroke="#9c6638" stroke-width="8" stroke-linecap="round"/><path d="M0-56V-44" stroke="#9c6638" stroke-width="5"/>',
    svg.times(4, function(i) local x = -30 + 20 * i, h = [50, 66, 58, 42][i];
                             '<path d="M%d -44V-34" stroke="#8a7e6a" stroke-width="3"/><rect x="%d" y="-34" width="12" height="%d" rx="6" fill="#fffaf0" stroke="#c98a1a" stroke-width="3"/>' % [x, x - 6, h]),
    '<circle cy="30" r="8" fill="#9c6638"/>',
  ]),
};

{ console: console }
+ { ['cap-' + hue]: cap(hue) for hue in std.set([c.hue for c in channels]) }
+ { ['fill-' + hue]: fill(hue) for hue in std.set([c.hue for c in channels]) }
+ { ['icon-' + c.clip]: icons[c.clip] for c in channels }
+ {
  '/icons/shengYin': svg.picture(400, 320, [
    svg.rect(30, 40, 340, 250, 40, 'fill="#3d3a50" opacity=".25" filter="url(#soft)"'),
    svg.rect(30, 30, 340, 250, 40, 'fill="#9c6638"') + svg.rect(40, 40, 320, 230, 32, 'fill="url(#cream)"'),
    svg.times(4, function(i)
      local x = 90 + 73 * i, y = [190, 110, 150, 90][i], hue = ['sky', 'mint', 'leaf', 'coral'][i];
      svg.rect(x - 6, 66, 12, 180, 6, 'fill="#3d3a50"')
      + svg.rect(x - 6, y, 12, 246 - y, 6, 'fill="%s"' % palette[hue].mid)
      + svg.rect(x - 28, y - 18, 56, 36, 10, 'fill="%s"' % palette[hue].dark)
      + svg.rect(x - 28, y - 22, 56, 34, 10, 'fill="url(#%s)"' % hue)
      + '<path d="M%d %dH%d" stroke="#fffaf0" stroke-width="4" stroke-linecap="round"/>' % [x - 22, y - 5, x + 22]),
  ]),
}
