// The fruits. `skin` and `face` are drawn around (0, 0) with a radius of 100, and then brought to `radii` pixels.
local svg = import 'svg.libsonnet';

local ball(id, light, mid, dark) =
  '<radialGradient id="%s" cx=".36" cy=".3" r=".78"><stop stop-color="%s"/><stop offset=".5" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>'
  % [id, light, mid, dark];
local disc(radius, fill, more='') = '<circle r="%s" fill="%s" %s/>' % [radius, fill, more];
// A disc of flesh whose colours run from the middle outwards, each [share of the radius, colour].
local flesh(radius, stops) =
  '<radialGradient id="flesh">' + std.join('', ['<stop offset="%s" stop-color="%s"/>' % stop for stop in stops])
  + '</radialGradient>' + disc(radius, 'url(#flesh)');
local around(count, draw) = svg.times(count, function(i) '<g transform="rotate(%s)">%s</g>' % [360 * i / count, draw(i)]);
// Evenly over a disc, as the seeds of a sunflower, and a little out of place.
local strewn(count, radius, shape) = svg.times(count, function(i)
  '<g transform="rotate(%s) translate(0 %s) scale(%s)">%s</g>'
  % [i * 137.5 + 9 * svg.chance(i), -radius * std.sqrt((i + 0.5) / count), 0.7 + 0.6 * svg.chance(i, 1), shape]);
local pip(length, colour) =
  '<g transform="scale(%s)"><path d="M0 5C-2 2-3.4 0-3.2-2A3.2 3.2 0 0 1 3.2-2C3.4 0 2 2 0 5Z" fill="%s"/><ellipse cx="-1" cy="-2" rx=".8" ry="1.5" fill="#fff" opacity=".55"/></g>'
  % [length / 10, colour];
local leaf(place) = |||
  <g transform="%s"><path d="M0 0C12-26 44-28 66-10C48 14 16 18 0 0Z" fill="#5fae45"/>
  <path d="M0 0C12-26 44-28 66-10C44-12 20-8 0 0Z" fill="#8fd35e"/><path d="M2-1C20-8 44-12 60-10" fill="none" stroke="#3f8a37" stroke-width="2"/></g>
||| % place;

local blur = '<filter id="haze" x="-60%" y="-60%" width="220%" height="220%"><feGaussianBlur stdDeviation="7"/></filter>';
local gloss(strength) = blur + |||
  <g opacity="%s"><ellipse cx="-38" cy="-44" rx="32" ry="19" transform="rotate(-42 -38 -44)" fill="#fff" opacity=".6" filter="url(#haze)"/>
  <path d="M-68-34A76 76 0 0 1-40-64" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".8"/>
  <circle cx="-74" cy="-16" r="4" fill="#fff" opacity=".7"/>
  <path d="M24 85A88 88 0 0 0 84 26" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".22"/></g>
||| % strength;
local wet = blur + |||
  <ellipse cx="-34" cy="-40" rx="36" ry="18" transform="rotate(-40 -34 -40)" fill="#fff" opacity=".26" filter="url(#haze)"/>
  <path d="M-66-28A72 72 0 0 1-44-57" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".6"/>
|||;

local citrus(count, rind, pith, light, deep) =
  local half = std.sin(3.14159 / count), cos = std.cos(3.14159 / count);
  disc(100, rind) + disc(93, pith)
  + '<linearGradient id="cell" x2="0" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % [deep, light]
  + around(count, function(i)
    '<path d="M0-17L%s %sQ0-89 %s %sZ" fill="url(#cell)" stroke="url(#cell)" stroke-width="7" stroke-linejoin="round"/>'
    % [-78 * half + 5, -78 * cos, 78 * half - 5, -78 * cos]
    + svg.times(7, function(k)
      '<ellipse cy="%s" rx="1.5" ry="8" transform="rotate(%s)" fill="#fff" opacity=".32"/>'
      % [-38 - 36 * svg.chance(k, i), (svg.chance(k, i + 20) - 0.5) * 190 / count]));

