local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// The menu's icon: a window on the night sky, with the moon, the stars and the dark hills.
{
  '/icons/xingKong': svg.picture(400, 320, [
    '<linearGradient id="n" x2="0" y2="1"><stop offset="0" stop-color="#0d1236"/><stop offset="1" stop-color="#3a3f86"/></linearGradient>',
    '<radialGradient id="g" cx=".5" cy=".5" r=".5"><stop offset="0" stop-color="#fff3cf" stop-opacity=".55"/><stop offset="1" stop-color="#fff3cf" stop-opacity="0"/></radialGradient>',
    svg.blur('s', 8),
    '<rect x="34" y="34" width="332" height="262" rx="60" fill="%s" opacity=".3" filter="url(#s)"/>' % palette.ink,
    '<rect x="30" y="20" width="340" height="262" rx="60" fill="url(#n)"/>',
    '<clipPath id="c"><rect x="30" y="20" width="340" height="262" rx="60"/></clipPath><g clip-path="url(#c)">',
    svg.scatter(40, 5, function(pick, i) '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="#fff" opacity="%.2f"/>' % [pick(1, 40, 360), pick(2, 30, 200), pick(3, 1.5, 4.5), pick(4, 0.5, 1)]),
    '<path d="M0 0L6 -18L12 0L30 6L12 12L6 30L0 12L-18 6Z" transform="translate(110 70)" fill="#fff"/>',
    '<circle cx="270" cy="100" r="70" fill="url(#g)"/><circle cx="270" cy="100" r="36" fill="#fff3cf"/>',
    '<circle cx="258" cy="92" r="7" fill="#eadcae"/><circle cx="282" cy="112" r="5" fill="#eadcae"/>',
    '<path d="M30 250Q110 190 190 240T370 220V290H30Z" fill="#151a3c"/>',
    '</g>',
    '<rect x="30" y="20" width="340" height="262" rx="60" fill="none" stroke="#b6a1ee" stroke-width="8"/>',
  ]),
}
