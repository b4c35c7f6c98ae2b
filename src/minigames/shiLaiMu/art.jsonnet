local looks = import 'minigames/shiLaiMu/looks.libsonnet';
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// A dollop of slime as the strip shows it: a soft blob with a glossy highlight and a drip of shadow.
local blob(look) = svg.centred(200, 200, [
  '<radialGradient id="b" cx=".38" cy=".32" r=".75"><stop offset="0" stop-color="%s"/><stop offset=".55" stop-color="%s"/><stop offset="1" stop-color="%s" stop-opacity=".9"/></radialGradient>' % [look.light, look.color, look.color],
  svg.blur('s', 6),
  '<ellipse cy="66" rx="78" ry="16" fill="%s" opacity=".25" filter="url(#s)"/>' % palette.ink,
  '<path d="M-80 40C-92 -10 -60 -72 0 -74C60 -72 92 -10 80 40C72 66 40 72 0 70C-40 72 -72 66 -80 40Z" fill="url(#b)"/>',
  '<path d="M-80 40C-92 -10 -60 -72 0 -74C60 -72 92 -10 80 40" fill="none" stroke="#fff" stroke-opacity=".35" stroke-width="4"/>',
  '<ellipse cx="-30" cy="-40" rx="24" ry="13" transform="rotate(-28 -30 -40)" fill="#fff" opacity=".85"/>',
  '<circle cx="6" cy="-54" r="6" fill="#fff" opacity=".7"/>',
  if look.name == 'galaxy' then
    svg.scatter(12, 3, function(pick, i) '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff" opacity="%.2f"/>' % [pick(1, -60, 60), pick(2, -40, 50), pick(3, 1.5, 4), pick(4, 0.5, 1)])
  else '',
]);

// The ring round the slime that is on: white with a honey rim.
local huan = svg.centred(240, 240, [
  '<circle r="104" fill="none" stroke="%s" stroke-width="18"/>' % palette.honey.dark,
  '<circle r="104" fill="none" stroke="%s" stroke-width="10"/>' % palette.honey.mid,
  '<path d="M-60 -86A104 104 0 0 1 40 -96" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".8"/>',
]);

local arrow = svg.centred(84, 120, [
  svg.blur('s', 3),
  '<path d="M-20 -40L24 0L-20 40" fill="none" stroke="%s" stroke-width="26" stroke-linecap="round" stroke-linejoin="round" opacity=".25" filter="url(#s)" transform="translate(0 6)"/>' % palette.ink,
  '<path d="M-20 -40L24 0L-20 40" fill="none" stroke="%s" stroke-width="26" stroke-linecap="round" stroke-linejoin="round"/>' % palette.lilac.dark,
  '<path d="M-20 -40L24 0L-20 40" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>' % palette.lilac.mid,
]);

// The wall behind the table: lilac with rows of soft dots.
local cloth = svg.picture(1080, 2400, [
  '<linearGradient id="w" x2="0" y2="1"><stop offset="0" stop-color="#cbbaf6"/><stop offset=".55" stop-color="#efe8ff"/><stop offset="1" stop-color="#fff4ec"/></linearGradient>',
  '<rect width="1080" height="2400" fill="url(#w)"/>',
  svg.times(120, function(i) '<circle cx="%d" cy="%d" r="14" fill="#fff" opacity=".35"/>' % [(i % 10) * 120 + (if std.floor(i / 10) % 2 == 0 then 0 else 60) + 30, std.floor(i / 10) * 120 + 40]),
]);

// The tablecloth, one repeat of it: cream with pink dots and a faint weave.
local tile = svg.picture(256, 256, [
  '<rect width="256" height="256" fill="#ffe6dc"/>',
  '<path d="M0 64H256M0 192H256M64 0V256M192 0V256" stroke="#fff" stroke-width="10" opacity=".35"/>',
  '<circle cx="64" cy="64" r="18" fill="#ffb8c8"/><circle cx="192" cy="192" r="18" fill="#ffb8c8"/>',
  '<circle cx="60" cy="59" r="6" fill="#fff" opacity=".5"/><circle cx="188" cy="187" r="6" fill="#fff" opacity=".5"/>',
]);

{ tile: tile, huan: huan, arrow: arrow, cloth: cloth }
+ { ['swatch-' + look.name]: blob(look) for look in looks }
+ {
  '/icons/shiLaiMu': svg.picture(400, 320, [
    '<svg x="40" y="20" width="320" height="320" ' + std.substr(blob(looks[0]), 5, 100000),
  ]),
}
