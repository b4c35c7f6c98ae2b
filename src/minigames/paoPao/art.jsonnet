local svg = import 'svg.libsonnet';

// A soap bubble: clear film that shows the sky through it, colours that swirl round its rim, the reflection of a
// window, and a little light gathered on the far side. The film's radius is 124; the picture leaves room round it
// for the colours' glow.
local film = |||
  <radialGradient id="clear" cx=".42" cy=".38" r=".62"><stop stop-color="#fff" stop-opacity=".04"/><stop offset=".78" stop-color="#fff" stop-opacity=".1"/><stop offset=".95" stop-color="#fff" stop-opacity=".5"/><stop offset="1" stop-color="#fff" stop-opacity=".75"/></radialGradient>
  <filter id="swirl" x="-20%" y="-20%" width="140%" height="140%"><feGaussianBlur stdDeviation="7"/></filter>
|||;

local bubble = svg.centred(320, 320, [
  film,
  '<circle r="124" fill="url(#clear)"/>',
  '<g fill="none" stroke-width="20" filter="url(#swirl)" opacity=".55">',
  '<path d="M-110-56A124 124 0 0 1 -20-122" stroke="#ff9ad0"/>',
  '<path d="M-20-122A124 124 0 0 1 92-84" stroke="#ffe27a"/>',
  '<path d="M92-84A124 124 0 0 1 112 60" stroke="#7fe6d4"/>',
  '<path d="M112 60A124 124 0 0 1 -10 124" stroke="#8fb8ff"/>',
  '<path d="M-10 124A124 124 0 0 1 -110-56" stroke="#c99bff"/>',
  '</g>',
  '<circle r="121" fill="none" stroke="#fff" stroke-width="3" opacity=".7"/>',
  '<path d="M-78-46A92 92 0 0 1 -38-86" fill="none" stroke="#fff" stroke-width="16" stroke-linecap="round" opacity=".85"/>',
  '<path d="M-90-12A92 92 0 0 1 -88-28" fill="none" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity=".7"/>',
  '<ellipse cx="58" cy="70" rx="26" ry="12" transform="rotate(-40 58 70)" fill="#fff" opacity=".35"/>',
  '<circle cx="30" cy="-78" r="5" fill="#fff" opacity=".6"/>',
]);

// The pieces of a popped bubble: drops of soap, curls of film, a speck.
local drop = svg.centred(64, 64, |||
  <radialGradient id="drop" cx=".38" cy=".34" r=".7"><stop stop-color="#fff" stop-opacity=".95"/><stop offset=".5" stop-color="#d6f1ff" stop-opacity=".7"/><stop offset="1" stop-color="#9fc9ff" stop-opacity=".55"/></radialGradient>
  <circle cx="2" cy="3" r="27" fill="#4a94d0" opacity=".35"/>
  <circle r="26" fill="url(#drop)"/><circle r="25" fill="none" stroke="#fff" stroke-width="3" opacity=".8"/>
  <circle cx="-8" cy="-9" r="7" fill="#fff"/>
|||);

local shard(colour) = svg.centred(96, 64, |||
  <path d="M-38 20Q0-28 38 20" fill="none" stroke="#4a94d0" stroke-width="16" stroke-linecap="round" opacity=".3"/>
  <path d="M-38 18Q0-30 38 18" fill="none" stroke="%s" stroke-width="14" stroke-linecap="round" opacity=".9"/>
  <path d="M-30 10Q0-22 30 10" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".9"/>
||| % colour);

local streak = svg.centred(32, 96, |||
  <path d="M2 40V-36" stroke="#4a94d0" stroke-width="14" stroke-linecap="round" opacity=".3"/>
  <path d="M0 38V-38" stroke="#fff" stroke-width="12" stroke-linecap="round" opacity=".95"/>
  <path d="M0 38V-10" stroke="#82c4f2" stroke-width="6" stroke-linecap="round"/>
|||);

// A garden under a spring sky, where bubbles are blown.
local garden = svg.picture(1080, 2400, [
  |||
    <linearGradient id="sky" y2="1"><stop stop-color="#9fd3fb"/><stop offset=".55" stop-color="#d3ecfd"/><stop offset=".8" stop-color="#fff6e4"/></linearGradient>
    <radialGradient id="sun" cx=".12" cy=".08" r=".5"><stop stop-color="#fffbe6"/><stop offset=".3" stop-color="#fff3c4" stop-opacity=".6"/><stop offset="1" stop-color="#fff3c4" stop-opacity="0"/></radialGradient>
    <linearGradient id="hillFar" y2="1"><stop stop-color="#c9f2e0"/><stop offset="1" stop-color="#7fd8b6"/></linearGradient>
    <linearGradient id="hillNear" y2="1"><stop stop-color="#b9e58a"/><stop offset="1" stop-color="#6fae48"/></linearGradient>
    <filter id="cloud" x="-20%" y="-40%" width="140%" height="180%"><feGaussianBlur stdDeviation="6"/></filter>
    <rect width="1080" height="2400" fill="url(#sky)"/><rect width="1080" height="2400" fill="url(#sun)"/>
  |||,
  local cloud(x, y, s) = '<g transform="translate(%d %d) scale(%.2f)"><g fill="#8ab8de" opacity=".25" transform="translate(8 18)" filter="url(#cloud)"><ellipse rx="150" ry="46"/></g><g fill="#fff" opacity=".92" filter="url(#cloud)"><ellipse rx="150" ry="46"/><circle cx="-50" cy="-36" r="58"/><circle cx="40" cy="-52" r="74"/><circle cx="110" cy="-16" r="46"/></g></g>' % [x, y, s];
  cloud(780, 420, 1.1) + cloud(220, 820, 0.8) + cloud(860, 1240, 0.65) + cloud(300, 1560, 0.5),
  |||
    <path d="M0 1960C180 1860 360 1880 520 1930S860 1880 1080 1900V2400H0Z" fill="url(#hillFar)"/>
    <path d="M0 1960C180 1860 360 1880 520 1930S860 1880 1080 1900" fill="none" stroke="#fff" stroke-width="6" opacity=".5"/>
    <path d="M0 2110C220 2010 420 2040 600 2090S930 2050 1080 2030V2400H0Z" fill="url(#hillNear)"/>
    <path d="M0 2110C220 2010 420 2040 600 2090S930 2050 1080 2030" fill="none" stroke="#e2f5c2" stroke-width="8" opacity=".7"/>
  |||,
  svg.scatter(26, 3, function(pick, i)
    local x = pick(1, 20, 1060), y = pick(2, 2120, 2380), petal = ['#fffaf0', '#ffd9d0', '#ffeeb8', '#e8defc'][i % 4];
    '<g transform="translate(%.2f %.2f)"><g fill="%s">%s</g><circle r="6" fill="#ffcb52"/></g>' % [
      x,
      y,
      petal,
      std.join('', ['<circle cx="%.2f" cy="%.2f" r="8"/>' % [9 * std.sin(k * 1.2566), -9 * std.cos(k * 1.2566)] for k in std.range(0, 4)]),
    ]),
], 'data-scale="0.5" data-atlas="no"');

{
  bubble: bubble,
  drop: drop,
  'shard-pink': shard('#ff9ad0'),
  'shard-gold': shard('#ffd86a'),
  'shard-mint': shard('#7fe6d4'),
  streak: streak,
  garden: garden,
}
