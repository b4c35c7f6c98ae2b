local svg = import 'svg.libsonnet';

{
  // Watercolour paper on a board, a faint fold down its middle where the mirror stands.
  paper: svg.picture(480, 660, [
    '<rect width="480" height="660" rx="14" fill="#fffaf0"/>',
    svg.scatter(220, 6, function(pick, i) '<circle cx="%d" cy="%d" r="%.1f" fill="#efe3cc" opacity=".6"/>' % [pick(0, 0, 480), pick(1, 0, 660), pick(2, 0.8, 2.4)]),
    '<path d="M240 14V646" stroke="#b6a1ee" stroke-width="4" stroke-dasharray="14 12" stroke-linecap="round" opacity=".7"/>',
    '<rect x="2" y="2" width="476" height="656" rx="13" fill="none" stroke="#e6d6b8" stroke-width="4"/>',
  ], 'data-scale="0.6" data-atlas="no"'),
  // The easel board behind the paper.
  board: svg.picture(540, 740, [
    '<rect x="10" y="18" width="520" height="712" rx="30" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>',
    '<rect x="4" y="4" width="532" height="720" rx="28" fill="#c98f58"/>',
    '<rect x="4" y="4" width="532" height="720" rx="28" fill="#6e4526" filter="url(#grain)" opacity=".4"/>',
    '<rect x="8" y="8" width="524" height="712" rx="25" fill="none" stroke="url(#rim)" stroke-width="5"/>',
  ], 'data-scale="0.6"'),
  // Paint laid by a round brush: solid in the middle, a soft wet edge. Along x, across y.
  paint: svg.picture(64, 40, [
    '<linearGradient id="wet" x2="0" y2="1"><stop stop-color="#fff" stop-opacity="0"/><stop offset=".14" stop-color="#fff" stop-opacity=".85"/><stop offset=".3" stop-color="#fff"/><stop offset=".7" stop-color="#fff"/><stop offset=".86" stop-color="#fff" stop-opacity=".85"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></linearGradient>',
    '<rect width="64" height="40" fill="url(#wet)"/>',
    '<rect y="11" width="64" height="4" fill="#000" opacity=".08"/>',
  ], 'data-atlas="no"'),
  // A paintbrush, its wet tip at the bottom left.
  brush: svg.picture(220, 220, [
    '<g transform="translate(18 202) rotate(-45)">',
    '<rect x="40" y="-12" width="170" height="24" rx="12" fill="#3d3a50" opacity=".2" transform="translate(6 10)" filter="url(#soft)"/>',
    '<path d="M0 0Q14-16 40-11V11Q14 16 0 0Z" fill="#dd5f53"/>',
    '<rect x="38" y="-12" width="30" height="24" rx="3" fill="#c4cad6"/><path d="M46-12V12M56-12V12" stroke="#9aa3b4" stroke-width="2"/>',
    '<rect x="66" y="-11" width="140" height="22" rx="11" fill="url(#honey)"/><rect x="66" y="-11" width="140" height="22" rx="11" fill="none" stroke="#b8741c" stroke-width="3"/>',
    '<path d="M72-4H196" stroke="#fff" stroke-width="4" opacity=".55" stroke-linecap="round"/>',
    '</g>',
  ], 'data-pivot="0.08 0.08"'),
  // The invitation: a pointing hand.
  hand: svg.picture(200, 240, [
    '<g transform="translate(100 120)">',
    '<ellipse cx="6" cy="14" rx="62" ry="70" fill="#3d3a50" opacity=".2" filter="url(#soft)"/>',
    '<path d="M-14-100Q-14-112 0-112Q14-112 14-100V-20Q30-30 42-18Q56-26 64-10Q78-14 82 4V44Q82 96 30 104H-6Q-48 100-60 50L-70 6Q-74-12-58-14Q-44-14-38 0L-14 24Z" fill="#ffe1c6" stroke="#c98f6b" stroke-width="5" stroke-linejoin="round"/>',
    '<path d="M14-20V20M42-18V22M64-10V24" stroke="#c98f6b" stroke-width="4" stroke-linecap="round"/>',
    '<ellipse cx="-2" cy="-96" rx="8" ry="6" fill="#fff" opacity=".6"/>',
    '</g>',
  ]),
  // Buttons in the house style: a glossy disc with a symbol.
  undo: svg.centred(180, 180, [
    '<circle cy="10" r="76" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>',
    '<circle cy="6" r="72" fill="#4a94d0"/><circle r="72" fill="url(#sky-ball)"/><circle r="66" fill="none" stroke="url(#rim)" stroke-width="5"/>',
    '<g fill="none" stroke="#fffaf0" stroke-width="13" stroke-linecap="round" stroke-linejoin="round"><path d="M-26-16H12A26 26 0 0 1 12 36H-14"/><path d="M-8-38L-30-16L-8 6"/></g>',
  ]),
  clear: svg.centred(180, 180, [
    '<circle cy="10" r="76" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>',
    '<circle cy="6" r="72" fill="#dd5f53"/><circle r="72" fill="url(#coral-ball)"/><circle r="66" fill="none" stroke="url(#rim)" stroke-width="5"/>',
    '<g fill="none" stroke="#fffaf0" stroke-width="12" stroke-linecap="round" stroke-linejoin="round"><path d="M-32-22H32M-10-22V-34H10V-22"/><path d="M-22-10L-16 36H16L22-10"/></g>',
  ]),
  '/icons/duiChen': svg.centred(400, 320, [
    '<rect x="-150" y="-130" width="300" height="260" rx="16" fill="#fffaf0" stroke="#e6d6b8" stroke-width="5"/>',
    '<path d="M0-120V120" stroke="#b6a1ee" stroke-width="5" stroke-dasharray="14 10"/>',
    '<path d="M-6 80Q-120 20-110-40Q-96-96-40-70Q-10-56-6-20" fill="none" stroke="#dd5f53" stroke-width="20" stroke-linecap="round"/>',
    '<path d="M6 80Q120 20 110-40Q96-96 40-70Q10-56 6-20" fill="none" stroke="#dd5f53" stroke-width="20" stroke-linecap="round"/>',
    '<circle cx="-56" cy="-12" r="14" fill="#4a94d0"/><circle cx="56" cy="-12" r="14" fill="#4a94d0"/>',
  ], 'data-atlas="no"'),
}
