// The eight faces of the memory cards, each a picture of its own about (0, 0), within 80 across and 95 up and down,
// on the card's inner panel of `hue` (a name of the palette's, or {light, mid}). Every face is a different shape in a different colour, so that a glance is
// enough to remember it.
local svg = import 'svg.libsonnet';
local ink = '#3d3a50';
local smile(x, y, width) = '<path d="M%d %dq%d %d %d 0" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>' % [x - width / 2, y, width / 2, width / 2, width, ink];
local eyes(x, y, apart, r=5) = '<circle cx="%d" cy="%d" r="%s" fill="%s"/><circle cx="%d" cy="%d" r="%s" fill="%s"/>' % [x - apart / 2, y, r, ink, x + apart / 2, y, r, ink];
local cheeks(x, y, apart, r=7) = '<circle cx="%d" cy="%d" r="%d" fill="#ff8f7d" opacity=".55"/><circle cx="%d" cy="%d" r="%d" fill="#ff8f7d" opacity=".55"/>' % [x - apart / 2, y, r, x + apart / 2, y, r];
local star(x, y, size) = '<path d="M0-10L2.6-2.6L10 0L2.6 2.6L0 10L-2.6 2.6L-10 0L-2.6-2.6Z" fill="#fffaf0" transform="translate(%d %d) scale(%.2f)"/>' % [x, y, size];

