local svg = import 'svg.libsonnet';

{
  // Rice paper: warm white with long pale fibres in it.
  paper: svg.picture(470, 650, [
    '<rect width="470" height="650" fill="#fbf6ea"/>',
    svg.scatter(140, 4, function(pick, i)
      '<path d="M%d %dq%d %d %d %d" fill="none" stroke="%s" stroke-width="%.1f" opacity=".5"/>'
      % [pick(0, 0, 470), pick(1, 0, 650), pick(2, -20, 20), pick(3, -10, 10), pick(4, -40, 40), pick(5, -30, 30), if i % 2 == 0 then '#e8dcc2' else '#fffdf6', pick(6, 0.6, 1.6)]),
    '<rect x="2" y="2" width="466" height="646" fill="none" stroke="#d9c9a6" stroke-width="4"/>',
    // Practice squares, each with its guide cross and diagonals, in the faint red of a copybook.
    svg.times(6, function(i)
      local x = 45 + 195 * (i % 2), y = 40 + 195 * std.floor(i / 2);
      '<g fill="none" stroke="#d98c7a" opacity=".45"><rect x="%d" y="%d" width="185" height="185" stroke-width="3"/><path d="M%d %dh185M%d %dv185M%d %dl185 185M%d %dl-185 185" stroke-width="1.5" stroke-dasharray="8 7"/></g>'
      % [x, y, x, y + 92.5, x + 92.5, y, x, y, x + 185, y]),
  ], 'data-scale="0.6" data-atlas="no"'),
  // The desk under the paper.
  desk: svg.picture(540, 1300, [
    '<linearGradient id="top" x2="1"><stop stop-color="#7b4f33"/><stop offset=".5" stop-color="#8e5e3d"/><stop offset="1" stop-color="#6d452c"/></linearGradient>',
    '<rect width="540" height="1300" fill="url(#top)"/>',
    '<rect width="540" height="1300" fill="#4e311b" filter="url(#grain)" opacity=".35"/>',
    svg.times(14, function(i) '<path d="M%d 0q12 650 -6 1300" fill="none" stroke="#5d3a23" stroke-width="3" opacity=".35"/>' % (20 + 38 * i)),
  ], 'data-scale="0.5" data-atlas="no"'),
  // Ink as a wet brush lays it: dense in the middle, its edges broken by the paper's grain. Along x, across y.
  ink: svg.picture(64, 48, [
    '<linearGradient id="wet" x2="0" y2="1"><stop stop-color="#1d1a22" stop-opacity="0"/><stop offset=".12" stop-color="#1d1a22" stop-opacity=".7"/><stop offset=".3" stop-color="#1d1a22"/><stop offset=".7" stop-color="#1d1a22"/><stop offset=".88" stop-color="#1d1a22" stop-opacity=".7"/><stop offset="1" stop-color="#1d1a22" stop-opacity="0"/></linearGradient>',
    '<rect width="64" height="48" fill="url(#wet)"/>',
    svg.scatter(26, 2, function(pick, i) '<rect x="%d" y="%d" width="%d" height="2" fill="#fbf6ea" opacity=".55"/>' % [pick(0, 0, 60), if i % 2 == 0 then pick(1, 2, 9) else pick(1, 38, 45), pick(2, 4, 16)]),
  ], 'data-atlas="no"'),
  // A writing brush held upright, its wet tip at the bottom.
  brush: svg.picture(120, 440, [
    '<linearGradient id="cane" x2="1"><stop stop-color="#e9cf8f"/><stop offset=".5" stop-color="#caa460"/><stop offset="1" stop-color="#8d6a33"/></linearGradient>',
    '<linearGradient id="hair" x2="1"><stop stop-color="#4a4450"/><stop offset=".5" stop-color="#1d1a22"/><stop offset="1" stop-color="#0f0d12"/></linearGradient>',
    '<rect x="44" y="6" width="32" height="300" rx="14" fill="url(#cane)" stroke="#6e5226" stroke-width="3"/>',
    '<rect x="50" y="14" width="6" height="280" rx="3" fill="#fff" opacity=".35"/>',
    svg.times(3, function(i) '<rect x="44" y="%d" width="32" height="6" fill="#8d6a33" opacity=".7"/>' % (70 + 80 * i)),
    '<rect x="40" y="296" width="40" height="26" rx="6" fill="#a3322b" stroke="#6e1f1a" stroke-width="3"/>',
    '<path d="M40 322Q30 380 60 438Q90 380 80 322Z" fill="url(#hair)"/>',
    '<path d="M48 330Q44 370 58 410" fill="none" stroke="#8a8290" stroke-width="3" opacity=".6"/>',
  ], 'data-pivot="0.5 0"'),
  // An ink stone with a pool of ink, to the side of the paper.
  inkStone: svg.centred(300, 200, [
    '<ellipse cx="10" cy="16" rx="130" ry="76" fill="#1d1a22" opacity=".35" filter="url(#soft)"/>',
    '<rect x="-130" y="-80" width="260" height="160" rx="40" fill="#3f3b46" stroke="#26232b" stroke-width="5"/>',
    '<rect x="-110" y="-60" width="220" height="120" rx="30" fill="#2a2630"/>',
    '<ellipse cx="-20" cy="10" rx="70" ry="38" fill="#0f0d12"/>',
    '<ellipse cx="-38" cy="-2" rx="24" ry="8" fill="#fff" opacity=".25"/>',
  ]),
  '/icons/shuiMo': svg.centred(400, 320, [
    '<rect x="-150" y="-130" width="300" height="260" rx="10" fill="#fbf6ea" stroke="#d9c9a6" stroke-width="5"/>',
    '<path d="M-100 60Q-40 -80 20 -20T110 -60" fill="none" stroke="#1d1a22" stroke-width="26" stroke-linecap="round"/>',
    '<path d="M-90 90Q0 70 90 96" fill="none" stroke="#1d1a22" stroke-width="14" stroke-linecap="round" opacity=".8"/>',
    '<g transform="translate(96 -4) rotate(30)"><rect x="-12" y="-118" width="24" height="118" rx="10" fill="#caa460" stroke="#6e5226" stroke-width="4"/><path d="M-14 0Q-20 40 0 80Q20 40 14 0Z" fill="#1d1a22"/></g>',
  ], 'data-atlas="no"'),
}
