local svg = import 'svg.libsonnet';

// The wand's six colours: light, middle and dark.
local colours = {
  '1red': ['#ff9a8a', '#f0524a', '#b8302e'],
  '2pink': ['#ffc4e0', '#ff82bd', '#cc4f8c'],
  '3yellow': ['#fff0a0', '#ffcf3a', '#c9931a'],
  '4bule': ['#b8e2ff', '#4fa8f2', '#2a6fb8'],
  '5green': ['#c6f2a4', '#6cc94a', '#3d8c2a'],
  '6per': ['#e2ccff', '#a578f0', '#6b46b8'],
};

// A plastic stick, rounded at the end, with ridges for the fingers. 60 x 620, the ring end up.
local stick(c) = svg.centred(60, 620, |||
  <linearGradient id="s" x2="1"><stop stop-color="%(d)s"/><stop offset=".35" stop-color="%(l)s"/><stop offset=".6" stop-color="%(m)s"/><stop offset="1" stop-color="%(d)s"/></linearGradient>
  <rect x="-20" y="-300" width="44" height="606" rx="22" fill="%(d)s" opacity=".35"/>
  <rect x="-22" y="-304" width="44" height="604" rx="22" fill="url(#s)"/>
  %(ridges)s
  <path d="M-10-280V280" stroke="#fff" stroke-width="7" stroke-linecap="round" opacity=".45"/>
||| % { l: c[0], m: c[1], d: c[2], ridges: std.join('', ['<path d="M-20 %d H20" stroke="%s" stroke-width="6" stroke-linecap="round" opacity=".5"/>' % [120 + 34 * i, c[2]] for i in std.range(0, 4)]) });

// The ring that holds the film: a thick hoop with little teeth inside that keep the soap. 400 x 400.
local ring(c) = svg.centred(400, 400, |||
  <linearGradient id="r" x1="0" y1="0" x2="1" y2="1"><stop stop-color="%(l)s"/><stop offset=".5" stop-color="%(m)s"/><stop offset="1" stop-color="%(d)s"/></linearGradient>
  <circle cx="4" cy="8" r="172" fill="none" stroke="%(d)s" stroke-width="34" opacity=".3"/>
  <circle r="172" fill="none" stroke="url(#r)" stroke-width="34"/>
  <circle r="172" fill="none" stroke="%(d)s" stroke-width="4" stroke-dasharray="6 22" transform="scale(.9)" opacity=".8"/>
  <path d="M-140-92A170 170 0 0 1 -40-166" fill="none" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".8"/>
  <path d="M-166-30A170 170 0 0 1 -160-60" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".6"/>
  <rect x="-26" y="170" width="52" height="40" rx="10" fill="url(#r)"/>
||| % { l: c[0], m: c[1], d: c[2] });

// A swatch of one colour for its button: a small wand.
local swatch(c) = svg.centred(120, 120, |||
  <linearGradient id="w" x1="0" y1="0" x2="1" y2="1"><stop stop-color="%(l)s"/><stop offset="1" stop-color="%(d)s"/></linearGradient>
  <path d="M10 22L40 56" stroke="%(d)s" stroke-width="14" stroke-linecap="round"/>
  <path d="M10 20L38 52" stroke="url(#w)" stroke-width="12" stroke-linecap="round"/>
  <linearGradient id="i" x1="0" y1="0" x2="1" y2="1"><stop stop-color="#ffb3e0"/><stop offset=".4" stop-color="#fff0a0"/><stop offset=".7" stop-color="#9df0dc"/><stop offset="1" stop-color="#b5a8ff"/></linearGradient>
  <circle cx="-14" cy="-12" r="32" fill="#eef8ff" opacity=".55"/>
  <circle cx="-14" cy="-12" r="25" fill="none" stroke="url(#i)" stroke-width="6" opacity=".8"/>
  <circle cx="-14" cy="-12" r="32" fill="none" stroke="url(#w)" stroke-width="12"/>
  <circle cx="26" cy="-40" r="15" fill="#eef8ff" opacity=".5"/><circle cx="26" cy="-40" r="14" fill="none" stroke="url(#i)" stroke-width="4"/>
  <path d="M16-46A10 10 0 0 1 24-52" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round"/>
  <path d="M-36-22A26 26 0 0 1 -20-38" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>
||| % { l: c[0], m: c[1], d: c[2] });