{
  sun: { hue: 'honey', draw: std.join('', [
    svg.times(8, function(i) '<rect x="-10" y="-84" width="20" height="30" rx="10" fill="#ffcb52" stroke="#e09c22" stroke-width="3" transform="rotate(%d)"/>' % (45 * i + 22)),
    '<circle r="52" fill="#e09c22"/><circle cy="-3" r="50" fill="url(#honey-ball)"/>',
    '<ellipse cx="-22" cy="-28" rx="15" ry="8" fill="#fff" opacity=".65" transform="rotate(-32 -22 -28)"/>',
    eyes(0, -6, 34, 6),
    cheeks(0, 12, 64),
    smile(0, 14, 30),
  ]) },

  moon: { hue: 'lilac', draw: std.join('', [
    '<circle r="74" fill="#8468cf"/><circle r="74" fill="none" stroke="#b6a1ee" stroke-width="4"/>',
    star(36, -36, 1.2),
    star(50, 18, 0.8),
    star(22, 44, 0.9),
    star(-8, -56, 0.6),
    '<path d="M16-56A58 58 0 1 0 16 56A60 60 0 0 1 16-56Z" fill="url(#honey-ball)" stroke="#e09c22" stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M-46-6q7 7 15 0" fill="none" stroke="%s" stroke-width="4.5" stroke-linecap="round"/>' % ink,
    '<circle cx="-34" cy="14" r="7" fill="#ff8f7d" opacity=".55"/>',
    '<path d="M-40-40A46 46 0 0 1-8-52" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".7"/>',
  ]) },

  whale: { hue: 'mint', draw: '<g transform="translate(-6 0) scale(.94)">' + std.join('', [
    '<path d="M-84 70q10-9 21 0t21 0t21 0t21 0t21 0t21 0t21 0t21 0" fill="none" stroke="#45ad8c" stroke-width="6" stroke-linecap="round"/>',
    '<path d="M-30-44C-32-58-38-68-48-74M-30-44C-28-60-22-70-10-74M-30-44V-82" fill="none" stroke="#82c4f2" stroke-width="7" stroke-linecap="round"/>',
    '<circle cx="-48" cy="-76" r="6" fill="#d3ecfd" stroke="#4a94d0" stroke-width="3"/><circle cx="-10" cy="-76" r="6" fill="#d3ecfd" stroke="#4a94d0" stroke-width="3"/><circle cx="-30" cy="-86" r="6" fill="#d3ecfd" stroke="#4a94d0" stroke-width="3"/>',
    '<path d="M48 8C62 0 68-14 68-30C78-22 88-22 94-32C94-10 82 6 62 16Z" fill="#82c4f2" stroke="#4a94d0" stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M-74 10C-74-36-10-50 32-30C50-20 58-4 58 12C58 38 30 52-8 52C-48 52-74 38-74 10Z" fill="url(#sky-ball)" stroke="#4a94d0" stroke-width="4"/>',
    '<path d="M-66 26C-50 44-14 48 24 40" fill="none" stroke="#d3ecfd" stroke-width="10" stroke-linecap="round"/>',
    '<path d="M-52-22A40 30 0 0 1-10-38" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".7"/>',
    '<circle cx="-40" cy="-4" r="6" fill="%s"/><circle cx="-42" cy="-6" r="2" fill="#fff"/>' % ink,
    '<circle cx="-28" cy="12" r="7" fill="#ff8f7d" opacity=".55"/>',
    '<path d="M-62 12q8 8 18 3" fill="none" stroke="%s" stroke-width="4" stroke-linecap="round"/>' % ink,
  ]) + '</g>' },

  cactus: { hue: 'leaf', draw: std.join('', [
    '<g fill="none" stroke-linecap="round" stroke-linejoin="round">',
    '<path d="M-20 4H-40C-48 4-52-2-52-10V-38M20-14H38C46-14 50-20 50-28V-52" stroke="#4f9440" stroke-width="24"/>',
    '<path d="M-20 4H-40C-48 4-52-2-52-10V-38M20-14H38C46-14 50-20 50-28V-52" stroke="#8fcb5a" stroke-width="15"/>',
    '</g>',
    svg.rect(-24, -74, 48, 116, 24, 'fill="url(#leaf)" stroke="#4f9440" stroke-width="4"'),
    '<path d="M-8-62V30M8-62V30" stroke="#4f9440" stroke-width="2.5" opacity=".45"/>',
    '<path d="M-16-60V-20" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".6"/>',
    '<g transform="translate(0 -76)">' + svg.times(5, function(i) '<circle cy="-9" r="7" fill="#ff8f7d" stroke="#dd5f53" stroke-width="2" transform="rotate(%d)"/>' % (72 * i)) + '<circle r="6" fill="#ffcb52"/></g>',
    eyes(0, -30, 18, 3.5),
    smile(0, -20, 12),
    svg.rect(-48, 30, 96, 20, 7, 'fill="#ff8f7d" stroke="#dd5f53" stroke-width="4"'),
    '<path d="M-40 50H40L32 92H-32Z" fill="url(#coral)" stroke="#dd5f53" stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M-30 60L-26 84" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".5"/>',
  ]) },

  mushroom: { hue: 'coral', draw: std.join('', [
    '<ellipse cy="88" rx="66" ry="9" fill="#8fcb5a"/>',
    '<path d="M-24 10C-28 50-30 70-34 86H34C30 70 28 50 24 10Z" fill="url(#cream)" stroke="#c9a574" stroke-width="4" stroke-linejoin="round"/>',
    eyes(0, 46, 22, 4),
    smile(0, 56, 14),
    '<path d="M-80 16C-80-42-42-78 0-78C42-78 80-42 80 16C40 30-40 30-80 16Z" fill="url(#coral-ball)" stroke="#dd5f53" stroke-width="4" stroke-linejoin="round"/>',
    '<g fill="#fffaf0"><circle cx="-40" cy="-22" r="13"/><circle cx="2" cy="-52" r="14"/><circle cx="40" cy="-18" r="11"/><circle cx="-6" cy="-6" r="8"/><circle cx="60" cy="4" r="6"/><circle cx="-64" cy="2" r="6"/></g>',
    '<path d="M-58-34A64 56 0 0 1-26-66" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".55"/>',
  ]) },

  balloon: { hue: 'wood', draw: std.join('', [
    '<ellipse cx="-56" cy="60" rx="22" ry="10" fill="#fff" opacity=".85"/><ellipse cx="-44" cy="54" rx="14" ry="9" fill="#fff" opacity=".85"/>',
    '<ellipse cx="56" cy="-74" rx="20" ry="9" fill="#fff" opacity=".85"/>',
    '<path d="M-12 46L-15 64M12 46L15 64" stroke="#9c6638" stroke-width="3"/>',
    svg.rect(-18, 62, 36, 28, 6, 'fill="url(#wood)" stroke="#9c6638" stroke-width="4"'),
    '<path d="M-16 72H16M-16 80H16" stroke="#9c6638" stroke-width="2" opacity=".6"/>',
    '<path d="M0-92C-44-92-66-60-66-30C-66 4-30 30-12 46H12C30 30 66 4 66-30C66-60 44-92 0-92Z" fill="url(#coral)" stroke="#dd5f53" stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M0-92C-22-92-32-60-32-30C-32 4-16 30-6 46H6C16 30 32 4 32-30C32-60 22-92 0-92Z" fill="url(#honey)" stroke="#e09c22" stroke-width="3" stroke-linejoin="round"/>',
    '<path d="M0-92C-8-92-10-60-10-30C-10 4-4 30 0 46C4 30 10 4 10-30C10-60 8-92 0-92Z" fill="#fffaf0" opacity=".9"/>',
    '<path d="M-50-52A56 56 0 0 1-22-82" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".6"/>',
  ]) },

  boat: { hue: 'sky', draw: std.join('', [
    '<rect x="-3" y="-86" width="6" height="118" rx="3" fill="#9c6638"/>',
    '<path d="M3-86L26-79L3-72Z" fill="#ffcb52" stroke="#e09c22" stroke-width="2" stroke-linejoin="round"/>',
    '<path d="M8-72L62 20H8Z" fill="url(#cream)" stroke="#c9a574" stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M-8-58L-54 20H-8Z" fill="url(#coral)" stroke="#dd5f53" stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M-66 30H66L48 60H-48Z" fill="url(#wood)" stroke="#9c6638" stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M-58 40H58" stroke="#fffaf0" stroke-width="4" opacity=".8"/>',
    '<path d="M-86 60q11-9 22 0t22 0t22 0t22 0t22 0t22 0t22 0t22 0V94H-86Z" fill="url(#sky)" stroke="#4a94d0" stroke-width="4" stroke-linejoin="round"/>',
    '<path d="M-70 78q8-5 16 0M10 82q8-5 16 0" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".7"/>',
  ]) },

  cherries: { hue: { light: '#fde6ec', mid: '#f2a7b8' }, draw: std.join('', [
    '<radialGradient id="cherry" cx=".36" cy=".3" r=".8"><stop stop-color="#ff9c8c"/><stop offset=".5" stop-color="#e0453d"/><stop offset="1" stop-color="#a3262b"/></radialGradient>',
    '<path d="M-30 14C-26-24-8-54 12-72M32 22C28-12 20-46 12-72" fill="none" stroke="#4f9440" stroke-width="6" stroke-linecap="round"/>',
    '<path d="M12-72C28-94 60-92 70-74C52-58 26-60 12-72Z" fill="url(#leaf)" stroke="#4f9440" stroke-width="3.5" stroke-linejoin="round"/>',
    '<path d="M18-72C34-76 50-76 62-74" fill="none" stroke="#4f9440" stroke-width="2.5"/>',
    '<circle cx="-32" cy="44" r="36" fill="url(#cherry)" stroke="#a3262b" stroke-width="4"/>',
    '<circle cx="34" cy="50" r="33" fill="url(#cherry)" stroke="#a3262b" stroke-width="4"/>',
    '<ellipse cx="-46" cy="28" rx="10" ry="6" fill="#fff" opacity=".75" transform="rotate(-35 -46 28)"/>',
    '<ellipse cx="22" cy="36" rx="9" ry="5" fill="#fff" opacity=".75" transform="rotate(-35 22 36)"/>',
  ]) },
}
