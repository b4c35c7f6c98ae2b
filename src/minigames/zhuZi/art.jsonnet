local layout = import 'layout.libsonnet';
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// A hundred pixels to the world's unit, as the camera shows them at 1080 wide.
local px(units) = units * 100;

// A tube of anodised metal in one of the palette's hues: dark edges, a bright streak where the light from the upper
// left runs down it, open ends seen a little from above, and the hole that its string goes through.
local tube(it) =
  local w = px(layout.tubeWidth), h = px(it.length), hue = palette[it.hue];
  svg.picture(w + 8, h + 12, [
    '<defs><linearGradient id="metal" x2="1" y2="0"><stop stop-color="%s"/><stop offset=".22" stop-color="%s"/><stop offset=".34" stop-color="#ffffff"/><stop offset=".48" stop-color="%s"/><stop offset=".85" stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient></defs>'
    % [hue.dark, hue.mid, hue.light, hue.mid, hue.dark],
    '<rect x="4" y="6" width="%d" height="%d" rx="4" fill="url(#metal)"/>' % [w, h],
    '<ellipse cx="%.1f" cy="6" rx="%.1f" ry="5" fill="%s"/><ellipse cx="%.1f" cy="6.5" rx="%.1f" ry="3" fill="#3d3a50" opacity=".55"/>'
    % [4 + w / 2, w / 2, hue.light, 4 + w / 2, w / 2 - 5],
    '<path d="M4 %d a%.1f 5 0 0 0 %d 0" fill="%s"/>' % [h + 6, w / 2, w, hue.dark],
    '<circle cx="%.1f" cy="24" r="3.5" fill="#3d3a50" opacity=".6"/>' % (4 + w / 2),
    '<rect x="%.1f" y="14" width="3" height="%d" rx="1.5" fill="#ffffff" opacity=".75"/>' % [4 + w * 0.3, h - 30],
  ]);

// The wooden disc that the tubes hang from, seen from the side: a rounded edge with grain, lit from above.
local cap =
  local w = px(2 * layout.capHalfWidth), h = px(2 * layout.capHalfHeight);
  svg.picture(w + 8, h + 8, [
    '<defs><linearGradient id="edge" x2="0" y2="1"><stop stop-color="#f6d9a8"/><stop offset=".3" stop-color="#dfab6b"/><stop offset="1" stop-color="#9c6638"/></linearGradient></defs>',
    '<rect x="4" y="4" width="%d" height="%d" rx="%d" fill="url(#edge)"/>' % [w, h, h / 2],
    '<rect x="4" y="4" width="%d" height="%d" rx="%d" filter="url(#grain)" opacity=".7"/>' % [w, h, h / 2],
    '<rect x="14" y="8" width="%d" height="8" rx="4" fill="#fffaf0" opacity=".55"/>' % (w - 20),
    '<ellipse cx="%.1f" cy="5" rx="14" ry="4" fill="#9c6638"/>' % (4 + w / 2),
  ] + [
    '<circle cx="%.1f" cy="%d" r="3.5" fill="#5a3a20" opacity=".8"/>' % [4 + w / 2 + px(t.x), h - 4]
    for t in layout.tubes
  ]);

local clapper =
  local d = px(2 * layout.clapperRadius);
  svg.picture(d + 4, d + 4, [
    '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#wood-ball)"/>' % [2 + d / 2, 2 + d / 2, d / 2],
    '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="url(#wood-ball)" filter="url(#grain)" opacity=".5"/>' % [2 + d / 2, 2 + d / 2, d / 2],
    '<ellipse cx="%.1f" cy="%.1f" rx="7" ry="4.5" transform="rotate(-35 %.1f %.1f)" fill="#fff" opacity=".6"/>' % [d * 0.36, d * 0.3, d * 0.36, d * 0.3],
  ]);

