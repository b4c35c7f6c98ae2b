local mazes = import 'mazes.libsonnet';
local svg = import 'svg.libsonnet';

local near = svg.blur('near', 5, [0.2, 0.2]);

// Rails that stand on the floor: a shadow, a side, a lit edge and a top.
local rails(way, width, look) =
  local stroke(colour, more, thinner=0) =
    '<path d="%s" fill="none" stroke-linecap="round" stroke-linejoin="round" stroke="%s" stroke-width="%s" %s/>' % [way, colour, width - thinner, more];
  near + '<linearGradient id="top" gradientUnits="userSpaceOnUse" x1="-300" y1="-520" x2="300" y2="520"><stop stop-color="%(light)s"/><stop offset="1" stop-color="%(top)s"/></linearGradient>' % look
  + stroke(look.shadow, 'opacity=".5" filter="url(#near)" transform="translate(8 13)"', -2)
  + stroke(look.side, 'transform="translate(0 5)"') + stroke(look.side, '')
  + stroke(look.edge, 'transform="translate(0 -6)"') + stroke('url(#top)', 'transform="translate(1.2 -4.5)"', 3)
  + (if look.grain then stroke('#fff', 'filter="url(#grain)" opacity=".75" transform="translate(0 -5)"')
     else stroke('#fff', 'opacity=".45" transform="translate(-4 -10)"', width - 4));

local looks = {
  // Maple on green baize.
  map1: { floor: ['#6fd0ae', '#3fa587'], shadow: '#14503f', side: '#a9713f', edge: '#fff3d8', light: '#fae3b8', top: '#eec287', grain: true },
  // Cream lacquer on lilac.
  map2: { floor: ['#b6a1ee', '#8a6fd6'], shadow: '#382670', side: '#d3b78c', edge: '#ffffff', light: '#fffaf0', top: '#fbeacb', grain: false },
};

local hole(at) = |||
  <g transform="translate(%s %s)">
    <linearGradient id="brass" x2=".5" y2="1"><stop stop-color="#fff3c4"/><stop offset=".45" stop-color="#ffcb52"/><stop offset="1" stop-color="#c9821a"/></linearGradient>
    <radialGradient id="depth" cx=".6" cy=".78" r=".75"><stop stop-color="#8a5c38"/><stop offset=".6" stop-color="#4a3228"/><stop offset="1" stop-color="#2f2430"/></radialGradient>
    <circle cx="1" cy="3" r="44" fill="#3d3a50" opacity=".3"/><circle r="43" fill="url(#brass)"/><circle r="34" fill="#b87416"/><circle cy="1" r="32" fill="url(#depth)"/>
  </g>
||| % [at[0], -at[1]];

local board(maze) =
  local look = looks[maze.name], floor = '<rect x="-448" y="-512" width="896" height="1024" ';
  svg.centred(960, 1090, [
    '<linearGradient id="floor" x2=".5" y2="1"><stop stop-color="%s"/><stop offset="1" stop-color="%s"/></linearGradient>' % look.floor,
    '<filter id="nap" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".35" numOctaves="1"/><feColorMatrix values="0 0 0 0 1 0 0 0 0 1 0 0 0 0 1 .5 0 0 0 -.2"/></filter>',
    floor + 'fill="url(#floor)"/>',
    floor + 'filter="url(#nap)"/>',
    '<g transform="translate(%s %s)" fill="none" stroke="#fffaf0" opacity=".8"><circle r="32" stroke-width="5" stroke-dasharray="10 10.1" stroke-linecap="round"/><circle r="6" stroke-width="12"/></g>'
    % [maze.start[0], -maze.start[1]],
    hole(maze.goal),
    '<clipPath id="bed">%s</clipPath><g clip-path="url(#bed)">' % svg.rect(-473, -544, 946, 1082, 26, ''),
    rails(std.join('', ['M%s %sL%s %s' % [wall[0][0], -wall[0][1], wall[1][0], -wall[1][1]] for wall in maze.walls]), maze.thickness, look),
    '</g>',
  ]);

local screw(x, y) = |||
  <g transform="translate(%s %s)"><circle cy="2" r="16" fill="#fff" opacity=".4"/><circle r="15" fill="#8a5a2c"/><circle r="13" fill="url(#honey-ball)"/>
  <path d="M-8 0H8" transform="rotate(%s)" stroke="#9c6638" stroke-width="4" stroke-linecap="round"/></g>