// Soap film across the ring: nearly clear, with colours that swirl along its rim.
local film = svg.centred(320, 320, |||
  <radialGradient id="f" cx=".45" cy=".4" r=".6"><stop stop-color="#fff" stop-opacity=".1"/><stop offset=".8" stop-color="#e8f4ff" stop-opacity=".25"/><stop offset="1" stop-color="#fff" stop-opacity=".6"/></radialGradient>
  <filter id="b" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="8"/></filter>
  <circle r="156" fill="url(#f)"/>
  <g fill="none" stroke-width="28" filter="url(#b)" opacity=".85">
    <path d="M-140-60A152 152 0 0 1 0-152" stroke="#ffa0d6"/><path d="M0-152A152 152 0 0 1 146 40" stroke="#ffe27a"/>
    <path d="M146 40A152 152 0 0 1 -20 150" stroke="#86ecd8"/><path d="M-20 150A152 152 0 0 1 -140-60" stroke="#a4b8ff"/>
  </g>
  <ellipse cx="-60" cy="-70" rx="34" ry="16" transform="rotate(-40 -60 -70)" fill="#fff" opacity=".7"/>
|||);

// A bead of soap that hangs from the ring.
local drip = svg.centred(60, 80, |||
  <radialGradient id="d" cx=".4" cy=".6" r=".6"><stop stop-color="#fff"/><stop offset=".6" stop-color="#d6efff" stop-opacity=".85"/><stop offset="1" stop-color="#8ec4f0" stop-opacity=".7"/></radialGradient>
  <path d="M0-34C14-10 24 6 24 16A24 24 0 0 1 -24 16C-24 6-14-10 0-34Z" fill="url(#d)" stroke="#fff" stroke-width="3" stroke-opacity=".8"/>
  <circle cx="-8" cy="14" r="6" fill="#fff"/>
|||);

// A soap bubble: a film that shows the sky, colours that run round it and the reflection of a window.
local bubble = svg.centred(256, 256, |||
  <radialGradient id="c" cx=".5" cy=".5" r=".5"><stop offset=".55" stop-color="#fff" stop-opacity=".03"/><stop offset=".84" stop-color="#d4eaff" stop-opacity=".3"/><stop offset=".97" stop-color="#fff" stop-opacity=".75"/><stop offset="1" stop-color="#fff" stop-opacity=".8"/></radialGradient>
  <linearGradient id="h" x1="0" y1="0" x2="1" y2="1"><stop stop-color="#ffb3e0"/><stop offset=".35" stop-color="#fff0a0"/><stop offset=".65" stop-color="#9df0dc"/><stop offset="1" stop-color="#b5a8ff"/></linearGradient>
  <filter id="g" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="9"/></filter>
  <circle r="124" fill="url(#c)"/>
  <circle r="110" fill="none" stroke="url(#h)" stroke-width="28" filter="url(#g)" opacity=".85"/>
  <circle r="122" fill="none" stroke="#7fa9d6" stroke-width="5" opacity=".35"/><circle r="121" fill="none" stroke="#fff" stroke-width="3.5" opacity=".9"/>
  <path d="M-50-58h30v30h-30zM-14-58h30v30h-30zM-50-22h30v30h-30zM-14-22h30v30h-30z" transform="rotate(-18) translate(-12 -22) scale(.9)" fill="#fff" opacity=".5"/>
  <path d="M-86-30A94 94 0 0 1 -44-84" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity=".8"/>
  <ellipse cx="62" cy="70" rx="30" ry="11" transform="rotate(-42 62 70)" fill="#fff" opacity=".4"/>
|||);

