local svg = import 'svg.libsonnet';

// A ball 120 across, lit from the upper left, with the room's window caught in its shine.
local ball(id, stops, extra='') = svg.centred(130, 130, [
  '<radialGradient id="%s" cx=".36" cy=".32" r=".78">%s</radialGradient>' % [id, stops],
  '<circle r="60" fill="url(#%s)"/>' % id,
  extra,
  '<circle r="58" fill="none" stroke="#000" stroke-opacity=".18" stroke-width="4"/>',
  '<path d="M-40-14A42 42 0 0 1-12-42" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".85"/>',
  '<ellipse cx="-20" cy="-24" rx="13" ry="9" transform="rotate(-38 -20 -24)" fill="#fff"/>',
  '<path d="M18 44A46 46 0 0 0 44 16" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".35"/>',
]);

local balls = {
  steel: ball('steel', '<stop stop-color="#ffffff"/><stop offset=".25" stop-color="#dfe4ee"/><stop offset=".62" stop-color="#8d94a8"/><stop offset=".85" stop-color="#c9cfdc"/><stop offset="1" stop-color="#5f667a"/>'),
  brass: ball('brass', '<stop stop-color="#fff6cf"/><stop offset=".28" stop-color="#f4cf63"/><stop offset=".64" stop-color="#b98420"/><stop offset=".86" stop-color="#e6b84a"/><stop offset="1" stop-color="#7d5412"/>'),
  copper: ball('copper', '<stop stop-color="#ffe2cf"/><stop offset=".28" stop-color="#eb9a6a"/><stop offset=".64" stop-color="#a9502c"/><stop offset=".86" stop-color="#d98258"/><stop offset="1" stop-color="#6e2d17"/>'),
  marble: ball('marble',
               '<stop stop-color="#f3fbff" stop-opacity=".95"/><stop offset=".5" stop-color="#8fd0f5" stop-opacity=".85"/><stop offset="1" stop-color="#3b8fc9" stop-opacity=".95"/>',
               '<path d="M-38 20C-20-20 10 30 40-16M-30-28C-4-6 12-40 34-30" fill="none" stroke="#ff8f7d" stroke-width="9" stroke-linecap="round" opacity=".85"/>'),
};

// The rail's right-hand side is its outer edge; its left-hand one is the cushion that the balls strike.
local rail = svg.picture(90, 400, |||
  <linearGradient id="wood" x2="1"><stop stop-color="#f3c98f"/><stop offset=".25" stop-color="#dfab6b"/><stop offset=".8" stop-color="#a66d3c"/><stop offset="1" stop-color="#7c4a24"/></linearGradient>
  <linearGradient id="cushion" x2="1"><stop stop-color="#1f6b53"/><stop offset=".6" stop-color="#3d9a7a"/><stop offset="1" stop-color="#2c7e62"/></linearGradient>
  <rect x="14" width="76" height="400" fill="url(#wood)"/>
  <rect x="14" width="76" height="400" fill="#9c6638" filter="url(#grain)" opacity=".55"/>
  <rect x="0" width="22" height="400" rx="10" fill="url(#cushion)"/>
  <rect x="24" width="5" height="400" fill="#fff" opacity=".35"/>
|||, 'data-border="0 60 0 60"');

{
  felt: svg.centred(700, 1200, |||
    <radialGradient id="baize" cx=".42" cy=".4" r=".8"><stop stop-color="#5cc59a"/><stop offset=".7" stop-color="#3c9f7a"/><stop offset="1" stop-color="#2c7e62"/></radialGradient>
    <filter id="nap" x="0" y="0" width="1" height="1"><feTurbulence type="fractalNoise" baseFrequency=".45" numOctaves="2"/><feColorMatrix values="0 0 0 0 .1  0 0 0 0 .4  0 0 0 0 .3  .5 0 0 0 -.16"/></filter>
    <rect x="-350" y="-600" width="700" height="1200" fill="url(#baize)"/>
    <rect x="-350" y="-600" width="700" height="1200" filter="url(#nap)"/>
    <g fill="none" stroke="#e9fff4" stroke-opacity=".22" stroke-width="4"><circle r="90"/><circle r="6" fill="#e9fff4"/><path d="M-350 300H350" stroke-dasharray="14 12"/></g>
  |||, 'data-scale="0.5" data-atlas="no"'),
  rail: rail,
  shadow: svg.centred(170, 170, '<circle r="62" fill="#0b3a2b" opacity=".45" filter="url(#soft)"/>'),

  '/icons/tieQiu': svg.centred(400, 320, [
    '<rect x="-180" y="-130" width="360" height="260" rx="34" fill="#7c4a24"/><rect x="-168" y="-120" width="336" height="240" rx="26" fill="#dfab6b"/>',
    '<rect x="-150" y="-104" width="300" height="208" rx="16" fill="#3c9f7a"/><rect x="-150" y="-104" width="300" height="208" rx="16" fill="none" stroke="#1f6b53" stroke-width="8"/>',
    '<g opacity=".5" fill="#0b3a2b"><circle cx="-56" cy="30" r="50"/><circle cx="52" cy="18" r="44"/><circle cx="8" cy="-40" r="34"/><circle cx="100" cy="-50" r="28"/></g>',
  ] + [
    '<g transform="translate(%s %s) scale(%s)">%s</g>' % [b[0], b[1], b[2], std.strReplace(std.strReplace(balls[b[3]], '<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 130 130" >', ''), '</svg>', '')]
    for b in [[-64, 18, 0.8, 'steel'], [44, 8, 0.72, 'copper'], [0, -50, 0.55, 'brass'], [92, -58, 0.45, 'marble']]
  ], 'data-atlas="no"'),
} + balls
