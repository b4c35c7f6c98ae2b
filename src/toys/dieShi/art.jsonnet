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
    '<rect width="1200" height="800" fill="url(#air)"/>',
    '<circle cx="280" cy="370" r="40" fill="#fff3d1"/>',
    '<circle cx="280" cy="370" r="70" fill="#fff3d1" opacity=".35"/>',
    '<path d="M0 520C120 430 220 400 330 450S520 330 640 400S860 380 980 430S1140 400 1200 420V800H0z" fill="#a9d9c4"/>',
    '<path d="M0 600C160 520 300 560 420 540S640 470 780 520S1020 500 1200 540V800H0z" fill="#82c7aa"/>',
    '<path d="M0 680C200 640 380 660 600 650S960 630 1200 660V800H0z" fill="#5fb494"/>',
  ], 'data-scale="0.6"'),

  // A finger that takes a stone and lets it down onto another.
  tutorial: svg.centred(400, 400, [
    '<ellipse cx="0" cy="150" rx="120" ry="44" fill="#8f949c"/>',
    '<ellipse cx="0" cy="-40" rx="96" ry="40" fill="#d7d0c2"/>',
    '<path d="M0 20V90" stroke="#fffaf0" stroke-width="14" stroke-linecap="round" stroke-dasharray="2 26"/>',
    '<path d="M-26 80L0 110L26 80" stroke="#fffaf0" stroke-width="14" fill="none" stroke-linecap="round" stroke-linejoin="round"/>',
    '<g transform="translate(40 -70) rotate(-20)"><rect x="-26" y="-150" width="52" height="150" rx="26" fill="#ffd9c4" stroke="#3d3a50" stroke-width="8"/>'
    + '<path d="M-26 -20h52" stroke="#3d3a50" stroke-width="6" opacity=".3"/></g>',
    '<circle cx="30" cy="-40" r="26" fill="none" stroke="#fffaf0" stroke-width="8" opacity=".9"/>',
  ]),
}
