local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// The lights of the night are drawn white on clear, and added to the sky in the colour of the mesh that shows them.
local light = function(size, body) svg.centred(size, size, body, 'data-atlas="no"');

local patch(count, seed, smallest, largest) = light(160, [
  '<radialGradient id="s"><stop offset="0" stop-color="#fff"/><stop offset=".3" stop-color="#fff" stop-opacity=".8"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
  svg.scatter(count, seed, function(pick, i)
    local size = smallest + (largest - smallest) * std.pow(pick(3, 0, 1), 3);
    '<circle cx="%.1f" cy="%.1f" r="%.2f" fill="url(#s)" opacity="%.2f"/>' % [pick(1, -76, 76), pick(2, -76, 76), size, pick(4, 0.45, 1)]),
]);

{
  // A star: a bright point in a soft round glow.
  dot: light(64, |||
    <radialGradient id="d"><stop offset="0" stop-color="#fff"/><stop offset=".18" stop-color="#fff" stop-opacity=".95"/>
      <stop offset=".4" stop-color="#fff" stop-opacity=".35"/><stop offset=".7" stop-color="#fff" stop-opacity=".08"/>
      <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
    <circle r="32" fill="url(#d)"/>
  |||),

  // Patches of faint stars, strewn over the sky and crowded along the galaxy's band.
  field: patch(46, 8, 1.1, 3),
  band: patch(80, 9, 0.9, 2.2),

  // A bright star: a wide glow, four long rays and two short ones between them.
  flare: light(256, |||
    <radialGradient id="g"><stop offset="0" stop-color="#fff"/><stop offset=".06" stop-color="#fff" stop-opacity=".9"/>
      <stop offset=".2" stop-color="#fff" stop-opacity=".28"/><stop offset=".5" stop-color="#fff" stop-opacity=".07"/>
      <stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
    <linearGradient id="ray" x1="0" x2="1"><stop offset="0" stop-color="#fff" stop-opacity="0"/>
      <stop offset=".5" stop-color="#fff" stop-opacity=".85"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>
    <circle r="128" fill="url(#g)"/>
    <path d="M-120 0L0-3L120 0L0 3Z" fill="url(#ray)"/>
    <path d="M-120 0L0-3L120 0L0 3Z" fill="url(#ray)" transform="rotate(90)"/>
    <path d="M-60 0L0-2L60 0L0 2Z" fill="url(#ray)" opacity=".6" transform="rotate(45)"/>
    <path d="M-60 0L0-2L60 0L0 2Z" fill="url(#ray)" opacity=".6" transform="rotate(-45)"/>
    <circle r="7" fill="#fff"/>
  |||),

  // A patch of the galaxy's glow: soft clouds of light crossed by darker lanes of dust.
  cloud: light(256, [
    svg.blur('b', 14, [0.5, 0.5]),
    svg.blur('lane', 6, [0.5, 0.5]),
    '<g filter="url(#b)">',
    svg.scatter(9, 7, function(pick, i) '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" fill="#fff" opacity="%.2f"/>'
                                        % [pick(1, -50, 50), pick(2, -22, 22), pick(3, 30, 62), pick(4, 14, 30), pick(5, 0.25, 0.5)]),
    '<ellipse rx="40" ry="16" fill="#fff" opacity=".45"/>',
    '</g>',
    // The dust lanes take light away, so they are drawn in the clear.
    '<g filter="url(#lane)" fill="#000" opacity=".55"><path d="M-90 6C-50-8-20 14 10 2S60-10 95 4L95 12C60 0 30 20 8 10S-50 4-90 16Z"/></g>',
  ]),

  // The full moon, lit a little more on its upper left, with its grey seas.
  moon: light(256, [
    '<radialGradient id="m" cx=".4" cy=".38" r=".7"><stop offset="0" stop-color="#fffbea"/><stop offset=".6" stop-color="#fdf0c8"/>'
    + '<stop offset="1" stop-color="#e9d49c"/></radialGradient>',
    svg.blur('sea', 5, [0.4, 0.4]),
    '<circle r="118" fill="url(#m)"/>',
    '<g fill="#d9c48e" opacity=".7" filter="url(#sea)">',
    '<ellipse cx="-30" cy="-38" rx="34" ry="26"/><ellipse cx="18" cy="-20" rx="22" ry="30"/><ellipse cx="-44" cy="18" rx="20" ry="16"/>',
    '<ellipse cx="36" cy="40" rx="28" ry="18"/><ellipse cx="-6" cy="58" rx="14" ry="10"/>',
    '</g>',
    '<g fill="none" stroke="#e2cf9c" stroke-width="3" opacity=".8"><circle cx="56" cy="-52" r="9"/><circle cx="-64" cy="60" r="6"/><circle cx="24" cy="82" r="5"/></g>',
    '<circle r="116" fill="none" stroke="#fffdf2" stroke-width="4" opacity=".7"/>',
  ]),

  // A wide soft glow, round the moon and a lit window.
  halo: light(128, |||
    <radialGradient id="h"><stop offset="0" stop-color="#fff" stop-opacity=".9"/><stop offset=".25" stop-color="#fff" stop-opacity=".4"/>
      <stop offset=".6" stop-color="#fff" stop-opacity=".1"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>
    <circle r="64" fill="url(#h)"/>
  |||),

  // The meadow at night, in tiles that meet without a seam: blades of grass in the moonlight.
  grass: svg.picture(256, 256, [
    '<rect width="256" height="256" fill="#1c2450"/>',
    svg.scatter(700, 4, function(pick, i)
      local x = pick(1, 4, 252), y = pick(2, 8, 252), h = pick(3, 4, 9), lean = pick(4, -3, 3);
      '<path d="M%.1f %.1fq%.1f %.1f %.1f %.1f" stroke="%s" stroke-width="1.6" fill="none" stroke-linecap="round" opacity="%.2f"/>'
      % [x, y, lean, -h / 2, lean * 1.6, -h, ['#34427a', '#121838', '#3e4e88', '#263266'][i % 4], pick(5, 0.5, 0.9)]),
  ], 'data-atlas="no"'),

  // The menu's icon: a window on the night sky, with the moon, the stars and the dark hills.
  '/icons/xingKong': svg.picture(400, 320, [
    '<linearGradient id="n" x2="0" y2="1"><stop offset="0" stop-color="#0d1236"/><stop offset=".7" stop-color="#3a3f86"/><stop offset="1" stop-color="#6b5aa6"/></linearGradient>',
    '<radialGradient id="g" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#fff3cf" stop-opacity=".55"/><stop offset="1" stop-color="#fff3cf" stop-opacity="0"/></radialGradient>',
    '<linearGradient id="w" x2="0" y2="1"><stop offset="0" stop-color="#4b4390"/><stop offset="1" stop-color="#161b46"/></linearGradient>',
    svg.blur('s', 8),
    '<rect x="34" y="34" width="332" height="262" rx="60" fill="%s" opacity=".3" filter="url(#s)"/>' % palette.ink,
    '<rect x="30" y="20" width="340" height="262" rx="60" fill="url(#n)"/>',
    '<clipPath id="c"><rect x="30" y="20" width="340" height="262" rx="60"/></clipPath><g clip-path="url(#c)">',
    '<path d="M20 150C120 110 220 60 380 40L380 90C240 110 130 150 20 190Z" fill="#c8b8ff" opacity=".16" filter="url(#s)"/>',
    svg.scatter(40, 5, function(pick, i) '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff" opacity="%.2f"/>' % [pick(1, 40, 360), pick(2, 30, 190), pick(3, 1.5, 4.5), pick(4, 0.5, 1)]),
    '<path d="M0 0L6 -18L12 0L30 6L12 12L6 30L0 12L-18 6Z" transform="translate(110 70)" fill="#fff"/>',
    '<circle cx="270" cy="100" r="70" fill="url(#g)"/><circle cx="270" cy="100" r="36" fill="#fff3cf"/>',
    '<circle cx="258" cy="92" r="7" fill="#eadcae"/><circle cx="282" cy="112" r="5" fill="#eadcae"/>',
    '<path d="M30 215Q110 170 190 205T370 190V290H30Z" fill="#2b2864"/>',
    '<rect x="30" y="222" width="340" height="70" fill="url(#w)"/>',
    '<path d="M262 226h16M256 236h28M250 248h40M244 262h52" stroke="#fff3cf" stroke-width="3" stroke-linecap="round" opacity=".6"/>',
    '<path d="M30 262Q120 240 200 268T370 262V290H30Z" fill="#0e1232"/>',
    '</g>',
    '<rect x="30" y="20" width="340" height="262" rx="60" fill="none" stroke="#b6a1ee" stroke-width="8"/>',
  ]),
}