||| % [x, y, x + y];

// The case, with a bed for the maze and a dish for the buttons.
local case = svg.centred(1080, 1760, [
  '<linearGradient id="cherry" x2=".3" y2="1"><stop stop-color="#f0c68c"/><stop offset="1" stop-color="#dba463"/></linearGradient>',
  '<linearGradient id="dish" x2=".4" y2="1"><stop stop-color="#8e5a2e"/><stop offset=".3" stop-color="#b0773e"/><stop offset="1" stop-color="#c58a4c"/></linearGradient>',
  svg.rect(-504, -800, 1018, 1650, 70, 'fill="#3d3a50" opacity=".38" filter="url(#soft)"'),
  svg.rect(-512, -806, 1024, 1642, 64, 'fill="#8f5a2e"'),
  svg.rect(-512, -830, 1024, 1642, 64, 'fill="url(#cherry)"'),
  svg.rect(-512, -830, 1024, 1666, 64, 'filter="url(#grain)"'),
  // The figure of the wood: long, wavering lines.
  svg.times(26, function(i)
    local y = 306 + 18 * i + 10 * svg.chance(i), bow = 26 * std.sin(i * 0.5) + 14 * svg.chance(i, 1);
    '<path d="M-500 %sq250 %s 500 0t500 0" fill="none" stroke="%s" stroke-width="%s" opacity=".17"/>'
    % [y, bow, ['#8f5a2e', '#8f5a2e', '#ffe6bc'][i % 3], 2 + 5 * svg.chance(i, 2)]),
  svg.rect(-507, -825, 1014, 1632, 60, 'fill="none" stroke="url(#rim)" stroke-width="6"'),
  svg.rect(-472, -792, 946, 1083, 26, 'fill="#fff" opacity=".35"'),
  svg.rect(-473, -796, 946, 1082, 26, 'fill="#74461f"'),
  '<circle cx="2" cy="554" r="238" fill="#fff" opacity=".4"/><circle cy="549" r="238" fill="url(#dish)"/><circle cy="549" r="238" filter="url(#grain)" opacity=".7"/>',
  std.join('', [screw(x, y) for x in [-452, 452] for y in [346, 752]]),
]);

local marbleBody(light, mid, dark) = |||
  <radialGradient id="glass%(mid)s" cx=".6" cy=".7" r=".75"><stop stop-color="#%(light)s"/><stop offset=".55" stop-color="#%(mid)s"/><stop offset="1" stop-color="#%(dark)s"/></radialGradient>
  <ellipse cx="11" cy="15" rx="48" ry="46" fill="url(#spot)"/><ellipse cx="7" cy="10" rx="46" ry="45" fill="url(#spot)"/><circle r="39" fill="url(#glass%(mid)s)"/>
||| % { light: light, mid: mid, dark: dark };
local swirl = svg.times(3, function(i)
  '<path d="M0 0C-4-16 8-32 24-25C30-20 33-14 34-8C24-20 10-16 0 0Z" transform="rotate(%s)" fill="%s" opacity=".92"/>'
  % [120 * i, ['#fffaf0', '#ffcb52', '#fffaf0'][i]]);
local shine = |||
  <circle r="38" fill="none" stroke="#fff" stroke-width="2" opacity=".35"/>
  <ellipse cx="-14" cy="-20" rx="13" ry="8" transform="rotate(-36 -14 -20)" fill="#fff" opacity=".95"/><circle cx="-27" cy="-5" r="3" fill="#fff" opacity=".8"/>
  <path d="M6 32A33 33 0 0 0 31 11" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".55"/>
|||;
local red = marbleBody('ffb39c', 'f4564e', 'b02a3c');

local cap(hue, radius, mark) = svg.centred(2 * radius + 8, 2 * radius + 8, [
  '<circle r="%s" fill="url(#%s)"/>' % [radius, hue],
  '<circle r="%s" fill="none" stroke="url(#rim)" stroke-width="5"/>' % (radius - 4),
  mark,
]);
local socket = svg.centred(222, 222, [
  near + '<circle cx="4" cy="20" r="79" fill="#4a2a10" opacity=".45" filter="url(#near)"/>',
  '<circle cy="15" r="76" fill="#d3b78c"/>',
]);
local engraved(shape, colour) = '<g fill="#fff" stroke="#fff" opacity=".7" transform="translate(0 3)">%s</g><g fill="%s" stroke="%s">%s</g>' % [shape, colour, colour, shape];
local arrow(turn) = engraved('<path d="M0-26L27 14H-27Z" transform="rotate(%s)" stroke-width="14" stroke-linejoin="round"/>' % turn, '#dd5f53');
local again = engraved('<path d="M-27-12A30 30 0 1 1-24 18" fill="none" stroke-width="12" stroke-linecap="round"/><path d="M-38-30L-36-2L-10-12Z" stroke-width="6" stroke-linejoin="round"/>', '#8f5a2e');

