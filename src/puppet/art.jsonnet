local svg = import 'svg.libsonnet';

local line(path, color, width, more='') =
  '<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round" stroke-linejoin="round" %s/>' % [path, color, width, more];
// From the puppet on its roof down to the helicopter's rotor.
local way = 'M470 70C330 -10 40 80 50 760';

{
  again: svg.centred(80, 80, [line('M24 10A26 26 0 1 1 16 -20', '#3d3a50', 11), '<path d="M31 -33L32 -4L4 -8Z" fill="#3d3a50" stroke="#3d3a50" stroke-width="4" stroke-linejoin="round"/>']),
  tipWay: svg.picture(500, 830, [line(way, '#fffaf0', 16, 'stroke-dasharray="1 34"'), line('M18 752L49 796L86 756', '#fffaf0', 16)]),
  grip: svg.centred(128, 128, '<circle r="54" fill="#fffaf0" fill-opacity=".3" stroke="#fffaf0" stroke-width="10"/><circle r="16" fill="#fffaf0"/>'),
  shaving: svg.centred(64, 64, line('M-22 18C-30 -20 20 -34 22 -4C22 16 -6 16 -4 -2', '#fff', 11)),
  gust: svg.picture(16, 128, '<ellipse cx="8" cy="64" rx="3" ry="62" fill="#fff"/>'),
}