[
  {
    name: 'melon',
    radii: [235, 215],
    juice: '#ff5d68',
    voice: 'crisp',
    skin: ball('skin', '#b5e57a', '#6cbb4c', '#2f7d3a') + ball('band', '#3f9444', '#236b36', '#17502e')
          + '<clipPath id="round"><circle r="100"/></clipPath>' + disc(100, 'url(#skin)')
          + '<g clip-path="url(#round)"><path fill="url(#band)" stroke-linejoin="round" d="' + svg.times(7, function(band)
      local edge(side) = [
        local turn = 3.14159 * k / 26, lean = (band - 3) * 0.45 + side * (0.07 + 0.07 * svg.chance(k, band + side / 3));
        '%s %s' % [-101 * std.cos(turn), 104 * std.sin(turn) * std.sin(lean)]
        for k in std.range(0, 26)
      ];
      'M' + std.join('L', edge(1) + std.reverse(edge(-1))) + 'Z') + '"/></g>' + gloss(0.75),
    face: disc(100, '#2c7a39') + disc(96, '#86c95a')
          + flesh(92, [[0, '#ff4f5e'], [0.7, '#fa4455'], [0.86, '#ff7a7c'], [0.92, '#fdf3d8'], [1, '#d8f0a8']])
          + strewn(110, 74, '<ellipse rx="1.2" ry="3" fill="#ffb3ad" opacity=".5"/>')
          + around(11, function(i) '<g transform="translate(0 %s)">%s</g>' % [-54 - 7 * (i % 2), pip(14, '#42262c')])
          + around(5, function(i) '<g transform="rotate(20) translate(0 -30)">%s</g>' % pip(12, '#42262c')) + wet,
  },
  {
    name: 'orange',
    radii: [165, 160],
    juice: '#ffa62b',
    voice: 'juicy',
    skin: ball('skin', '#ffd070', '#ff9a1f', '#e0620f') + disc(100, 'url(#skin)')
          + strewn(230, 95, '<circle r="1.3" fill="#c9560a" opacity=".28"/><circle cx="1" cy="1.2" r=".9" fill="#fff" opacity=".25"/>')
          + gloss(0.7) + '<ellipse cx="8" cy="-84" rx="15" ry="7" fill="#d3650f" opacity=".6"/>' + leaf('translate(8 -86) rotate(-14)')
          + '<ellipse cx="8" cy="-86" rx="7" ry="5" fill="#5c8a33"/>',
    face: citrus(10, '#f78a14', '#fff1cf', '#ffc04d', '#ff8f14') + wet,
  },
  {
    name: 'kiwi',
    radii: [135, 160],
    juice: '#a4d93f',
    voice: 'soft',
    skin: ball('skin', '#d2ad6c', '#a37a42', '#684723') + disc(100, 'url(#skin)')
          + strewn(330, 100, '<path d="M0 2l1.5-5" stroke="#edd5a0" stroke-width=".9" opacity=".5"/><circle cx="4" r=".9" fill="#54371b" opacity=".4"/>')
          + gloss(0.25) + '<ellipse cy="-92" rx="15" ry="7" fill="#5a3c1e"/><ellipse cy="-94" rx="8" ry="4" fill="#c9a868"/>',
    face: disc(100, '#86602f') + flesh(96, [[0, '#fdfbd8'], [0.24, '#f6f7c0'], [0.36, '#8fc22c'], [0.62, '#a2d63e'], [1, '#69b52c']])
          + around(36, function(i)
            '<path d="M0-26L-1.5-56L0 %sL1.5-56Z" fill="#eaf7b0" opacity=".6"/><ellipse cx="3.5" cy="%s" rx="2.1" ry="4.2" fill="#33281f"/>'
            % [-76 - 12 * svg.chance(i), -38 - 11 * (i % 2) - 4 * svg.chance(i, 2)]) + wet,
  },
  {
    name: 'apple',
    radii: [170, 162],
    juice: '#ffeeb0',
    voice: 'crisp',
    skin: ball('skin', '#ff9a76', '#ee3f44', '#a81d38') + |||
      <path id="body" d="M0-82C30-110 100-96 100-16C100 44 66 104 26 100Q0 93-26 100C-66 104-100 44-100-16C-100-96-30-110 0-82Z" fill="url(#skin)"/>
      <path d="M20-66C56-60 72-10 56 44M-4-62C14-30 16 20 8 64M-26-60C-46-20-44 20-34 52" fill="none" stroke="#ffc76a" stroke-width="9" opacity=".3" filter="url(#haze)"/>
      <path d="M-26-74Q0-56 26-74Q0-66-26-74Z" fill="#8d1730" opacity=".7"/>
      <path d="M0-68Q-2-98 10-118" fill="none" stroke="#6d4526" stroke-width="7" stroke-linecap="round"/>
    ||| + strewn(60, 84, '<circle r=".9" fill="#ffe2b0" opacity=".55"/>') + leaf('translate(4 -98) rotate(-8) scale(.9)') + gloss(1),
    face: disc(100, '#dc3340') + flesh(96, [[0, '#f7e2a0'], [0.45, '#fff6d6'], [0.88, '#fff9e2'], [1, '#f6ecb0']])
          + around(5, function(i) '<path d="M0-3C-17-20-12-38 0-46C12-38 17-20 0-3Z" fill="#ecd08a"/><g transform="translate(0 -24)">%s</g>' % pip(22, '#6a3a20'))
          + around(10, function(i) '<circle cy="-58" r="1.8" fill="#d9cd84"/>') + wet,
  },
  {
    name: 'lemon',
    radii: [165, 132],
    juice: '#ffe95a',
    voice: 'juicy',
    skin: ball('skin', '#fff9b0', '#ffdf35', '#e0a514')
          + '<path d="M-118 0C-118-14-104-18-96-32C-62-122 62-122 96-32C104-18 116-14 116 0S104 18 96 32C62 122-62 122-96 32C-104 18-118 14-118 0Z" fill="url(#skin)"/>'
          + strewn(190, 93, '<circle r="1.2" fill="#c9920a" opacity=".28"/>') + gloss(0.9) + '<ellipse cx="115" rx="4" ry="7" fill="#86a534"/>',
    face: citrus(8, '#f8cd1e', '#fffce6', '#fff08c', '#fbd82e') + wet,
  },
  {
    name: 'pitaya',
    radii: [165, 190],
    juice: '#ff6fae',
    voice: 'soft',
    local scale(x, y, turn) = '<path transform="translate(%s %s) rotate(%s)" d="M-20 10C-20-14-4-26 3-50C12-26 22-12 20 10Q0 2-20 10Z" fill="url(#scale)"/>' % [x, y, turn],
    skin: ball('skin', '#ff9cc4', '#f2428a', '#b01f62')
          + '<linearGradient id="scale" x2="0" y2="1"><stop stop-color="#7cc444"/><stop offset=".28" stop-color="#cfe070"/><stop offset=".55" stop-color="#ff77a8"/><stop offset="1" stop-color="#c92870" stop-opacity=".15"/></linearGradient>'
          + disc(100, 'url(#skin)') + gloss(0.6) + std.join('', [
      scale(at[0], at[1], at[2])
      for at in [[0, -78, 0], [-32, -72, -20], [32, -72, 20], [-70, -42, -32], [70, -42, 32], [-24, -22, -8], [28, -18, 10], [-82, 14, -36], [82, 14, 36], [0, 34, 0], [-46, 42, -18], [48, 44, 18], [-18, 82, -8], [24, 82, 10]]
    ]),
    face: disc(100, '#d92e78') + flesh(96, [[0, '#fffdfa'], [0.8, '#faf1f2'], [0.87, '#f7c3dc'], [0.9, '#f2479a'], [1, '#f65aa4']])
          + strewn(130, 76, '<ellipse rx="1.5" ry="2.4" transform="rotate(30)" fill="#352b3c"/>') + wet,
  },
  {
    name: 'peach',
    radii: [165, 162],
    juice: '#ffc070',
    voice: 'soft',
    skin: ball('skin', '#ffe6a6', '#ffa071', '#ec5560') + disc(100, 'url(#skin)') + gloss(0.45) + |||
      <ellipse cx="42" cy="10" rx="34" ry="54" fill="#f5566a" opacity=".35" filter="url(#haze)"/>
      <path d="M2-92C46-56 50 44 10 98C38 40 36-52 2-92Z" fill="#d2434f" opacity=".6"/>
    ||| + leaf('translate(2 -92) rotate(-6)') + leaf('translate(2 -92) scale(-.75 .75) rotate(-4)'),
    face: disc(100, '#f56a62') + flesh(97, [[0.3, '#d9403c'], [0.5, '#ffab42'], [0.7, '#ffcb5c'], [1, '#ffc062']])
          + around(28, function(i) '<path d="M-2-32L0 %sL2-32Z" fill="#e2503e" opacity=".5"/>' % (-50 - 14 * svg.chance(i)))
          + ball('stone', '#c47a48', '#96482a', '#662a1c') + '<ellipse rx="36" ry="33" fill="url(#stone)"/>'
          + strewn(20, 28, '<path d="M-4 0q4-4 8 0" fill="none" stroke="#562114" stroke-width="2" stroke-linecap="round" opacity=".6"/>') + wet,
  },
]
