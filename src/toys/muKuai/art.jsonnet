local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local letter(text) = '<text y="52" font-size="150" text-anchor="middle" font-family="Quicksand" font-weight="700" stroke-width="9" stroke-linejoin="round">%s</text>' % text;
local star = '<path d="M0-54L15-18L54-15L24 10L34 48L0 28L-34 48L-24 10L-54-15L-15-18z" stroke-width="14" stroke-linejoin="round"/>';
local heart = '<path d="M0 50C-90-10-36-78 0-26C36-78 90-10 0 50z" stroke-width="10" stroke-linejoin="round"/>';

// A raised, painted sign inside a painted border.
local relief(sign, hue) =
  local both = sign + svg.rect(-92, -92, 184, 184, 20, 'fill="none" stroke-width="13"');
  local coat(x, y, color, opacity=1) = '<g transform="translate(%s %s)" fill="%s" stroke="%s" opacity="%s">%s</g>' % [x, y, color, color, opacity, both];
  coat(3, 5, '#6d4428', 0.45) + coat(-2, -2, '#fffaf0') + coat(0, 0, palette[hue].dark);

local faces = {
  a: relief(letter('A'), 'coral'),
  b: relief(letter('B'), 'sky'),
  c: relief(letter('C'), 'leaf'),
  star: relief(star, 'lilac'),
  heart: relief(heart, 'coral'),
};

local cloud(x, y, size) =
  '<path transform="translate(%s %s) scale(%s)" d="M-100 40a40 40 0 0 1 4-80a62 62 0 0 1 116-18a46 46 0 0 1 72 24a37 37 0 0 1 4 74z" fill="#fff" opacity=".8"/>' % [x, y, size];
local tree(x, y, size) =
  '<g transform="translate(%s %s) scale(%s)"><rect x="-7" y="-50" width="14" height="60" rx="6" fill="#d9bd96"/><circle cy="-84" r="50" fill="#a5dcb4"/><circle cx="-14" cy="-98" r="22" fill="#c4ebc8"/></g>' % [x, y, size];

local iconBlock(path, hue) = |||
  <g stroke-linejoin="round" stroke-width="14"><path d="%(path)s" transform="translate(7 -7)" fill="%(dark)s" stroke="%(dark)s"/>
  <path d="%(path)s" fill="%(mid)s" stroke="%(mid)s"/><path d="%(path)s" fill="url(#rim)" fill-opacity=".5" stroke="url(#rim)" stroke-width="4"/></g>
||| % (palette[hue] { path: path });
local iconCube(x, y, face) =
  '<g transform="translate(%s %s)">%s<g transform="scale(.42)">%s</g></g>' % [x, y, iconBlock('M-42-42h84v84h-84z', 'wood') + svg.rect(-44, -44, 88, 88, 8, 'fill="#fbe3b8"'), face];

{ [name]: svg.centred(220, 220, faces[name], 'data-atlas="no"') for name in std.objectFields(faces) } + {
  // The picture painted on the back of the box, pale so that the blocks stand out.
  mural: svg.picture(1200, 2000, [
    '<linearGradient id="day" x2="0" y2="1"><stop stop-color="#a9d8f8"/><stop offset=".7" stop-color="#eaf6fe"/></linearGradient>',
    svg.rect(0, 0, 1200, 2000, 0, 'fill="url(#day)"'),
    '<g transform="translate(370 640)"><circle r="132" fill="none" stroke="#ffe9a6" stroke-width="44" stroke-dasharray="26 43.100"/><circle r="92" fill="#ffe08a"/>',
    '<path d="M-48-6q14-18 28 0m40 0q14-18 28 0M-24 26q24 24 48 0" fill="none" stroke="#d99a3a" stroke-width="8" stroke-linecap="round"/></g>',
    '<g fill="none" stroke-width="34" opacity=".6">',
    std.join('', ['<circle cx="820" cy="1330" r="%s" stroke="%s"/>' % [470 - 34 * i, ['#ffb9ad', '#ffe08a', '#b6ebd3', '#cfc0f5'][i]] for i in std.range(0, 3)]),
    '</g>',
    cloud(840, 640, 1.1) + cloud(300, 960, 0.8) + cloud(660, 800, 0.55),
    '<path d="M0 1300Q260 1120 600 1300T1200 1240V2000H0z" fill="#d3f0d8"/>',
    tree(250, 1230, 1) + tree(370, 1240, 0.7) + tree(930, 1360, 0.9),
    '<path d="M0 1560Q360 1380 720 1500T1200 1460V2000H0z" fill="#bfe8c6"/>',
    svg.rect(0, 0, 1200, 2000, 0, 'filter="url(#grain)" opacity=".16"'),
  ], 'data-scale="0.6" data-atlas="no"'),

  shade: svg.picture(64, 16, '<linearGradient id="fade"><stop stop-color="#3d3a50" stop-opacity=".3"/><stop offset="1" stop-color="#3d3a50" stop-opacity="0"/></linearGradient>'
                             + svg.rect(0, 0, 64, 16, 0, 'fill="url(#fade)"')),

  bunting: svg.centred(1100, 260, svg.bunting([-560, -50], [0, 50], [560, -50], 9, ['coral', 'honey', 'mint', 'lilac'])),

  // A painted band along the front of the box.
  frieze: svg.centred(1300, 52, [
    svg.rect(-650, -24, 1300, 48, 0, 'fill="#fff3dc" opacity=".9"'),
  ] + ['<circle cx="%s" r="12" fill="%s"/>' % [52 * i, palette[['coral', 'honey', 'mint', 'sky', 'lilac'][(i + 15) % 5]].mid] for i in std.range(-12, 12)]),

  '/icons/muKuai': svg.centred(400, 320, [
    '<ellipse cy="140" rx="190" ry="20" fill="url(#spot)"/>',
    iconBlock('M-160 132V48H-4v84h-34a44 44 0 0 0-88 0z', 'mint'),
    iconCube(56, 90, faces.b),
    '<circle cx="152" cy="98" r="36" fill="#8468cf"/><circle cx="146" cy="103" r="36" fill="url(#lilac-ball)"/>',
    iconCube(-70, -9, faces.a),
    iconBlock('M-124-65L-70-132L-16-65z', 'coral'),
    iconBlock('M8 33a48 48 0 0 1 96 0z', 'sky'),
  ], 'data-atlas="no"'),
}
