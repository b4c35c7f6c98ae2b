local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local ink = palette.ink;

// The three dancers: a bear, a bunny and a cat, each in headphones of its own colour.
local looks = {
  '1': { fur: palette.wood, belly: '#fbe6c6', cheek: '#f59a83', phones: 'coral', ears: 'bear' },
  '2': { fur: { light: '#ffffff', mid: '#fdeff0', dark: '#e9c4cc' }, belly: '#ffe0e6', cheek: '#ff9fb2', phones: 'sky', ears: 'bunny' },
  '3': { fur: palette.lilac, belly: '#f3edff', cheek: '#f7a3c4', phones: 'honey', ears: 'cat' },
};

local furGradient(id, fur) = |||
  <radialGradient id="%(id)s" cx=".38" cy=".3" r=".8">
    <stop stop-color="%(light)s"/><stop offset=".55" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/>
  </radialGradient>
||| % (fur { id: id });

local outline = 'stroke="' + ink + '" stroke-width="9" stroke-linejoin="round"';

local ears(look) =
  if look.ears == 'bear' then
    '<g id="ear"><circle cx="-118" cy="-128" r="62" fill="url(#fur)" ' + outline + '/><circle cx="-118" cy="-128" r="32" fill="' + look.belly + '"/></g><use href="#ear" transform="scale(-1 1)"/>'
  else if look.ears == 'bunny' then
    '<g id="ear"><path d="M-92-110C-150-240-140-400-86-404C-30-400-30-250-44-124Z" fill="url(#fur)" ' + outline + '/><path d="M-76-150C-110-250-106-350-84-352C-60-350-60-250-62-152Z" fill="' + look.cheek + '" opacity=".55"/></g><use href="#ear" transform="scale(-1 1) rotate(-8)"/>'
  else
    '<g id="ear"><path d="M-150-60L-136-236L-30-150Z" fill="url(#fur)" ' + outline + '/><path d="M-126-110L-120-190L-66-146Z" fill="' + look.cheek + '" opacity=".7"/></g><use href="#ear" transform="scale(-1 1)"/>';

local eyesOpen = '<g id="eye"><ellipse cx="-66" cy="-10" rx="22" ry="28" fill="' + ink + '"/><circle cx="-74" cy="-20" r="9" fill="#fff"/><circle cx="-58" cy="0" r="4" fill="#fff"/></g><use href="#eye" x="132"/>';
local eyesHappy = '<path d="M-92 0q26-40 52 0M40 0q26-40 52 0" fill="none" stroke="' + ink + '" stroke-width="13" stroke-linecap="round"/>';

local whiskers(look) =
  if look.ears == 'cat' then
    '<g stroke="' + ink + '" stroke-width="6" stroke-linecap="round" opacity=".7"><path d="M-70 44l-70-10M-70 60l-66 14M70 44l70-10M70 60l66 14"/></g>'
  else '';

// Without `eyes` the skeleton's own eyes, which blink and smile, go on top.
local headParts(look, eyes=true) = [
  furGradient('fur', look.fur),
  '<g transform="translate(0 170)">',
  ears(look),
  // The headband over the top, under the cups.
  '<path d="M-176 10C-190-210 190-210 176 10" fill="none" stroke="' + palette[look.phones].dark + '" stroke-width="34" stroke-linecap="round"/>',
  '<path d="M-176 10C-190-210 190-210 176 10" fill="none" stroke="' + palette[look.phones].mid + '" stroke-width="20" stroke-linecap="round"/>',
  '<ellipse rx="178" ry="160" fill="url(#fur)" ' + outline + '/>',
  '<ellipse cy="52" rx="92" ry="62" fill="' + look.belly + '"/>',
  if eyes then eyesOpen else '',
  '<ellipse cx="-112" cy="40" rx="30" ry="18" fill="' + look.cheek + '" opacity=".75"/><ellipse cx="112" cy="40" rx="30" ry="18" fill="' + look.cheek + '" opacity=".75"/>',
  '<path d="M-18 30h36l-18 18Z" fill="' + ink + '" stroke="' + ink + '" stroke-width="8" stroke-linejoin="round"/>',
  '<path d="M-34 62q17 20 34 0q17 20 34 0" fill="none" stroke="' + ink + '" stroke-width="7" stroke-linecap="round"/>',
  whiskers(look),
  '<g id="cup"><rect x="-214" y="-54" width="62" height="120" rx="28" fill="url(#' + look.phones + ')" stroke="' + palette[look.phones].dark + '" stroke-width="8"/><rect x="-200" y="-36" width="14" height="70" rx="7" fill="#fff" opacity=".6"/></g><use href="#cup" transform="scale(-1 1)"/>',
  '<path d="M-110-110a150 130 0 0 1 90-36" fill="none" stroke="#fff" stroke-width="16" stroke-linecap="round" opacity=".5"/>',
  '</g>',
];
local head(look) = svg.centred(460, 840, headParts(look));
local headBare(look) = svg.centred(460, 840, headParts(look, false));

