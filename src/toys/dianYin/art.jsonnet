local svg = import 'svg.libsonnet';
local tones = import 'tones.libsonnet';

// One column's pictures in its own colour: the glossy block of its stack, the glowing bar behind it and its key.
local block(c) = svg.centred(112, 52, [
  svg.rect(-48, -14, 96, 34, 14, 'fill="%s" opacity=".35"' % c.dark),
  svg.rect(-48, -19, 96, 34, 14, 'fill="%s"' % c.mid),
  svg.rect(-42, -16, 84, 14, 7, 'fill="#fff" opacity=".45"'),
  svg.rect(-48, -19, 96, 34, 14, 'fill="none" stroke="%s" stroke-width="3"' % c.dark),
]);

local bar(c) = svg.picture(120, 160, [
  '<linearGradient id="glow" x2="0" y2="1"><stop stop-color="%s" stop-opacity=".95"/><stop offset=".35" stop-color="%s" stop-opacity=".7"/><stop offset="1" stop-color="%s" stop-opacity=".5"/></linearGradient>' % [c.light, c.mid, c.mid],
  svg.rect(0, 0, 120, 160, 56, 'fill="url(#glow)"'),
  svg.rect(14, 10, 92, 40, 20, 'fill="#fff" opacity=".6"'),
  svg.rect(2, 2, 116, 156, 54, 'fill="none" stroke="%s" stroke-width="4" opacity=".8"' % c.dark),
], 'data-border="58 58 58 58"');

local key(c) = svg.centred(140, 140, [
  '<circle cy="8" r="58" fill="#3d3a50" opacity=".18" filter="url(#soft)"/>',
  '<circle cy="5" r="56" fill="%s"/>' % c.dark,
  '<circle r="56" fill="%s"/>' % c.mid,
  '<circle r="46" fill="%s"/>' % c.light,
  '<ellipse cx="-14" cy="-22" rx="22" ry="12" fill="#fff" opacity=".7"/>',
]);

{ ['block' + (i + 1)]: block(tones.colours[i]) for i in std.range(0, 7) }
+ { ['bar' + (i + 1)]: bar(tones.colours[i]) for i in std.range(0, 7) }
+ { ['key' + (i + 1)]: key(tones.colours[i]) for i in std.range(0, 7) }
+ {
  // The glow under a finger, tinted by the column it plays.
  light: svg.centred(320, 320, [
    '<radialGradient id="halo"><stop stop-color="#fff" stop-opacity=".95"/><stop offset=".25" stop-color="#fff" stop-opacity=".7"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
    '<circle r="160" fill="url(#halo)"/>',
    '<circle r="46" fill="none" stroke="#fff" stroke-width="6" opacity=".9"/>',
  ]),
  // The groove that a column's blocks stand in.
  lane: svg.picture(120, 160, [
    svg.rect(0, 0, 120, 160, 56, 'fill="#fffaf0" opacity=".42"'),
    svg.rect(3, 3, 114, 154, 53, 'fill="none" stroke="#fff" stroke-width="4" opacity=".6"'),
  ], 'data-border="58 58 58 58"'),
  // Night over the instrument, with a few stars.
  sky: svg.picture(1080, 2400, [
    '<linearGradient id="night" x2="0" y2="1"><stop stop-color="#3b3170"/><stop offset=".55" stop-color="#6d56b8"/><stop offset="1" stop-color="#b59ae8"/></linearGradient>',
    svg.rect(0, 0, 1080, 2400, 0, 'fill="url(#night)"'),
    svg.scatter(70, 3, function(pick, i)
      '<circle cx="%.0f" cy="%.0f" r="%.1f" fill="#fff" opacity="%.2f"/>' % [pick(0, 0, 1080), pick(1, 0, 1500), pick(2, 1.5, 4.5), pick(3, 0.3, 0.9)]),
  ], 'data-scale="0.25" data-atlas="no"'),
}