// A thin wooden leaf that catches the wind, with a carved vein and a hole for its string.
local sail =
  local w = px(layout.sailSize[0]), h = px(layout.sailSize[1]), cx = w / 2 + 6;
  local outline = 'M%.1f 10C%.1f 40 %.1f 90 %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f %.1f %.1f %.1f %.1f %.1fC%.1f 90 %.1f 40 %.1f 10Z'
                  % [
                    cx,
                    cx - w * 0.5,
                    cx - w * 0.5,
                    cx - w * 0.42,
                    h * 0.7,
                    cx - w * 0.3,
                    h * 0.92,
                    cx - w * 0.1,
                    h,
                    cx,
                    h + 4,
                    cx + w * 0.1,
                    h,
                    cx + w * 0.3,
                    h * 0.92,
                    cx + w * 0.42,
                    h * 0.7,
                    cx + w * 0.5,
                    cx + w * 0.5,
                    cx,
                  ];
  svg.picture(w + 12, h + 12, [
    '<defs><linearGradient id="plate" x2=".6" y2="1"><stop stop-color="#ffe3ad"/><stop offset=".45" stop-color="#ecbd7c"/><stop offset="1" stop-color="#b57a45"/></linearGradient></defs>',
    '<path d="%s" fill="#9c6638" transform="translate(0 5)"/>' % outline,
    '<path d="%s" fill="url(#plate)"/>' % outline,
    '<path d="%s" fill="url(#plate)" filter="url(#grain)" opacity=".55"/>' % outline,
    '<path d="M%.1f 34V%.1f" stroke="#9c6638" stroke-width="4" stroke-linecap="round" opacity=".7"/>' % [cx, h * 0.88],
    svg.times(4, function(i) '<path d="M%.1f %.1fq%.1f -10 %.1f -30M%.1f %.1fq%.1f -10 %.1f -30" stroke="#9c6638" stroke-width="3" fill="none" stroke-linecap="round" opacity=".55"/>'
                             % [cx, 70 + 30 * i, w * 0.12, w * 0.3, cx, 70 + 30 * i, -w * 0.12, -w * 0.3]),
    '<circle cx="%.1f" cy="20" r="5" fill="#5a3a20"/>' % cx,
    '<path d="M%.1f 30Q%.1f 60 %.1f 120" stroke="#fffaf0" stroke-width="6" fill="none" stroke-linecap="round" opacity=".5"/>' % [cx - w * 0.3, cx - w * 0.42, cx - w * 0.36],
  ]);

// The eave that the chime hangs from, with a brass eye screwed into it.
// Above the beam the porch's ceiling runs off the top of the screen, boards and rafters seen from below.
local eave = svg.picture(1200, 700, [
  '<defs><linearGradient id="beam" x2="0" y2="1"><stop stop-color="#dfab6b"/><stop offset=".55" stop-color="#b9814a"/><stop offset="1" stop-color="#7e5030"/></linearGradient>',
  '<linearGradient id="ceiling" x2="0" y2="1"><stop stop-color="#b9814a"/><stop offset="1" stop-color="#e6bd85"/></linearGradient></defs>',
  '<rect x="0" y="0" width="1200" height="610" fill="url(#ceiling)"/>',
  '<rect x="0" y="0" width="1200" height="610" filter="url(#grain)" opacity=".5"/>',
  svg.times(9, function(i) '<rect x="0" y="%d" width="1200" height="5" fill="#8a5530" opacity=".4"/>' % (30 + 64 * i)),
  svg.times(7, function(i) '<rect x="%d" y="0" width="44" height="600" fill="#9c6638"/><rect x="%d" y="0" width="10" height="600" fill="#dfab6b" opacity=".7"/>' % [40 + 190 * i, 40 + 190 * i]),
  '<rect x="0" y="640" width="1200" height="40" fill="#3d3a50" opacity=".2" filter="url(#soft)"/>',
  '<rect x="0" y="600" width="1200" height="70" fill="url(#beam)"/>',
  '<rect x="0" y="600" width="1200" height="70" filter="url(#grain)" opacity=".8"/>',
  '<rect x="0" y="658" width="1200" height="12" fill="#6e4428"/>',
  '<rect x="0" y="606" width="1200" height="6" fill="#f6d9a8" opacity=".6"/>',
  '<circle cx="600" cy="685" r="13" fill="none" stroke="#c79a3a" stroke-width="6"/><circle cx="597" cy="682" r="13" fill="none" stroke="#ffe39a" stroke-width="2" opacity=".8"/>',
  '<rect x="596" y="666" width="8" height="8" fill="#c79a3a"/>',
], 'data-pivot="0.5 0"');

local string = svg.picture(8, 64, '<rect x="2" width="4" height="64" fill="#f4e6cc"/><rect x="2" width="1.5" height="64" fill="#9c8a70"/>');

// A band that is bright along its middle and fades across: the trail's glow.
local glow = svg.picture(64, 48, [
  '<defs><linearGradient id="band" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/><stop offset=".35" stop-color="#fff" stop-opacity=".5"/><stop offset=".5" stop-color="#fff"/><stop offset=".65" stop-color="#fff" stop-opacity=".5"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient></defs>',
  '<rect width="64" height="48" fill="url(#band)"/>',
]);