local body(look) = svg.centred(360, 360, [
  furGradient('fur', look.fur),
  '<path d="M-110-150C-60-176 60-176 110-150C170-110 176 60 150 120C120 172-120 172-150 120C-176 60-170-110-110-150Z" fill="url(#fur)" ' + outline + '/>',
  '<ellipse cy="30" rx="90" ry="100" fill="' + look.belly + '"/>',
  '<path d="M-70-130C-40-146 40-146 70-130" fill="none" stroke="' + palette[look.phones].mid + '" stroke-width="22" stroke-linecap="round"/>',
  '<circle cy="-108" r="16" fill="' + palette[look.phones].dark + '"/>',
]);

// Hangs down from its shoulder, which is the top of the picture's middle.
local arm(look, side) = svg.centred(120, 240, [
  furGradient('fur', look.fur),
  '<g transform="scale(' + side + ' 1)"><path d="M-30-100C-40-30-40 40-30 80C-20 110 34 110 38 76C42 30 30-40 24-100Z" fill="url(#fur)" ' + outline + '/>',
  '<ellipse cx="4" cy="76" rx="26" ry="22" fill="' + look.belly + '"/></g>',
]);

local foot(look) = svg.centred(170, 100, [
  furGradient('fur', look.fur),
  '<ellipse rx="70" ry="36" fill="url(#fur)" ' + outline + '/><ellipse cx="0" cy="4" rx="36" ry="18" fill="' + look.belly + '"/>',
]);

// The studios. Each has foam on its walls, two speakers, a lamp that says it is on air, and a round rug to dance on.
local studios = {
  '1': { wall: 'honey', foam: palette.wood.dark, rug: 'coral' },
  '2': { wall: 'mint', foam: palette.mint.dark, rug: 'sky' },
  '3': { wall: 'lilac', foam: palette.lilac.dark, rug: 'honey' },
};

// A cone that pumps with the beat.
local cone(r) = svg.centred(2 * r + 8, 2 * r + 8, '<circle r="' + r + '" fill="#36324a"/><circle r="' + (r * 0.66) + '" fill="#2a2739"/><circle r="' + (r * 0.22) + '" fill="#4b4660"/><circle cx="' + (-r * 0.24) + '" cy="' + (-r * 0.22) + '" r="' + (r * 0.18) + '" fill="#fff" opacity=".25"/>');

local studio(look) = svg.picture(1080, 2880, [
  '<g transform="translate(540 1680)">',
  '<linearGradient id="wall" x2="0" y2="1"><stop stop-color="' + palette[look.wall].light + '"/><stop offset="1" stop-color="' + palette[look.wall].mid + '"/></linearGradient>',
  '<rect x="-540" y="-1680" width="1080" height="2000" fill="url(#wall)"/>',
  // Foam tiles in a checker of ridges.
  svg.times(7 * 12, function(i)
    local col = i % 7, row = std.floor(i / 7), x = -540 + col * 160 + 10, y = -1620 + row * 160;
    if (col + row) % 2 == 0 then
      '<g opacity=".11">' + svg.times(4, function(k) svg.rect(x + 8 + k * 36, y + 10, 24, 130, 12, 'fill="' + look.foam + '"')) + '</g>'
    else
      '<g opacity=".11">' + svg.times(4, function(k) svg.rect(x + 10, y + 8 + k * 36, 130, 24, 12, 'fill="' + look.foam + '"')) + '</g>'),
  // The lamp that says the studio is on air: a red pill with a sound wave in white.
  '<g transform="translate(0 -470)"><rect x="-150" y="-60" width="300" height="120" rx="60" fill="#3d3a50"/>',
  '<rect x="-136" y="-46" width="272" height="92" rx="46" fill="#ff5f5f"/><rect x="-120" y="-38" width="200" height="22" rx="11" fill="#fff" opacity=".35"/>',
  '<path d="M-90 0h24l14-30 22 60 22-70 22 80 18-40h60" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/></g>',
  '<rect x="-560" y="280" width="1120" height="60" fill="' + ink + '" opacity=".25" filter="url(#soft)"/>',
  svg.rect(-540, 300, 1080, 900, 0, 'fill="url(#wood)"'),
  svg.rect(-540, 300, 1080, 900, 0, 'filter="url(#grain)"'),
  svg.rect(-540, 300, 1080, 10, 0, 'fill="#fff" opacity=".45"'),
  '<ellipse cy="436" rx="400" ry="104" fill="' + palette[look.rug].dark + '"/><ellipse cy="426" rx="390" ry="96" fill="url(#' + look.rug + ')"/>',
  '<ellipse cy="426" rx="330" ry="74" fill="none" stroke="#fff" stroke-width="10" stroke-dasharray="4 26" stroke-linecap="round" opacity=".8"/>',
  '</g>',
], 'data-scale="0.75"');

