local svg = import 'svg.libsonnet';

{
  // The floor of the maze: pale felt with a faint weave.
  board: svg.picture(400, 640, |||
    <linearGradient id="felt" y2="1"><stop stop-color="#dff3ea"/><stop offset="1" stop-color="#c3e6d6"/></linearGradient>
    <rect width="400" height="640" fill="url(#felt)"/>
    <rect width="400" height="640" fill="#7fd8b6" filter="url(#grain)" opacity=".25"/>
    %(weave)s
  ||| % { weave: svg.times(32, function(i) '<rect x="0" y="%d" width="400" height="2" fill="#45ad8c" opacity=".06"/>' % (i * 20 + 9)) }, 'data-scale="0.5"'),
  // The wooden frame around the maze, open in the middle.
  frame: svg.picture(300, 300, |||
    <linearGradient id="frame" x2=".3" y2="1"><stop stop-color="#f3c98f"/><stop offset=".6" stop-color="#d39a5c"/><stop offset="1" stop-color="#9c6638"/></linearGradient>
    <path d="M30 0H270Q300 0 300 30V270Q300 300 270 300H30Q0 300 0 270V30Q0 0 30 0ZM44 44V256H256V44Z" fill-rule="evenodd" fill="url(#frame)"/>
    <path d="M30 0H270Q300 0 300 30V270Q300 300 270 300H30Q0 300 0 270V30Q0 0 30 0ZM44 44V256H256V44Z" fill-rule="evenodd" fill="#9c6638" filter="url(#grain)" opacity=".45"/>
    <rect x="44" y="44" width="212" height="212" fill="none" stroke="#7d4a26" stroke-width="6" opacity=".55"/>
    <rect x="4" y="4" width="292" height="292" rx="27" fill="none" stroke="url(#rim)" stroke-width="5"/>
  |||, 'data-border="60 60 60 60"'),
  // A wall of the maze: a rounded wooden slat seen from above, lit from the upper left, its shadow on the felt.
  wall: svg.picture(80, 80, |||
    <linearGradient id="slat" x2=".35" y2="1"><stop stop-color="#f6d09a"/><stop offset=".55" stop-color="#dfab6b"/><stop offset="1" stop-color="#a86a3a"/></linearGradient>
    <rect x="10" y="14" width="66" height="62" rx="20" fill="#2f6d58" opacity=".22"/>
    <rect x="3" y="3" width="68" height="68" rx="20" fill="url(#slat)"/>
    <rect x="3" y="3" width="68" height="68" rx="20" fill="#9c6638" filter="url(#grain)" opacity=".35"/>
    <rect x="12" y="9" width="50" height="12" rx="6" fill="#fff" opacity=".38"/>
    <rect x="4" y="4" width="66" height="66" rx="19" fill="none" stroke="#8a5630" stroke-width="2.5" opacity=".5"/>
  |||, 'data-border="32 32 32 32"'),
  ball: svg.picture(120, 120, |||
    <radialGradient id="steel" cx=".35" cy=".3" r=".75"><stop stop-color="#ffffff"/><stop offset=".25" stop-color="#d7dce8"/><stop offset=".7" stop-color="#8b93a8"/><stop offset="1" stop-color="#4f566b"/></radialGradient>
    <circle cx="66" cy="68" r="50" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>
    <circle cx="60" cy="60" r="52" fill="url(#steel)"/>
    <ellipse cx="44" cy="38" rx="16" ry="10" fill="#fff" opacity=".85"/>
  |||),
  // The goal: a hole in the felt, ringed in gold, with a star above it.
  goal: svg.picture(160, 160, |||
    <radialGradient id="pit"><stop stop-color="#2a2838"/><stop offset=".8" stop-color="#3d3a50"/><stop offset="1" stop-color="#5a5670"/></radialGradient>
    <circle cx="80" cy="80" r="70" fill="#ffcb52"/><circle cx="80" cy="80" r="70" fill="none" stroke="#e09c22" stroke-width="8"/>
    <circle cx="80" cy="82" r="54" fill="url(#pit)"/>
    <path d="M80 46l9 19 21 3-15 14 4 21-19-10-19 10 4-21-15-14 21-3z" fill="#ffeeb8" opacity=".9"/>
  |||),
  // Where the ball starts: a soft ring in the felt.
  start: svg.picture(160, 160, |||
    <circle cx="80" cy="80" r="62" fill="#82c4f2" opacity=".35"/>
    <circle cx="80" cy="80" r="62" fill="none" stroke="#4a94d0" stroke-width="8" stroke-dasharray="18 12" opacity=".8"/>
  |||),
  '/icons/miGongKuai': svg.centred(400, 320, [
    '<ellipse cx="0" cy="138" rx="170" ry="18" fill="url(#spot)"/>',
    '<rect x="-150" y="-130" width="300" height="260" rx="30" fill="#d39a5c"/><rect x="-130" y="-110" width="260" height="220" rx="8" fill="#dff3ea"/>',
    '<path d="M-130-50H-40M-40-110V10M30-50H130M-80 10H60V60M-130 60H0M60-20V10" stroke="#b97a44" stroke-width="16" stroke-linecap="round" fill="none"/>',
    '<circle cx="-95" cy="-80" r="20" fill="#8b93a8"/><circle cx="-101" cy="-86" r="7" fill="#fff"/>',
    '<circle cx="95" cy="85" r="20" fill="#3d3a50" stroke="#ffcb52" stroke-width="7"/>',
  ], 'data-atlas="no"'),
}