// A drop of soapy water.
local drop = svg.centred(64, 64, |||
  <radialGradient id="d" cx=".38" cy=".34" r=".7"><stop stop-color="#fff"/><stop offset=".5" stop-color="#d8f0ff" stop-opacity=".85"/><stop offset="1" stop-color="#7fb9ea" stop-opacity=".75"/></radialGradient>
  <circle cx="2" cy="4" r="24" fill="#3b7fba" opacity=".25"/>
  <circle r="24" fill="url(#d)"/><circle cx="-8" cy="-8" r="6" fill="#fff"/>
|||);

// The flash of a bursting film, and a curl of it flung away.
local popRing = svg.centred(256, 256, |||
  <filter id="g" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="5"/></filter>
  <circle r="110" fill="none" stroke="#fff" stroke-width="10" stroke-dasharray="30 18" filter="url(#g)"/>
  <circle r="110" fill="none" stroke="#fff" stroke-width="4" stroke-dasharray="30 18"/>
|||);
local shard(colour) = svg.centred(96, 64, |||
  <path d="M-36 18Q0-28 36 18" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" opacity=".85"/>
  <path d="M-28 10Q0-20 28 10" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round"/>
||| % colour);

// A splash on the grass: a flat ring of water and its crown of drops.
local splashRing = svg.centred(200, 80, |||
  <ellipse rx="90" ry="26" fill="none" stroke="#e8f6ff" stroke-width="10" opacity=".9"/>
  <ellipse rx="90" ry="26" fill="none" stroke="#7fb9ea" stroke-width="3" opacity=".7"/>
|||);

// A garden at the end of a summer afternoon, with a table where the soap bowl stands.
local garden = svg.picture(1080, 2400, [
  |||
    <linearGradient id="sky" y2="1"><stop stop-color="#8fd0f7"/><stop offset=".5" stop-color="#cfe9fb"/><stop offset=".72" stop-color="#fff1da"/></linearGradient>
    <radialGradient id="sun" cx=".82" cy=".12" r=".45"><stop stop-color="#fffbe6"/><stop offset=".35" stop-color="#fff0c0" stop-opacity=".55"/><stop offset="1" stop-color="#fff0c0" stop-opacity="0"/></radialGradient>
    <linearGradient id="lawn" y2="1"><stop stop-color="#a8dc7c"/><stop offset="1" stop-color="#5c9e3c"/></linearGradient>
    <linearGradient id="far" y2="1"><stop stop-color="#cdeedc"/><stop offset="1" stop-color="#8fd2b0"/></linearGradient>
    <filter id="soft" x="-20%" y="-40%" width="140%" height="180%"><feGaussianBlur stdDeviation="7"/></filter>
    <rect width="1080" height="2400" fill="url(#sky)"/><rect width="1080" height="2400" fill="url(#sun)"/>
  |||,
  std.join('', ['<g transform="translate(%d %d) scale(%.2f)" filter="url(#soft)"><g fill="#fff" opacity=".85"><ellipse rx="150" ry="44"/><circle cx="-50" cy="-34" r="56"/><circle cx="40" cy="-50" r="72"/><circle cx="110" cy="-14" r="44"/></g></g>' % c for c in [[230, 380, 1], [820, 760, 0.75], [300, 1120, 0.6]]]),
  |||
    <path d="M0 1540C200 1470 420 1500 600 1530S900 1480 1080 1500V2400H0Z" fill="url(#far)"/>
    <path d="M0 1540C200 1470 420 1500 600 1530S900 1480 1080 1500" fill="none" stroke="#fff" stroke-width="6" opacity=".5"/>
    <path d="M0 1660C260 1600 520 1640 760 1620S980 1600 1080 1610V2400H0Z" fill="url(#lawn)"/>
  |||,
  svg.scatter(30, 5, function(pick, i)
    '<circle cx="%.1f" cy="%.1f" r="%.1f" fill="%s" opacity=".9"/>' % [pick(1, 20, 1060), pick(2, 1680, 2380), pick(3, 5, 9), ['#fffaf0', '#ffd9d0', '#ffeeb8', '#e8defc'][i % 4]]),
], 'data-scale="0.5" data-atlas="no"');