// Shines behind a dancer while its song plays.
local rays(hue) = svg.centred(900, 900, [
  '<radialGradient id="glow" gradientUnits="userSpaceOnUse" r="450"><stop offset=".2" stop-color="#fff" stop-opacity=".9"/><stop offset="1" stop-color="' + palette[hue].light + '" stop-opacity="0"/></radialGradient>',
  svg.times(12, function(i) '<path d="M0 0L-60-450H60Z" fill="url(#glow)" transform="rotate(' + 30 * i + ')"/>'),
  svg.times(8, function(i) '<g transform="rotate(' + (45 * i + 20) + ') translate(0 -' + (300 + 40 * (i % 3)) + ')"><path d="M0-26L7-7 26 0 7 7 0 26-7 7-26 0-7-7Z" fill="' + palette[hue].mid + '"/></g>'),
], 'data-scale="0.5"');

local note(hue, beamed) = svg.centred(200, 240, [
  local stroke = 'stroke="#fff" stroke-width="12" stroke-linejoin="round"';
  if beamed then
    '<g ' + stroke + ' fill="url(#' + hue + '-ball)"><path d="M-44-80L76-110V50A40 32 0 1 1 56 22V-50L-24-30V80A40 32 0 1 1-44 52Z"/></g>'
  else
    '<g ' + stroke + ' fill="url(#' + hue + '-ball)"><path d="M-6-100h26c0 40 50 46 50 96-12-26-30-34-50-34V70A44 36 0 1 1 -6 40Z"/></g>',
]);

local bar(hue) = svg.centred(44, 200, svg.rect(-18, -96, 36, 192, 18, 'fill="url(#' + hue + ')" stroke="#fff" stroke-width="6"'));

