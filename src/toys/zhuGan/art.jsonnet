local svg = import 'svg.libsonnet';

// A length of cane, nine-sliced so that its ends keep their shape and the nodes repeat along it.
local cane(light, mid, dark) = svg.picture(600, 44, |||
  <linearGradient id="stalk" y2="1"><stop stop-color="%(light)s"/><stop offset=".45" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></linearGradient>
  <rect x="2" y="4" width="596" height="36" rx="18" fill="url(#stalk)"/>
  <rect x="14" y="9" width="572" height="7" rx="3.5" fill="#fff" opacity=".4"/>
  %(nodes)s
  <rect x="2" y="4" width="596" height="36" rx="18" fill="none" stroke="%(dark)s" stroke-width="3"/>
||| % {
  light: light,
  mid: mid,
  dark: dark,
  nodes: svg.times(5, function(i)
    '<rect x="%d" y="4" width="7" height="36" rx="3" fill="%s"/><rect x="%d" y="4" width="3" height="36" fill="#fff" opacity=".35"/>' % [70 + 115 * i, dark, 78 + 115 * i]),
}, 'data-border="40 0 40 0"');

{
  cane1: cane('#e4f2a8', '#b7d46a', '#6f9438'),
  cane2: cane('#f3e6a0', '#d7c06a', '#9a8336'),
  mat: svg.centred(600, 1300, [
    '<rect x="-300" y="-650" width="600" height="1300" fill="#eef5d6"/>',
    svg.times(44, function(i) '<rect x="-300" y="%d" width="600" height="14" fill="#dfeabb" opacity=".8"/>' % (-650 + 30 * i)),
  ], 'data-scale="0.5" data-atlas="no"'),
  tray: svg.picture(220, 300, |||
    <linearGradient id="frame" x2=".3" y2="1"><stop stop-color="#f3c98f"/><stop offset=".6" stop-color="#d39a5c"/><stop offset="1" stop-color="#9c6638"/></linearGradient>
    <rect x="10" y="18" width="200" height="272" rx="24" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>
    <rect x="4" y="4" width="212" height="288" rx="22" fill="url(#frame)"/>
    <rect x="4" y="4" width="212" height="288" rx="22" fill="#9c6638" filter="url(#grain)" opacity=".5"/>
    <rect x="24" y="24" width="172" height="248" rx="8" fill="#f6e3bf"/>
    <rect x="24" y="24" width="172" height="14" rx="6" fill="#9c6638" opacity=".25"/>
    <rect x="8" y="8" width="204" height="280" rx="19" fill="none" stroke="url(#rim)" stroke-width="4"/>
  |||, 'data-border="30 30 30 30"'),
  '/icons/zhuGan': svg.centred(400, 320, [
    '<ellipse cx="10" cy="120" rx="170" ry="22" fill="url(#spot)"/>',
    '<g transform="translate(-20 40) rotate(-18)"><rect x="-150" y="-14" width="300" height="28" rx="14" fill="#b7d46a" stroke="#6f9438" stroke-width="4"/><path d="M-60-14v28M40-14v28" stroke="#6f9438" stroke-width="6"/></g>',
    '<g transform="translate(20 0) rotate(12)"><rect x="-160" y="-14" width="320" height="28" rx="14" fill="#d7c06a" stroke="#9a8336" stroke-width="4"/><path d="M-80-14v28M20-14v28M110-14v28" stroke="#9a8336" stroke-width="6"/></g>',
    '<g transform="translate(0 -60) rotate(-4)"><rect x="-140" y="-14" width="280" height="28" rx="14" fill="#b7d46a" stroke="#6f9438" stroke-width="4"/><path d="M-30-14v28M70-14v28" stroke="#6f9438" stroke-width="6"/></g>',
    '<path d="M150-110q20 20 0 40M170-120q34 30 0 60" fill="none" stroke="#8fcb5a" stroke-width="7" stroke-linecap="round"/>',
  ], 'data-atlas="no"'),
}
