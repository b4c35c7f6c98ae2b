local svg = import 'svg.libsonnet';

// A glove seen from the side, thumb up, in a colour pair.
local glove(light, dark) = [
  '<path d="M-58 40C-78 0-70-56-20-66C30-76 70-50 70-6C70 30 50 52 20 56L-40 60Z" fill="%s" transform="translate(0 6)"/>' % dark,
  '<path d="M-58 40C-78 0-70-56-20-66C30-76 70-50 70-6C70 30 50 52 20 56L-40 60Z" fill="%s"/>' % light,
  '<path d="M-40 8C-52-14-44-34-22-34C-4-34 4-22 0-8" fill="none" stroke="%s" stroke-width="8" stroke-linecap="round"/>' % dark,
  '<rect x="-52" y="50" width="84" height="30" rx="10" fill="#fffaf0"/>',
  '<ellipse cx="16" cy="-40" rx="22" ry="10" fill="#fff" opacity=".45"/>',
];
local round(hue, body, size=160) = svg.centred(size, size, [
  '<circle r="%d" fill="url(#%s-ball)"/>' % [size / 2 - 6, hue],
  if std.isArray(body) then std.join('', body) else body,
]);

{
  glove: svg.centred(160, 160, glove('#ff8f7d', '#dd5f53')),
  shield: svg.centred(160, 160, [
    '<path d="M0-70L58-48C58 10 40 46 0 70C-40 46-58 10-58-48Z" fill="#4a94d0" transform="translate(0 6)"/>',
    '<path d="M0-70L58-48C58 10 40 46 0 70C-40 46-58 10-58-48Z" fill="#82c4f2"/>',
    '<path d="M0-50L38-36C38 4 26 30 0 48Z" fill="#fff" opacity=".5"/>',
  ]),
  heart: svg.centred(96, 96, '<path d="M0 38C-60 0-44-42-16-38C-6-36 0-28 0-22C0-28 6-36 16-38C44-42 60 0 0 38Z" fill="#dd5f53" stroke="#fff" stroke-width="6" stroke-linejoin="round"/>'),
  fist: svg.centred(96, 96, '<g transform="scale(.55)">' + std.join('', glove('#ffcb52', '#e09c22')) + '</g>'),
  // Bout markers: a gold star for a bout won, a grey cross for one lost, and the empty socket under both.
  won: svg.centred(80, 80, '<path d="M0-34L10-11 34-10 15 6 21 31 0 17-21 31-15 6-34-10-10-11Z" fill="#ffcb52" stroke="#e09c22" stroke-width="5" stroke-linejoin="round"/>'),
  lost: svg.centred(80, 80, '<path d="M-20-20L20 20M20-20L-20 20" stroke="#5b5878" stroke-width="14" stroke-linecap="round"/>'),
  socket: svg.centred(80, 80, '<circle r="30" fill="#3d3a50" opacity=".25"/><circle r="30" fill="none" stroke="#fffaf0" stroke-width="5"/>'),
  // The four parts that can be upgraded.
  huBi: round('honey', '<g transform="scale(.8)">' + std.join('', glove('#b0703a', '#7a4424')) + '</g>'),
  touKui: round('sky', [
    '<path d="M-52 30C-60-40-30-60 0-60C30-60 60-40 52 30L36 30C36 0 20-10 0-10C-20-10-36 0-36 30Z" fill="#c4cde2" stroke="#6d7894" stroke-width="6" stroke-linejoin="round"/>',
    '<rect x="-6" y="-70" width="12" height="40" rx="6" fill="#dd5f53"/>',
  ]),
  kaiJia: round('coral', [
    '<path d="M-50-44L-20-54C-10-40 10-40 20-54L50-44 44 40C20 56-20 56-44 40Z" fill="#ffc93a" stroke="#b0703a" stroke-width="6" stroke-linejoin="round"/>',
    '<path d="M0-14L7 1 23 2 11 12 15 28 0 19-15 28-11 12-23 2-7 1Z" fill="#e8404c"/>',
  ]),
  huXue: round('mint', [
    '<path d="M-30-56H20V10L56 22C64 26 64 48 56 50H-34C-40 50-40 30-34 20Z" fill="#b0703a" stroke="#7a4424" stroke-width="6" stroke-linejoin="round"/>',
    '<path d="M-30-30H20M-30-8H20" stroke="#ffc93a" stroke-width="8"/>',
  ]),
  lampOn: svg.centred(64, 64, '<path d="M0-26L8-9 26-8 12 4 16 23 0 13-16 23-12 4-26-8-8-9Z" fill="#ffcb52" stroke="#e09c22" stroke-width="4" stroke-linejoin="round"/>'),
  lampOff: svg.centred(64, 64, '<path d="M0-26L8-9 26-8 12 4 16 23 0 13-16 23-12 4-26-8-8-9Z" fill="#ecd9b8" stroke="#d2bf9c" stroke-width="4" stroke-linejoin="round"/>'),
  arrow: svg.centred(120, 120, '<path d="M24-40L-20 0 24 40" fill="none" stroke="#fff" stroke-width="22" stroke-linecap="round" stroke-linejoin="round"/>'),
  plus: svg.centred(96, 96, '<path d="M0-26V26M-26 0H26" stroke="#fff" stroke-width="16" stroke-linecap="round"/>'),
  back: svg.centred(96, 96, '<path d="M14-24L-12 0 14 24" fill="none" stroke="#fff" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/>'),
  // The strip behind a banner's words.
  ribbon: svg.centred(1000, 260, [
    '<path d="M-500 40L-420 -60-380 40Z M500 40L420-60 380 40Z" fill="#9c2f3a"/>',
    '<path d="M-470-20H-360V90H-470L-430 35Z M470-20H360V90H470L430 35Z" fill="#c7404c"/>',
    '<path d="M-400-90Q0-130 400-90V60Q0 20-400 60Z" fill="#dd5f53"/>',
    '<path d="M-400-90Q0-130 400-90V-70Q0-110-400-70Z" fill="#fff" opacity=".35"/>',
  ]),
  burst: svg.centred(240, 240, svg.times(12, function(i) '<path d="M0-60L10-110 -10-110Z" fill="#fff" transform="rotate(%d)"/>' % (30 * i)) + '<circle r="50" fill="none" stroke="#fff" stroke-width="10"/>'),
  cooldown: svg.centred(200, 200, '<circle r="96" fill="#3d3a50" opacity=".55"/>'),
  // The tutorial's finger.
  tip: svg.centred(200, 200, '<circle r="70" fill="#fff" opacity=".35"/><circle r="44" fill="#fff" opacity=".55"/>'),
}