{ ['head' + n]: head(looks[n]) for n in std.objectFields(looks) }
+ { ['headBare' + n]: headBare(looks[n]) for n in std.objectFields(looks) }
+ { ['body' + n]: body(looks[n]) for n in std.objectFields(looks) }
+ { ['armLeft' + n]: arm(looks[n], 1) for n in std.objectFields(looks) }
+ { ['armRight' + n]: arm(looks[n], -1) for n in std.objectFields(looks) }
+ { ['foot' + n]: foot(looks[n]) for n in std.objectFields(looks) }
+ { ['studio' + n]: studio(studios[n]) for n in std.objectFields(studios) }
+ { ['rays' + n]: rays(studios[n].rug) for n in std.objectFields(studios) }
+ {
  // The cabinet of a speaker; its cones are pictures of their own.
  speaker: svg.centred(240, 460, [
    '<ellipse cy="200" rx="120" ry="20" fill="' + ink + '" opacity=".25" filter="url(#soft)"/>',
    svg.rect(-104, -192, 208, 392, 24, 'fill="' + palette.wood.dark + '"'),
    svg.rect(-96, -190, 192, 380, 20, 'fill="url(#wood)"'),
    svg.rect(-96, -190, 192, 380, 20, 'filter="url(#grain)"'),
    svg.rect(-84, -178, 168, 356, 16, 'fill="#6b5a52"'),
    svg.rect(-78, -172, 110, 8, 4, 'fill="#fff" opacity=".2"'),
  ]),
  // The dancers' eyes, drawn around the point between them.
  eyes: svg.centred(220, 90, '<g transform="translate(0 10)">' + eyesOpen + '</g>'),
  eyesHappy: svg.centred(220, 90, '<g transform="translate(0 10)">' + eyesHappy + '</g>'),
  woofer: cone(80),
  // A spotlight on its bracket, its lens facing down.
  spot: svg.centred(200, 240, [
    '<rect x="-14" y="-120" width="28" height="60" rx="6" fill="#6b6580"/>',
    svg.rect(-66, -70, 132, 140, 40, 'fill="#5d5775"'),
    svg.rect(-58, -64, 40, 120, 20, 'fill="#fff" opacity=".16"'),
    '<ellipse cy="72" rx="66" ry="22" fill="#fff7d6"/><ellipse cy="70" rx="44" ry="12" fill="#fff"/>',
  ]),
  // Its light, fading as it falls.
  beam: svg.centred(560, 1400, [
    '<linearGradient id="beam" x2="0" y2="1"><stop stop-color="#fffbe8" stop-opacity=".7"/><stop offset=".7" stop-color="#fffbe8" stop-opacity=".22"/><stop offset="1" stop-color="#fffbe8" stop-opacity="0"/></linearGradient>',
    '<path d="M-50-700H50L280 700H-280Z" fill="url(#beam)"/>',
  ], 'data-scale="0.25"'),
  tweeter: cone(56),
  // The bear in its headphones, singing between two notes.
  '/icons/boYinJi': svg.picture(400, 320, [
    '<ellipse cx="200" cy="300" rx="130" ry="18" fill="url(#spot)"/>',
    '<g transform="translate(200 110) scale(.62)">',
  ] + headParts(looks['1']) + [
    '</g>',
    '<g transform="translate(62 120) rotate(-14) scale(.55)"><path d="M-6-100h26c0 40 50 46 50 96-12-26-30-34-50-34V70A44 36 0 1 1 -6 40Z" fill="url(#coral-ball)" stroke="#fff" stroke-width="12"/></g>',
    '<g transform="translate(340 96) rotate(12) scale(.5)"><path d="M-44-80L76-110V50A40 32 0 1 1 56 22V-50L-24-30V80A40 32 0 1 1-44 52Z" fill="url(#sky-ball)" stroke="#fff" stroke-width="12"/></g>',
  ]),
  // A microphone on a short stand, for the record button.
  iconRecord: svg.centred(120, 140, [
    '<rect x="-30" y="-62" width="60" height="90" rx="30" fill="url(#coral-ball)" stroke="#fff" stroke-width="7"/>',
    '<path d="M-14-40h28M-14-22h28M-14-4h28" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".7"/>',
    '<path d="M-46 4c0 34 20 50 46 50s46-16 46-50M0 54v18M-24 72h48" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round"/>',
  ]),
  // Headphones round a note, for the listen button.
  iconListen: svg.centred(140, 140, [
    '<path d="M-50 14C-56-60 56-60 50 14" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round"/>',
    '<rect x="-64" y="4" width="30" height="50" rx="14" fill="#fff"/><rect x="34" y="4" width="30" height="50" rx="14" fill="#fff"/>',
    '<path d="M-6-26h18c0 16 18 18 18 36-8-10-12-12-18-12V38A14 12 0 1 1-6 28Z" fill="#fff"/>',
  ]),
  // Marks the dancer on stage.
  chosen: svg.centred(220, 220, '<circle r="96" fill="none" stroke="#fff" stroke-width="14"/><circle r="96" fill="none" stroke="' + palette.honey.mid + '" stroke-width="8" stroke-dasharray="18 12"/>'),
  // The studio's lamp lit while a recording runs, and the glow around it.
  lampOn: svg.centred(340, 160, [
    '<rect x="-136" y="-46" width="272" height="92" rx="46" fill="#ff4747"/><rect x="-120" y="-38" width="200" height="22" rx="11" fill="#fff" opacity=".55"/>',
    '<path d="M-90 0h24l14-30 22 60 22-70 22 80 18-40h60" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"/>',
  ]),
  lampGlow: svg.centred(560, 360, [
    '<radialGradient id="halo" r=".5"><stop offset=".35" stop-color="#ff6b6b" stop-opacity=".75"/><stop offset="1" stop-color="#ff6b6b" stop-opacity="0"/></radialGradient>',
    '<ellipse rx="280" ry="180" fill="url(#halo)"/>',
  ], 'data-scale="0.5"'),
  // The red dot of a recording.
  recDot: svg.centred(60, 60, '<circle r="22" fill="#ff5f5f" stroke="#fff" stroke-width="6"/>'),
  note1: note('coral', false),
  note2: note('sky', true),
  waveBar: bar('coral'),
}