// The bowl of soap: its back with the liquid, and its front rim that the wand dips behind.
local bowlBack = svg.centred(520, 260, |||
  <radialGradient id="soap" cx=".45" cy=".4" r=".6"><stop stop-color="#f4fbff"/><stop offset=".6" stop-color="#cfe8ff"/><stop offset="1" stop-color="#a6cdf4"/></radialGradient>
  <ellipse cy="10" rx="236" ry="66" fill="#2a6fb8" opacity=".45"/>
  <ellipse rx="226" ry="60" fill="url(#soap)"/>
  <g fill="#fff" opacity=".8"><circle cx="-80" cy="-14" r="14"/><circle cx="-56" cy="-24" r="9"/><circle cx="60" cy="6" r="12"/><circle cx="90" cy="-12" r="7"/></g>
  <ellipse cx="-30" cy="-16" rx="70" ry="12" fill="#fff" opacity=".55"/>
|||);
local bowlFront = svg.centred(560, 300, |||
  <linearGradient id="bowl" x2="1"><stop stop-color="#3f86c9"/><stop offset=".3" stop-color="#7fc1f6"/><stop offset=".65" stop-color="#56a2e6"/><stop offset="1" stop-color="#2f6fae"/></linearGradient>
  <ellipse cy="118" rx="250" ry="30" fill="#7a4a2a" opacity=".3"/>
  <path d="M-250-40A250 70 0 0 0 250-40C240 60 170 120 0 120S-240 60-250-40Z" fill="url(#bowl)"/>
  <path d="M-250-40A250 70 0 0 0 250-40" fill="none" stroke="#d6ecff" stroke-width="12" stroke-linecap="round"/>
  <path d="M-196 10C-150 64-90 86-20 92" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity=".55"/>
  <g fill="#fff" opacity=".9"><circle cx="120" cy="40" r="10"/><circle cx="150" cy="28" r="7"/><circle cx="90" cy="56" r="6"/></g>
|||);

// The garden table under a striped cloth: its top, its front edge and the cloth's hem. 1300 x 420; its top edge is
// where the bubbles' floor lies.
local table = svg.centred(1300, 420, |||
  <linearGradient id="top" y2="1"><stop stop-color="#fff8ee"/><stop offset="1" stop-color="#f3e0c4"/></linearGradient>
  <linearGradient id="front" y2="1"><stop stop-color="#f6e6cf"/><stop offset="1" stop-color="#e7cfae"/></linearGradient>
  <rect x="-650" y="-210" width="1300" height="40" fill="url(#top)"/>
  <rect x="-650" y="-176" width="1300" height="12" fill="#c9a57a" opacity=".5"/>
  <rect x="-650" y="-170" width="1300" height="380" fill="url(#front)"/>
  %s
  <path d="M-650-170H650" stroke="#fff" stroke-width="6" opacity=".7"/>
  <path d="M-650-120Q-325-100 0-120T650-120" fill="none" stroke="#c9a57a" stroke-width="5" opacity=".35"/>
||| % std.join('', ['<rect x="%d" y="-170" width="54" height="380" fill="#ff9f93" opacity=".5"/>' % (-650 + 108 * i + 27) for i in std.range(0, 11)]), 'data-scale="0.5"');

// The mark round the chosen colour.
local chosen = svg.centred(170, 170, |||
  <circle r="72" fill="none" stroke="#fff" stroke-width="12"/>
  <circle r="72" fill="none" stroke="#ffb13b" stroke-width="6" stroke-dasharray="14 10"/>
|||);

{
  bubble: bubble,
  drop: drop,
  film: film,
  drip: drip,
  popRing: popRing,
  'shard-pink': shard('#ffa0d6'),
  'shard-gold': shard('#ffd86a'),
  'shard-mint': shard('#86ecd8'),
  splashRing: splashRing,
  garden: garden,
  bowlBack: bowlBack,
  bowlFront: bowlFront,
  chosen: chosen,
  table: table,
} + { ['stick-' + skin]: stick(colours[skin]) for skin in std.objectFields(colours) }
+ { ['ring-' + skin]: ring(colours[skin]) for skin in std.objectFields(colours) }
+ { ['swatch-' + skin]: swatch(colours[skin]) for skin in std.objectFields(colours) }