// A garden seen from a porch on a bright afternoon: sky and clouds, hills, a hedge, the railing, the floor boards, a
// potted plant. It stands on the screen's bottom; a shorter screen loses some sky.
local backdrop = svg.picture(1080, 2400, [
  |||
    <defs>
      <linearGradient id="sky2" x2="0" y2="1"><stop stop-color="#a9d6f7"/><stop offset=".55" stop-color="#d3ecfd"/><stop offset=".8" stop-color="#fdf1dc"/></linearGradient>
      <linearGradient id="hill" x2="0" y2="1"><stop stop-color="#b6e6cf"/><stop offset="1" stop-color="#7fd8b6"/></linearGradient>
      <linearGradient id="hill2" x2="0" y2="1"><stop stop-color="#9bd98f"/><stop offset="1" stop-color="#5fae55"/></linearGradient>
      <linearGradient id="board" x2="0" y2="1"><stop stop-color="#e6b77c"/><stop offset="1" stop-color="#b57a45"/></linearGradient>
      <linearGradient id="rail" x2="0" y2="1"><stop stop-color="#f6d9a8"/><stop offset=".5" stop-color="#dfab6b"/><stop offset="1" stop-color="#9c6638"/></linearGradient>
      <linearGradient id="post" x2="1"><stop stop-color="#f0cd97"/><stop offset=".6" stop-color="#d49d5e"/><stop offset="1" stop-color="#9c6638"/></linearGradient>
      <radialGradient id="sun" cx=".5" cy=".5" r=".5"><stop stop-color="#fffaf0"/><stop offset=".35" stop-color="#fff3cf" stop-opacity=".8"/><stop offset="1" stop-color="#fff3cf" stop-opacity="0"/></radialGradient>
      <linearGradient id="pot" x2="1"><stop stop-color="#ffb3a3"/><stop offset=".4" stop-color="#ff8f7d"/><stop offset="1" stop-color="#c8574b"/></linearGradient>
    </defs>
    <rect width="1080" height="2400" fill="url(#sky2)"/>
    <circle cx="170" cy="640" r="330" fill="url(#sun)"/>
    <g fill="#fff" opacity=".85" filter="url(#soft)">
      <ellipse cx="820" cy="760" rx="170" ry="46"/><ellipse cx="740" cy="730" rx="90" ry="56"/>
      <ellipse cx="250" cy="1150" rx="150" ry="38"/><ellipse cx="320" cy="1125" rx="80" ry="44"/>
      <ellipse cx="900" cy="1300" rx="120" ry="30"/>
    </g>
    <path d="M0 1560C160 1470 320 1450 500 1520S860 1450 1080 1500V1800H0Z" fill="url(#hill)"/>
    <path d="M0 1640C200 1580 360 1610 560 1660S900 1600 1080 1630V1800H0Z" fill="url(#hill2)"/>
    <g fill="#4f9440"><circle cx="120" cy="1640" r="60"/><circle cx="190" cy="1620" r="72"/><circle cx="260" cy="1650" r="54"/>
      <circle cx="820" cy="1630" r="66"/><circle cx="900" cy="1610" r="78"/><circle cx="980" cy="1645" r="58"/></g>
    <g fill="#8fcb5a"><circle cx="170" cy="1600" r="34"/><circle cx="880" cy="1585" r="40"/></g>
    <rect y="1680" width="1080" height="140" fill="#6fbf5e"/>
    <g fill="#ffcb52"><circle cx="380" cy="1710" r="9"/><circle cx="620" cy="1735" r="8"/><circle cx="720" cy="1700" r="7"/></g>
    <g fill="#ff8f7d"><circle cx="450" cy="1745" r="8"/><circle cx="560" cy="1705" r="7"/></g>
  |||,
  // The railing: a top rail, posts and balusters.
  svg.times(19, function(i) '<rect x="%d" y="1760" width="22" height="150" rx="6" fill="url(#post)"/>' % (20 + 57 * i)),
  '<rect x="-10" y="1880" width="1100" height="22" fill="#9c6638" opacity=".6"/>',
  '<rect x="-10" y="1730" width="1100" height="44" rx="10" fill="url(#rail)"/><rect x="-10" y="1736" width="1100" height="8" fill="#fffaf0" opacity=".5"/>',
  '<rect x="-10" y="1770" width="1100" height="16" fill="#3d3a50" opacity=".15" filter="url(#soft)"/>',
  // The floor boards, lit from the garden.
  '<rect y="1905" width="1080" height="495" fill="url(#board)"/>',
  '<rect y="1905" width="1080" height="495" filter="url(#grain)" opacity=".6"/>',
  svg.times(7, function(i) '<rect y="%d" width="1080" height="4" fill="#8a5530" opacity=".45"/>' % (1970 + 66 * i + i * i * 4)),
  '<rect y="1905" width="1080" height="30" fill="#3d3a50" opacity=".18"/>',
  // A potted plant on the boards.
  |||
    <ellipse cx="880" cy="2160" rx="120" ry="22" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>
    <g fill="#4f9440"><path d="M880 1990C830 1900 760 1880 730 1900C770 1930 820 1960 870 2010Z"/><path d="M880 1990C920 1880 990 1850 1020 1870C990 1910 930 1950 890 2010Z"/></g>
    <g fill="#8fcb5a"><path d="M878 2000C860 1880 880 1820 900 1800C910 1850 905 1930 890 2005Z"/><path d="M870 2000C800 1960 760 1990 750 2010C790 2015 840 2010 870 2005Z"/></g>
    <path d="M790 2000H970L950 2150Q880 2170 810 2150Z" fill="url(#pot)"/>
    <rect x="780" y="1990" width="200" height="28" rx="10" fill="#ff8f7d"/><rect x="788" y="1994" width="184" height="6" rx="3" fill="#ffd9d0" opacity=".8"/>
  |||,
  // A low tea table on the left, with a pot and a cup.
  |||
    <ellipse cx="220" cy="2235" rx="190" ry="30" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>
    <rect x="90" y="2130" width="26" height="100" rx="8" fill="#9c6638"/><rect x="324" y="2130" width="26" height="100" rx="8" fill="#9c6638"/>
    <ellipse cx="220" cy="2140" rx="180" ry="40" fill="#8a5530"/><ellipse cx="220" cy="2128" rx="180" ry="38" fill="url(#wood)"/>
    <ellipse cx="190" cy="2118" rx="110" ry="12" fill="#fffaf0" opacity=".35"/>
    <ellipse cx="190" cy="2122" rx="62" ry="12" fill="#3d3a50" opacity=".2"/>
    <path d="M236 2060q44-6 52-40" stroke="#4a94d0" stroke-width="14" fill="none" stroke-linecap="round"/>
    <path d="M140 2060q-30 0-28-26q2-24 30-20" stroke="#4a94d0" stroke-width="10" fill="none"/>
    <ellipse cx="190" cy="2070" rx="58" ry="52" fill="url(#sky-ball)"/>
    <ellipse cx="190" cy="2022" rx="32" ry="9" fill="#4a94d0"/><circle cx="190" cy="2010" r="9" fill="#82c4f2"/>
    <ellipse cx="170" cy="2050" rx="16" ry="10" fill="#fff" opacity=".5"/>
    <path d="M282 2118h44l-6 -32h-32z" fill="#fffaf0"/><ellipse cx="304" cy="2086" rx="22" ry="6" fill="#dfab6b"/>
  |||,
], 'data-scale="0.5"');

