// Things that lie on the table beside the wooden toys, seen from above.
local svg = import 'svg.libsonnet';

local shadow(shape) = '<g transform="translate(12 20)" fill="#3d3a50" opacity=".3" filter="url(#soft)">' + shape + '</g>';

local rosette(count, size, turn, shade) = [
  |||
    <g transform="rotate(%(turn)s) scale(%(size)s)">
      <path d="M0 0C-52-40-52-104 0-146C52-104 52-40 0 0" fill="#2f6e5a" opacity=".35" transform="scale(1.09 1.04)"/>
      <path d="M0 0C-52-40-52-104 0-146C52-104 52-40 0 0" fill="url(#fleshy)"/>
      <path d="M0 0C-52-40-52-104 0-146C52-104 52-40 0 0" fill="#fff" opacity="%(shade)s"/>
      <path d="M0-20C-30-50-32-100 0-138" fill="#fff" opacity=".2"/>
    </g>
  ||| % { turn: turn + 360 * i / count, size: size, shade: shade }
  for i in std.range(0, count - 1)
];

{
  trayShadow: svg.centred(200, 200, svg.rect(-66, -66, 132, 132, 24, 'fill="#3d3a50" opacity=".5" filter="url(#soft)"'), 'data-border="90"'),

  tea: svg.centred(460, 460, [
    shadow('<circle r="176"/>'),
    |||
      <radialGradient id="brew" cx=".58" cy=".62" r=".62"><stop stop-color="#f3b04f"/><stop offset=".7" stop-color="#d9832f"/><stop offset="1" stop-color="#a95a22"/></radialGradient>
      <circle cy="7" r="178" fill="#dcc6a2"/><circle r="178" fill="url(#cream-ball)"/>
      <circle r="160" fill="none" stroke="#ff8f7d" stroke-width="6"/><circle r="148" fill="none" stroke="#ff8f7d" stroke-width="6" stroke-dasharray="0 19.37" stroke-linecap="round"/>
    |||,
    shadow('<circle r="116"/>'),
    |||
      <g transform="rotate(150)"><rect x="100" y="-26" width="90" height="44" rx="22" fill="#d8c19b"/><rect x="100" y="-19" width="90" height="42" rx="21" fill="#fffaf0"/></g>
      <circle cy="5" r="120" fill="#e3cfab"/><circle r="120" fill="#fffdf8"/><circle r="106" fill="#ecd9b8"/><circle cx="3" cy="5" r="100" fill="#fdf1dc"/>
      <circle cx="1" cy="3" r="92" fill="url(#brew)"/>
      <g transform="translate(24 22)"><circle r="44" fill="#ffcb52"/><circle r="38" fill="#fff6d6"/>
        <circle r="19" fill="none" stroke="#ffdf7e" stroke-width="29" stroke-dasharray="12.4 2.52"/></g>
      <path d="M-72-22A76 76 0 0 1-22-70" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".6"/>
    |||,
  ]),

  plant: svg.centred(440, 440, [
    '<linearGradient id="fleshy" x2="0" y2="1"><stop stop-color="#ffb3a3"/><stop offset=".2" stop-color="#9fe0bd"/><stop offset="1" stop-color="#3d9a7c"/></linearGradient>',
    shadow('<circle r="164"/>'),
    '<circle cy="8" r="160" fill="#c9574b"/><circle r="160" fill="url(#coral-ball)"/><circle r="155" fill="none" stroke="url(#rim)" stroke-width="5"/><circle r="134" fill="#6d4428"/>',
  ] + rosette(9, 1.12, 0, 0) + rosette(8, 0.86, 22, 0.08) + rosette(6, 0.6, 5, 0.16) + rosette(5, 0.34, 40, 0.26)),

  pencil: svg.centred(600, 130, |||
    <path d="M-270 14l70-20H272v40H-200z" fill="#3d3a50" opacity=".12"/><path d="M-266 8l66-18H268v38H-200z" fill="#3d3a50" opacity=".14"/>
    <path d="M-276 0l76-21v42z" fill="#f6d9a8"/><path d="M-276 0l76 7v14z" fill="#dfab6b"/><path d="M-278 0l26-7.500v15z" fill="#3d3a50"/>
    <path d="M-200-21H200v14H-200q-12-7 0-14" fill="#ffe08a"/><path d="M-200-7H200v14H-200q-12-7 0-14" fill="#ffcb52"/><path d="M-200 7H200v14H-200q-12-7 0-14" fill="#e09c22"/>
    <rect x="220" y="-21" width="48" height="42" rx="13" fill="url(#coral)"/>
    <rect x="196" y="-22" width="38" height="44" rx="3" fill="#c3c6da"/><rect x="196" y="-17" width="38" height="10" fill="#fff" opacity=".8"/><path d="M206-22v44m9 0v-44m9 0v44" stroke="#8e90ab" stroke-width="2"/>
  |||),
}
