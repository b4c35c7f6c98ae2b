local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

// Clear plastic: a dome that shows the card through it, with the window's light on it at a slant of its own.
local whole(turn) = svg.centred(160, 160, |||
  <radialGradient id="dome" cx=".42" cy=".38" r=".7">
    <stop stop-color="#fff" stop-opacity=".9"/><stop offset=".35" stop-color="#eef8ff" stop-opacity=".45"/>
    <stop offset=".85" stop-color="#b9dcf2" stop-opacity=".5"/><stop offset="1" stop-color="#7fb3d6" stop-opacity=".75"/>
  </radialGradient>
  <circle cx="5" cy="8" r="64" fill="#3d3a50" opacity=".16" filter="url(#soft)"/>
  <circle r="62" fill="url(#dome)"/>
  <circle r="61" fill="none" stroke="#fff" stroke-width="3" opacity=".8"/>
  <g transform="rotate(%(turn)s)">
    <ellipse cx="-20" cy="-28" rx="20" ry="10" transform="rotate(-36 -20 -28)" fill="#fff" opacity=".95"/>
    <circle cx="-42" cy="-4" r="4" fill="#fff" opacity=".85"/>
    <path d="M14 48A50 50 0 0 0 48 14" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".6"/>
  </g>
||| % { turn: turn });

// Flattened: the film lies creased on the card, its light broken into pieces.
local popped(creases) = svg.centred(160, 160, |||
  <circle r="58" fill="#cfe6f5" opacity=".35"/>
  <circle r="58" fill="none" stroke="#fff" stroke-width="3" opacity=".7"/>
  <g fill="none" stroke-linecap="round" stroke-linejoin="round">
    <path d="%(creases)s" stroke="#6d9dbf" stroke-width="4" opacity=".45" transform="translate(2 3)"/>
    <path d="%(creases)s" stroke="#fff" stroke-width="4" opacity=".9"/>
  </g>
||| % { creases: creases });

{
  whole1: whole(0),
  whole2: whole(24),
  whole3: whole(-20),
  popped1: popped('M-40-20l30 12 12-36M-10-8l-10 44M-10-8l28 12 26-20M18 4l8 30'),
  popped2: popped('M-36 26l24-18-18-30M-12 8l40-6M28 2l10-30M28 2l-4 36M-12 8l-6 40'),
  popped3: popped('M-44 0l22-10 20 18 24-30M-2 8l6 40M-22-10l-8-32M20-12l26 22'),

  // The card the sheet lies on: a soft felt with stitched edges.
  card: svg.centred(900, 1300, [
    svg.slab(-430, -620, 860, 1250, 60, 'lilac', 20),
    svg.rect(-400, -590, 800, 1180, 40, 'fill="none" stroke="#fff" stroke-width="6" stroke-dasharray="22 16" opacity=".7"'),
  ], 'data-scale="0.6"'),

  '/icons/qiPaoMo': svg.centred(400, 320, [
    '<ellipse cx="0" cy="136" rx="170" ry="20" fill="url(#spot)"/>',
    svg.slab(-160, -130, 320, 260, 30, 'sky', 12),
    svg.times(3, function(row) svg.times(4 - row % 2, function(c)
      local x = -105 + 70 * c + (row % 2) * 35, y = -70 + 66 * row;
      if row == 1 && c == 1 then
        '<circle cx="%d" cy="%d" r="28" fill="#cfe6f5" opacity=".5"/><path d="M%d %dl12 6 8-14M%d %dl-4 16" fill="none" stroke="#fff" stroke-width="4" stroke-linecap="round"/>' % [x, y, x - 14, y - 4, x - 2, y + 2]
      else
        '<circle cx="%d" cy="%d" r="28" fill="#eef8ff" opacity=".8" stroke="#fff" stroke-width="3"/><ellipse cx="%d" cy="%d" rx="9" ry="5" fill="#fff"/>' % [x, y, x - 9, y - 12])),
  ], 'data-atlas="no"'),
}