{
  cap: cap,
  clapper: clapper,
  sail: sail,
  eave: eave,
  string: string,
  glow: glow,
  backdrop: backdrop,
  '/icons/zhuZi': svg.picture(400, 320, [
    '<defs><linearGradient id="beamIcon" x2="0" y2="1"><stop stop-color="#dfab6b"/><stop offset="1" stop-color="#8a5530"/></linearGradient></defs>',
    '<rect x="40" y="14" width="320" height="26" rx="10" fill="url(#beamIcon)"/>',
    '<path d="M200 40V64" stroke="#9c8a70" stroke-width="3"/>',
    '<rect x="110" y="62" width="180" height="20" rx="10" fill="url(#wood)"/><rect x="118" y="64" width="164" height="5" rx="2.5" fill="#fffaf0" opacity=".6"/>',
  ] + [
    local t = layout.tubes[i], x = 200 + t.x * 42, h = t.length * 36, hue = palette[t.hue];
    '<path d="M%.1f 82V96" stroke="#9c8a70" stroke-width="2"/><rect x="%.1f" y="96" width="16" height="%.1f" rx="3" fill="%s"/><rect x="%.1f" y="96" width="9" height="%.1f" rx="3" fill="%s"/><rect x="%.1f" y="100" width="3" height="%.1f" rx="1.5" fill="#fff" opacity=".8"/>'
    % [x, x - 8, h, hue.dark, x - 8, h, hue.mid, x - 4, h - 10]
    for i in std.range(0, 5)
  ] + [
    '<path d="M200 82V236" stroke="#9c8a70" stroke-width="2"/>',
    '<circle cx="200" cy="170" r="10" fill="url(#wood-ball)"/>',
    '<path d="M200 236C178 250 172 272 176 290Q188 306 200 308Q212 306 224 290C228 272 222 250 200 236Z" fill="url(#wood)" stroke="#9c6638" stroke-width="3"/>',
    '<ellipse cx="200" cy="312" rx="60" ry="6" fill="url(#spot)"/>',
  ]),
} + { ['tube' + (i + 1)]: tube(layout.tubes[i]) for i in std.range(0, 5) }
