local bars = import 'bars.libsonnet';
local svg = import 'svg.libsonnet';

// A lacquered bar with a nail hole near each end, nine-sliced so that the ends keep their shape at any length.
local bar(hue) = svg.picture(480, 100, |||
  <linearGradient id="lacquer" y2="1"><stop stop-color="%(light)s"/><stop offset=".35" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></linearGradient>
  <rect x="8" y="16" width="464" height="80" rx="22" fill="#3d3a50" opacity=".22" filter="url(#soft)"/>
  <rect x="4" y="6" width="472" height="84" rx="20" fill="url(#lacquer)"/>
  <rect x="4" y="6" width="472" height="84" rx="20" fill="%(dark)s" filter="url(#grain)" opacity=".25"/>
  <rect x="22" y="14" width="436" height="14" rx="7" fill="#fff" opacity=".45"/>
  <rect x="4" y="70" width="472" height="20" rx="10" fill="%(dark)s" opacity=".35"/>
  <circle cx="78" cy="48" r="9" fill="%(dark)s"/><circle cx="78" cy="46" r="5" fill="#fffaf0" opacity=".8"/>
  <circle cx="402" cy="48" r="9" fill="%(dark)s"/><circle cx="402" cy="46" r="5" fill="#fffaf0" opacity=".8"/>
  <rect x="6" y="8" width="468" height="80" rx="19" fill="none" stroke="url(#rim)" stroke-width="3"/>
||| % { light: hue[0], mid: hue[1], dark: hue[2] }, 'data-border="110 0 110 0"');

{
  ['bar' + (i + 1)]: bar(bars[i].hue)
  for i in std.range(0, std.length(bars) - 1)
} + {
  // A felt cord that the bars rest on.
  rail: svg.picture(60, 400, |||
    <linearGradient id="felt" x2="1"><stop stop-color="#c98a52"/><stop offset=".5" stop-color="#a86a3a"/><stop offset="1" stop-color="#7d4a26"/></linearGradient>
    <rect x="6" y="4" width="48" height="392" rx="22" fill="url(#felt)"/>
    <rect x="16" y="14" width="10" height="372" rx="5" fill="#fff" opacity=".3"/>
  |||, 'data-border="0 30 0 30"'),
  // The frame under the bars.
  frame: svg.picture(400, 500, |||
    <linearGradient id="frame" x2=".3" y2="1"><stop stop-color="#f3c98f"/><stop offset=".6" stop-color="#d39a5c"/><stop offset="1" stop-color="#9c6638"/></linearGradient>
    <rect x="12" y="22" width="376" height="470" rx="40" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>
    <rect x="6" y="6" width="388" height="480" rx="38" fill="url(#frame)"/>
    <rect x="6" y="6" width="388" height="480" rx="38" fill="#9c6638" filter="url(#grain)" opacity=".45"/>
    <rect x="34" y="34" width="332" height="424" rx="22" fill="#7d4a26" opacity=".5"/>
    <rect x="10" y="10" width="380" height="472" rx="34" fill="none" stroke="url(#rim)" stroke-width="5"/>
  |||, 'data-border="60 60 60 60"'),
  '/icons/muQinBan': svg.centred(400, 320, [
    '<ellipse cx="0" cy="130" rx="170" ry="20" fill="url(#spot)"/>',
    '<path d="M-120 110L-70-120M120 110L70-120" stroke="#a86a3a" stroke-width="16" stroke-linecap="round"/>',
    std.join('', [
      local b = bars[i * 2];
      local w = 300 - 36 * i;
      '<rect x="%d" y="%d" width="%d" height="40" rx="14" fill="%s" stroke="%s" stroke-width="4"/>' % [-w / 2, 70 - 58 * i, w, b.hue[1], b.hue[2]]
      for i in std.range(0, 3)
    ]),
    '<path d="M112-86l54-44" stroke="#9c6638" stroke-width="10" stroke-linecap="round"/><circle cx="104" cy="-80" r="20" fill="#ff8f7d"/>',
  ], 'data-atlas="no"'),
}
