local keys = import 'keys.libsonnet';
local svg = import 'svg.libsonnet';

// An upright piano in warm wood, seen from the stool: the lid, the music desk with a tune on it, the red felt above
// the keys and the pedals below. The keys are pictures of their own, laid over the dark slot left for them.
local piano = svg.picture(1080, 2400, [
  '<linearGradient id="wall" x2="0" y2="1"><stop stop-color="#fdf1dc"/><stop offset="1" stop-color="#ecd9b8"/></linearGradient>',
  '<linearGradient id="lacquer" x2="1"><stop stop-color="#9c6638"/><stop offset=".12" stop-color="#dfab6b"/><stop offset=".5" stop-color="#f0c88a"/><stop offset=".88" stop-color="#dfab6b"/><stop offset="1" stop-color="#9c6638"/></linearGradient>',
  '<linearGradient id="felt" x2="0" y2="1"><stop stop-color="#dd5f53"/><stop offset="1" stop-color="#a8403a"/></linearGradient>',
  '<linearGradient id="brass" x2="1"><stop stop-color="#c98a1a"/><stop offset=".4" stop-color="#ffeeb8"/><stop offset="1" stop-color="#c98a1a"/></linearGradient>',
  '<rect width="1080" height="2400" fill="url(#wall)"/>',
  svg.times(9, function(i) '<rect x="%d" width="60" height="2220" fill="#fff" opacity=".18"/>' % (i * 130 + 10)),
  '<rect y="2180" width="1080" height="220" fill="#9c6638"/><rect y="2180" width="1080" height="220" filter="url(#grain)"/>',
  '<ellipse cx="540" cy="2200" rx="600" ry="40" fill="url(#spot)"/>',
  // The case.
  '<rect x="-20" y="300" width="1120" height="1890" fill="url(#lacquer)"/><rect x="-20" y="300" width="1120" height="1890" filter="url(#grain)" opacity=".7"/>',
  '<rect x="-30" y="270" width="1140" height="52" rx="14" fill="#9c6638"/><rect x="-30" y="264" width="1140" height="44" rx="14" fill="url(#lacquer)"/>',
  '<path d="M0 286H1080" stroke="#fff" stroke-width="6" opacity=".45"/>',
  // The upper panel, and the desk on which the tune stands.
  svg.rect(60, 380, 960, 700, 40, 'fill="#9c6638" opacity=".5"') + svg.rect(70, 390, 940, 680, 34, 'fill="url(#lacquer)"'),
  svg.rect(70, 390, 940, 680, 34, 'fill="none" stroke="#fff" stroke-width="4" opacity=".35"'),
  '<g transform="translate(540 780)">',
  svg.rect(-370, -230, 740, 470, 14, 'fill="#3d3a50" opacity=".3" filter="url(#soft)" transform="translate(10 22)"'),
  svg.rect(-370, -240, 740, 470, 14, 'fill="#fffaf0"'),
  svg.rect(-370, -240, 740, 470, 14, 'fill="none" stroke="#ecd9b8" stroke-width="6"'),
  '<path d="M-220-44H220" stroke="#b6a1ee" stroke-width="4" stroke-linecap="round"/>',
  '</g>',
  svg.rect(120, 1010, 840, 56, 12, 'fill="#9c6638"') + svg.rect(120, 1004, 840, 44, 12, 'fill="url(#lacquer)"'),
  // The felt, the slot for the keys and the slip in front of them.
  '<rect y="1150" width="1080" height="60" fill="#9c6638"/><rect y="1196" width="1080" height="44" fill="url(#felt)"/>',
  '<rect y="1236" width="1080" height="612" fill="#3d3a50"/>',
  '<rect y="1840" width="1080" height="64" fill="#9c6638"/><rect y="1840" width="1080" height="50" fill="url(#lacquer)"/><path d="M0 1846H1080" stroke="#fff" stroke-width="5" opacity=".4"/>',
  // The lower panel and the pedals.
  svg.rect(90, 1950, 900, 190, 30, 'fill="#9c6638" opacity=".45"') + svg.rect(100, 1958, 880, 176, 26, 'fill="url(#lacquer)"'),
  svg.times(3, function(i) '<g transform="translate(%d 2150)"><ellipse cx="6" cy="34" rx="54" ry="12" fill="url(#spot)"/><path d="M-22 0H22L40 30Q0 44-40 30Z" fill="url(#brass)"/><path d="M-14 8H14" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".7"/></g>' % (420 + 120 * i)),
], 'data-scale="0.6" data-atlas="no"');