local cloth = svg.picture(1080, 2400, [
  '<rect width="1080" height="2400" fill="#e6f4fd"/><g fill="#82c4f2" fill-opacity=".36">',
  svg.times(7, function(i) '<rect x="%s" width="80" height="2400"/>' % (20 + 160 * i)),
  svg.times(15, function(i) '<rect y="%s" width="1080" height="80"/>' % (160 * i)),
  '</g><linearGradient id="dusk" x2=".3" y2="1"><stop stop-color="#fff" stop-opacity=".4"/><stop offset="1" stop-color="#4a94d0" stop-opacity=".22"/></linearGradient>',
  '<rect width="1080" height="2400" fill="url(#dusk)"/>',
], 'data-scale="0.5"');

local flag = |||
  <path d="M0 0L30-22" stroke="#3d3a50" stroke-width="7" stroke-linecap="round" opacity=".2"/>
  <path d="M2-84C22-92 34-70 58-74C46-58 26-44 2-48Z" fill="#f4564e"/><path d="M2-84C22-92 34-70 58-74C36-62 22-78 2-70Z" fill="#ff9c88"/>
  <path d="M0 0V-86" stroke="#fffaf0" stroke-width="7" stroke-linecap="round"/><path d="M2.5 0V-86" stroke="#d3b78c" stroke-width="2"/><circle cy="-90" r="7" fill="url(#honey-ball)"/>
|||;

{ [maze.name]: board(maze) for maze in mazes }
+ { ['key-' + way[0]]: cap('cream', 76, arrow(way[1])) for way in [['up', 0], ['right', 90], ['down', 180], ['left', 270]] }
+ {
  case: case,
  cloth: cloth,
  marble: svg.centred(130, 130, red),
  swirl: svg.centred(80, 80, swirl),
  shine: svg.centred(84, 84, shine),
  'spare-sky': svg.centred(130, 130, marbleBody('d3ecfd', '4aa4ea', '2a62b0') + swirl + shine),
  'spare-mint': svg.centred(130, 130, marbleBody('d5f8e6', '45c096', '1f8068') + swirl + shine),
  flag: svg.centred(130, 200, flag),
  socket: socket,
  restart: svg.centred(210, 210, near
                                 + '<circle cx="4" cy="20" r="73" fill="#4a2a10" opacity=".45" filter="url(#near)"/><circle cy="14" r="70" fill="#d08a18"/>'
                                 + '<circle r="70" fill="url(#honey)"/><circle r="66" fill="none" stroke="url(#rim)" stroke-width="5"/>' + again),
  hub: svg.centred(110, 110, '<circle cx="3" cy="9" r="52" fill="url(#spot)"/><circle cy="6" r="40" fill="#b87416"/><circle r="40" fill="url(#honey-ball)"/>' + shine),
  plate: svg.centred(190, 210, [
    svg.rect(-84, -84, 168, 178, 30, 'fill="#fff" opacity=".4"'),
    svg.rect(-84, -90, 168, 180, 30, 'fill="#8e5a2e"'),
    svg.rect(-77, -80, 154, 164, 24, 'fill="url(#cream)"'),
  ]),
  '/icons/miGong': svg.centred(400, 320, [
    svg.slab(-146, -146, 292, 296, 40, 'wood', 14),
    svg.rect(-146, -146, 292, 282, 40, 'filter="url(#grain)"'),
    svg.rect(-120, -118, 240, 232, 10, 'fill="#56bd9b"'),
    '<g transform="translate(90 84) scale(.5)">%s</g>' % hole([0, 0]),
    rails('M-120-118H120V114H-120ZM-60-118V-60M0-60H60V-2H120M-120-2H0V-60M-60 56H0V114M60 114V56', 14, looks.map1),
    '<g transform="translate(-30 -36) scale(.58)">%s</g>' % (red + swirl + shine),
  ]),
}
