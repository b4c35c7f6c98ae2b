// The wheel is drawn 100 pixels to a unit. Its eight slices are 45 degrees each, as far as one finger turns it.
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';
local f(n) = '%.2f' % n;
local rad(d) = d * 3.14159265358979 / 180;
local polar(r, d) = [r * std.sin(rad(d)), -r * std.cos(rad(d))];

local slices = ['coral', 'honey', 'leaf', 'mint', 'sky', 'lilac', 'coral', 'honey'];
local face = 392, rim = 420, pegs = 16;

// A slice from `d` to `d` + 45 degrees, its light shade at the hub and its middle one at the edge.
local slice(i) =
  local a = polar(face, 45 * i - 22.5), b = polar(face, 45 * i + 22.5), hue = palette[slices[i]];
  '<radialGradient id="s%d" r="%d" gradientUnits="userSpaceOnUse" cx="0" cy="0"><stop offset=".2" stop-color="%s"/><stop offset="1" stop-color="%s"/></radialGradient>' % [i, face, hue.light, hue.mid]
  + '<path d="M0 0L%s %sA%d %d 0 0 1 %s %sZ" fill="url(#s%d)"/>' % [f(a[0]), f(a[1]), face, face, f(b[0]), f(b[1]), i];
// Down the middle of each slice: a big dot and two little ones, in the slice's dark shade.
local motif(i) =
  local hue = palette[slices[i]], big = polar(285, 45 * i), near = polar(190, 45 * i), far = polar(350, 45 * i);
  '<circle cx="%s" cy="%s" r="34" fill="#fffaf0" opacity=".9"/><circle cx="%s" cy="%s" r="16" fill="%s"/>' % [f(big[0]), f(big[1]), f(big[0]), f(big[1]), hue.dark]
  + '<circle cx="%s" cy="%s" r="11" fill="#fffaf0" opacity=".8"/><circle cx="%s" cy="%s" r="9" fill="#fffaf0" opacity=".8"/>' % [f(near[0]), f(near[1]), f(far[0]), f(far[1])];
local spoke(i) = local a = polar(face, 45 * i + 22.5); '<path d="M0 0L%s %s" stroke="#fffaf0" stroke-width="8" stroke-linecap="round"/>' % [f(a[0]), f(a[1])];
local peg(i) = local p = polar(rim - 12, 22.5 * i + 11.25);
               '<circle cx="%s" cy="%s" r="13" fill="#3d3a50" opacity=".25"/><circle cx="%s" cy="%s" r="11" fill="url(#cream-ball)"/>' % [f(p[0] + 2), f(p[1] + 3), f(p[0]), f(p[1])];

{
  wheel: svg.centred(2 * rim + 20, 2 * rim + 20, [
                                                   '<circle r="%d" fill="url(#wood)"/>' % rim,
                                                   '<circle r="%d" fill="none" stroke="%s" stroke-width="6"/>' % [rim - 3, palette.wood.dark],
                                                   '<circle r="%d" fill="%s"/>' % [face + 4, palette.wood.dark],
                                                 ] + [slice(i) for i in std.range(0, 7)] + [spoke(i) for i in std.range(0, 7)] + [motif(i) for i in std.range(0, 7)]
                                                 + [peg(i) for i in std.range(0, pegs - 1)] + [
    '<circle r="92" fill="#3d3a50" opacity=".2" filter="url(#soft)"/>',
    '<circle r="84" fill="url(#honey-ball)"/>',
    '<circle r="84" fill="none" stroke="%s" stroke-width="6"/>' % palette.honey.dark,
    '<circle r="30" fill="#fffaf0"/><circle r="30" fill="none" stroke="%s" stroke-width="5"/>' % palette.wood.dark,
  ]),
  // The wheel's dots and pegs smeared into rings, laid over it as it runs fast.
  blur: svg.centred(2 * rim + 20, 2 * rim + 20, [
    '<circle r="%d" fill="none" stroke="#fffaf0" stroke-width="26" opacity=".45"/>' % (rim - 12),
    '<circle r="285" fill="none" stroke="#fffaf0" stroke-width="72" opacity=".5"/>',
    '<circle r="285" fill="none" stroke="#3d3a50" stroke-width="26" opacity=".12"/>',
    '<circle r="190" fill="none" stroke="#fffaf0" stroke-width="22" opacity=".35"/>',
    '<circle r="350" fill="none" stroke="#fffaf0" stroke-width="18" opacity=".35"/>',
    '<circle r="%d" fill="#fffaf0" opacity=".18"/>' % face,
  ]),
  // Gloss that stays where the light is while the wheel turns under it.
  shine: svg.centred(840, 840, [
    '<radialGradient id="gloss" cx=".3" cy=".2" r=".7"><stop stop-color="#fff" stop-opacity=".55"/><stop offset=".5" stop-color="#fff" stop-opacity=".08"/><stop offset="1" stop-color="#fff" stop-opacity="0"/></radialGradient>',
    '<circle r="392" fill="url(#gloss)"/>',
    '<path d="M-300-200A360 360 0 0 1 -60-355" fill="none" stroke="#fff" stroke-width="14" stroke-linecap="round" opacity=".6"/>',
  ]),
  // The flap at the top that the pegs push aside; it hangs from its pin.
  pointer: svg.centred(140, 200, [
    '<path d="M-40-62C-40-92 40-92 40-62L6 78C3 88-3 88-6 78Z" fill="#3d3a50" opacity=".25" transform="translate(5 7)"/>',
    '<path d="M-40-62C-40-92 40-92 40-62L6 78C3 88-3 88-6 78Z" fill="url(#coral)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % palette.coral.dark,
    '<circle cy="-62" r="16" fill="url(#cream-ball)" stroke="%s" stroke-width="4"/>' % palette.wood.dark,
  ], 'data-pivot="0.5 0.81"'),
  // The stand: a post from the hub to a foot on the floor.
  stand: svg.picture(520, 760, [
    '<path d="M230 0H290L370 690H150Z" fill="url(#wood)" stroke="%s" stroke-width="6" stroke-linejoin="round"/>' % palette.wood.dark,
    '<path d="M250 40H270L300 660H220Z" fill="#fff" opacity=".18"/>',
    svg.rect(40, 670, 440, 70, 30, 'fill="url(#wood)" stroke="%s" stroke-width="6"' % palette.wood.dark),
  ], 'data-pivot="0.5 1"'),
  shadow: svg.centred(900, 200, '<ellipse rx="380" ry="60" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>'),
  // A soft ring under each finger that rests on the screen.
  finger: svg.centred(200, 200, [
    '<circle r="80" fill="#fffaf0" opacity=".45"/>',
    '<circle r="84" fill="none" stroke="#3d3a50" stroke-width="4" opacity=".3"/>',
    '<circle r="79" fill="none" stroke="#fffaf0" stroke-width="8"/>',
  ]),
  // The table top that the stand is on, its front edge lit.
  floor: svg.picture(1200, 1400, [
    '<linearGradient id="top" x2="0" y2="1"><stop stop-color="#f6d9a8"/><stop offset=".35" stop-color="#ecc58c"/><stop offset="1" stop-color="#dfab6b"/></linearGradient>',
    '<rect width="1200" height="1400" fill="url(#top)"/>',
    '<rect width="1200" height="10" fill="#fffaf0" opacity=".7"/>',
    '<rect y="10" width="1200" height="6" fill="#9c6638" opacity=".25"/>',
  ], 'data-pivot="0.5 1" data-scale="0.25"'),
}
