local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// Chalk on a slate: each mark is a rough double stroke with a little dust around it.
local chalk(width, height, path, colour, thickness) = svg.centred(width, height, |||
  <g fill="none" stroke-linecap="round" stroke-linejoin="round">
    <path d="%(path)s" stroke="%(colour)s" stroke-width="%(thick)s" opacity=".35" transform="translate(3 4)"/>
    <path d="%(path)s" stroke="%(colour)s" stroke-width="%(thick)s"/>
    <path d="%(path)s" stroke="#fff" stroke-width="%(thin)s" stroke-dasharray="18 11 6 14" opacity=".55"/>
  </g>
||| % { path: path, colour: colour, thick: thickness, thin: thickness / 3 });

{
  cross: chalk(240, 240, 'M-70-74Q-10-8 72 70M66-72Q0-4-70 68', palette.coral.mid, 30),
  nought: chalk(240, 240, 'M4-76C54-74 80-34 76 6C72 50 36 78-4 76C-50 74-78 38-76-2C-74-44-40-78 10-72', palette.sky.mid, 28),
  // White, so that the winner's colour tints it.
  line: chalk(960, 120, 'M-440 6Q-200-10 0 2T440-4', '#ffffff', 34),

  slate: svg.centred(1000, 1000, [
    svg.slab(-480, -480, 960, 972, 70, 'wood', 22),
    svg.rect(-436, -436, 872, 872, 40, 'fill="#4f6e68"'),
    svg.rect(-436, -436, 872, 872, 40, 'fill="#3b5752" filter="url(#grain)" opacity=".3"'),
    svg.rect(-426, -426, 852, 40, 30, 'fill="#fff" opacity=".08"'),
    svg.scatter(40, 3, function(pick, i) '<circle cx="%d" cy="%d" r="%d" fill="#fff" opacity=".07"/>' % [pick(0, -400, 400), pick(1, -400, 400), pick(2, 6, 26)]),
    // The grid, chalked by hand.
    '<g fill="none" stroke="#f4efe1" stroke-width="16" stroke-linecap="round" opacity=".9">',
    '<path d="M-142-390Q-148 0-138 392"/><path d="M146-392Q140 0 150 388"/>',
    '<path d="M-392-144Q0-150 390-138"/><path d="M-390 146Q0 140 392 150"/>',
    '</g>',
  ]),

  '/icons/sanLian': svg.centred(400, 320, [
    '<ellipse cx="0" cy="136" rx="170" ry="20" fill="url(#spot)"/>',
    svg.slab(-150, -140, 300, 280, 36, 'wood', 12),
    svg.rect(-128, -120, 256, 230, 20, 'fill="#4f6e68"'),
    '<g fill="none" stroke="#f4efe1" stroke-width="8" stroke-linecap="round"><path d="M-42-110v212M42-110v212M-118-38h236M-118 40h236"/></g>',
    '<g fill="none" stroke-linecap="round" stroke-width="14">',
    '<path d="M-104-98l44 44M-60-98l-44 44" stroke="%s"/>' % palette.coral.mid,
    '<circle cx="0" cy="2" r="24" stroke="%s"/>' % palette.sky.mid,
    '<path d="M60 58l44 44M104 58l-44 44" stroke="%s"/>' % palette.coral.mid,
    '</g>',
  ], 'data-atlas="no"'),
}