local ivory = '<linearGradient id="ivory" x2="0" y2="1"><stop stop-color="#fff"/><stop offset=".85" stop-color="#fdf1dc"/><stop offset="1" stop-color="#ecd9b8"/></linearGradient>';
local ebony = '<linearGradient id="ebony" x2="1"><stop stop-color="#2f2c40"/><stop offset=".3" stop-color="#5a5470"/><stop offset=".55" stop-color="#3d3a50"/><stop offset="1" stop-color="#26243a"/></linearGradient>';
local top = '<linearGradient id="top" x2="0" y2="1"><stop stop-color="#3d3a50" stop-opacity=".45"/><stop offset="1" stop-color="#3d3a50" stop-opacity="0"/></linearGradient>';

// A key at rest shows its front edge; pressed, it has sunk into the shade of the key slip above.
local white(sunk) = svg.picture(104, 600, [
  ivory,
  top,
  '<path d="M3 0H101V580Q101 596 85 596H19Q3 596 3 580Z" fill="%s"/>' % (if sunk then '#d9c9a8' else '#ecd9b8'),
  '<path d="M3 0H101V%dQ101 %d 85 %dH19Q3 %d 3 %dZ" fill="url(#ivory)"/>' % (if sunk then [584, 596, 596, 596, 584] else [562, 578, 578, 578, 562]),
  if sunk then '<rect x="3" width="98" height="260" fill="url(#top)"/><rect x="3" width="98" height="596" fill="#b0a690" opacity=".45"/><path d="M3 0V596M101 0V596" stroke="#3d3a50" stroke-width="4" opacity=".25"/>'
  else '<rect x="3" width="98" height="46" fill="url(#top)" opacity=".6"/><path d="M12 60V540" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".8"/>',
]);

local black(sunk) = svg.picture(68, 390, [
  ebony,
  '<path d="M4 0H64V372Q64 386 50 386H18Q4 386 4 372Z" fill="#1e1c2c"/>',
  if sunk then '<path d="M4 0H64V376Q64 384 54 384H14Q4 384 4 376Z" fill="url(#ebony)" opacity=".75"/><path d="M4 0H64V120H4Z" fill="#1e1c2c" opacity=".35"/><rect x="4" y="0" width="60" height="384" fill="#8a84a8" opacity=".18"/>'
  else '<path d="M8 0H60V340Q60 356 44 356H24Q8 356 8 340Z" fill="url(#ebony)"/><path d="M18 20V320" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".3"/><path d="M10 350Q34 366 58 350" stroke="#8a84a8" stroke-width="4" fill="none" opacity=".6"/>',
]);

{
  piano: piano,
  white: white(false),
  whiteSunk: white(true),
  black: black(false),
  blackSunk: black(true),
  // A quaver that rises from a key that sounds.
  note: svg.centred(90, 110, [
    '<path d="M-14 30V-42L30-30V-14L-2-22V34" fill="none" stroke="#8468cf" stroke-width="8" stroke-linejoin="round"/>',
    '<ellipse cx="-26" cy="34" rx="18" ry="13" fill="#8468cf" transform="rotate(-20 -26 34)"/>',
    '<ellipse cx="-30" cy="30" rx="6" ry="4" fill="#e8defc" transform="rotate(-20 -30 30)"/>',
  ]),
  '/icons/muQin': svg.picture(400, 320, [
    ivory,
    ebony,
    '<ellipse cx="206" cy="282" rx="170" ry="18" fill="url(#spot)"/>',
    svg.rect(30, 70, 340, 210, 30, 'fill="#9c6638"') + svg.rect(30, 64, 340, 200, 30, 'fill="#dfab6b"'),
    '<rect x="30" y="64" width="340" height="200" rx="30" filter="url(#grain)"/>',
    '<rect x="46" y="112" width="308" height="12" fill="#dd5f53"/><rect x="46" y="124" width="308" height="120" fill="#3d3a50"/>',
    svg.times(7, function(i) svg.rect(48 + 44 * i, 124, 40, 118, 6, 'fill="url(#ivory)"')),
    svg.times(5, function(i) svg.rect([78, 122, 210, 254, 298][i], 124, 26, 72, 4, 'fill="url(#ebony)"')),
    '<g fill="#8468cf"><path d="M250 26V78" stroke="#8468cf" stroke-width="7"/><ellipse cx="238" cy="80" rx="15" ry="11"/><path d="M250 26L282 36V50L250 40Z"/></g>',
  ]),
}
