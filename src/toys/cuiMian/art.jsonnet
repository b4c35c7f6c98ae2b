local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local R = 480, pi = 3.141592653589793;

// One arm of an Archimedean spiral, `arms` of which fill the disc: the band between r = c θ and r = c (θ - π / arms).
local band(arms, turns, phase) =
  local c = R / (2 * pi * turns), steps = 48 * turns, end = 2 * pi * turns + 2 * pi / arms;
  local at(r, a) = '%.1f %.1f' % [r * std.cos(a + phase), r * std.sin(a + phase)];
  local outer = [at(c * (end * i / steps), end * i / steps) for i in std.range(0, steps)];
  local inner = [at(std.max(0, c * (end * i / steps - pi / arms)), end * i / steps) for i in std.range(0, steps)];
  'M' + std.join('L', outer + std.reverse(inner)) + 'Z';

local disc(body) = svg.centred(1000, 1000, ['<clipPath id="d"><circle r="%d"/></clipPath><g clip-path="url(#d)">' % R] + body + ['</g>'], 'data-atlas="no"');

local hues = ['coral', 'honey', 'leaf', 'mint', 'sky', 'lilac'];

{
  'spiral-classic': disc([
    '<circle r="%d" fill="#fffaf0"/>' % R,
    '<path d="%s" fill="#5b4b8a"/><path d="%s" fill="#5b4b8a"/>' % [band(2, 5, 0), band(2, 5, pi)],
    '<circle r="26" fill="#ff8f7d"/>',
  ]),
  'spiral-rainbow': disc(['<circle r="%d" fill="#ffffff"/>' % R] + [
    '<path d="%s" fill="%s"/>' % [band(6, 3, 2 * pi * i / 6), palette[hues[i]].mid]
    for i in std.range(0, 5)
  ] + ['<circle r="30" fill="#fffaf0"/>']),
  // Dots along twelve arms, growing outwards.
  'spiral-dots': disc(['<circle r="%d" fill="#3d3a50"/>' % R] + [
    local a = 0.42 * k + 2 * pi * arm / 12, r = 14 + 10.5 * k;
    '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s"/>' % [r * std.cos(a), r * std.sin(a), 3 + 0.45 * k, palette[hues[arm % 6]].mid]
    for arm in std.range(0, 11)
    for k in std.range(0, 44)
  ]),
  // Petals on a logarithmic swirl, light and dark in turn.
  'spiral-petals': disc(['<circle r="%d" fill="#ffd9d0"/>' % R] + [
    local a = k * 0.62, r = 16 * std.exp(0.086 * k);
    '<ellipse cx="%.1f" cy="%.1f" rx="%.1f" ry="%.1f" transform="rotate(%.1f %.1f %.1f)" fill="%s"/>'
    % [r * std.cos(a), r * std.sin(a), r * 0.32, r * 0.16, a * 57.2958 + 30, r * std.cos(a), r * std.sin(a), if k % 2 == 0 then '#dd5f53' else '#ffcb52']
    for k in std.range(0, 48)
  ]),

  room: svg.centred(600, 1300, [
    '<radialGradient id="wall" cy=".46" r=".7"><stop stop-color="#f3eeff"/><stop offset=".6" stop-color="#d9ccf7"/><stop offset="1" stop-color="#b6a1ee"/></radialGradient>',
    '<rect x="-300" y="-650" width="600" height="1300" fill="url(#wall)"/>',
    svg.times(10, function(i) '<circle cy="-30" r="%d" fill="none" stroke="#fff" stroke-opacity=".22" stroke-width="6"/>' % (70 + 62 * i)),
  ], 'data-scale="0.5" data-atlas="no"'),
  frame: svg.centred(1080, 1080, |||
    <radialGradient id="bezel" r=".5"><stop offset=".86" stop-color="#e3d8fb"/><stop offset=".93" stop-color="#fffaf0"/><stop offset="1" stop-color="#b6a1ee"/></radialGradient>
    <circle r="530" fill="url(#bezel)"/><circle r="530" fill="none" stroke="#8468cf" stroke-width="6"/>
  |||, 'data-atlas="no"'),
  shadow: svg.centred(1200, 1200, '<circle r="520" fill="#3d3a50" opacity=".3" filter="url(#soft)"/>', 'data-scale="0.4" data-atlas="no"'),
  glass: svg.centred(1000, 1000, |||
    <circle r="482" fill="none" stroke="#3d3a50" stroke-opacity=".25" stroke-width="8"/>
    <path d="M-360-200C-300-330-190-410-60-440" fill="none" stroke="#fff" stroke-width="30" stroke-linecap="round" opacity=".4"/>
    <circle cx="-300" cy="-300" r="18" fill="#fff" opacity=".6"/>
  |||, 'data-atlas="no"'),

  '/icons/cuiMian': svg.centred(400, 320, [
    '<ellipse cx="12" cy="146" rx="130" ry="16" fill="url(#spot)"/>',
    '<g transform="scale(.29)"><circle r="530" fill="#fffaf0"/><circle r="530" fill="none" stroke="#8468cf" stroke-width="18"/>',
    '<clipPath id="d"><circle r="%d"/></clipPath><g clip-path="url(#d)"><circle r="%d" fill="#fffaf0"/>' % [R, R],
    '<path d="%s" fill="#5b4b8a"/><path d="%s" fill="#5b4b8a"/></g>' % [band(2, 4, 0), band(2, 4, pi)],
    '<circle r="30" fill="#ff8f7d"/></g>',
  ], 'data-atlas="no"'),
}
