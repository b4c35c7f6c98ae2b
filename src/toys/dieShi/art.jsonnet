local svg = import 'svg.libsonnet';

{
  // The grain of a stone: faint specks and veins over an even ground, which multiplies each kind's own colour.
  speckle: svg.picture(256, 256, [
    '<filter id="grit" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".09" numOctaves="3" seed="4"/>'
    + '<feColorMatrix values="0 0 0 0 .55  0 0 0 0 .53  0 0 0 0 .5  -1.6 0 0 0 .9"/></filter>',
    '<rect width="256" height="256" fill="#f4f2ee"/>',
    '<rect width="256" height="256" filter="url(#grit)"/>',
    svg.scatter(70, 3, function(pick, i)
      '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="%s" opacity=".45"/>' % [pick(0, 0, 256), pick(1, 0, 256), pick(2, 0.8, 2.6), if i % 3 == 0 then '#ffffff' else '#5d5a56']),
    '<path d="M-10 170C60 150 120 190 270 140" stroke="#ffffff" stroke-width="3" fill="none" opacity=".35"/>',
  ], 'data-atlas="no"'),

  // The river's face: slow bands of light on blue, drawn out along the current.
  water: svg.picture(512, 256, [
    '<rect width="512" height="256" fill="#bfe3ea"/>',
    svg.scatter(26, 5, function(pick, i)
      '<rect x="%.2f" y="%.2f" width="%.2f" height="%.2f" rx="3" fill="%s" opacity=".55"/>' % [pick(0, 4, 300), pick(1, 4, 246), pick(2, 60, 200), pick(3, 3, 7), if i % 2 == 0 then '#ffffff' else '#9fd0dc']),
  ], 'data-atlas="no"'),

  // Far hills across the river in the morning mist, the sun low over them.
  landscape: svg.picture(1200, 800, [
    '<linearGradient id="air" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#7fd8b6"/><stop offset=".35" stop-color="#c9f2e0"/><stop offset=".75" stop-color="#eef8ee"/><stop offset="1" stop-color="#fffaf0"/></linearGradient>',
    '<linearGradient id="mist" x1="0" y1="0" x2="0" y2="1"><stop stop-color="#fffaf0" stop-opacity="0"/><stop offset="1" stop-color="#fffaf0" stop-opacity=".85"/></linearGradient>',
    '<rect width="1200" height="800" fill="url(#air)"/>',
    '<circle cx="700" cy="330" r="34" fill="#fff6dc"/>',
    '<circle cx="700" cy="330" r="64" fill="#fff6dc" opacity=".4"/>',
    '<path d="M0 470C120 420 220 400 330 440S500 360 620 410S860 380 980 420S1140 400 1200 410V800H0z" fill="#bfe3d2"/>',
    '<rect y="430" width="1200" height="90" fill="url(#mist)"/>',
    '<path d="M0 560C160 500 300 530 420 515S640 470 780 500S1020 490 1200 515V800H0z" fill="#9fd3bc"/>',
    '<rect y="520" width="1200" height="80" fill="url(#mist)"/>',
    '<path d="M0 640C200 610 380 625 600 615S960 600 1200 625V800H0z" fill="#7cc3a5"/>',
    svg.scatter(18, 7, function(pick, i)
      local x = 360 + 27 * i + pick(0, -8, 8), h = pick(1, 14, 34);
      '<path d="M%.2f %.2fl%.2f %.2fh%.2fz" fill="%s"/>' % [x, 630 - h, h / 3.4, h, -h / 1.7, if i % 3 == 0 then '#6fb597' else '#5fa88b']),
  ], 'data-scale="0.6"'),

  // A finger that takes a stone and lets it down onto another.
  tutorial: svg.centred(400, 400, [
    '<ellipse cx="0" cy="150" rx="120" ry="44" fill="#8f949c"/>',
    '<ellipse cx="0" cy="-40" rx="96" ry="40" fill="#d7d0c2"/>',
    '<path d="M0 20V90" stroke="#fffaf0" stroke-width="14" stroke-linecap="round" stroke-dasharray="2 26"/>',
    '<path d="M-26 80L0 110L26 80" stroke="#fffaf0" stroke-width="14" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
    '<g transform="translate(40 -62) rotate(-20)"><rect x="-26" y="-128" width="52" height="128" rx="26" fill="#ffd9c4" stroke="#3d3a50" stroke-width="8"/>'
    + '<path d="M-26 -20h52" stroke="#3d3a50" stroke-width="6" opacity=".3"/></g>',
    '<circle cx="30" cy="-40" r="26" fill="none" stroke="#fffaf0" stroke-width="8" opacity=".9"/>',
  ]),
}
