local svg = import 'svg.libsonnet';

// A curl of shaved wood: pale inside, with the pencil's yellow paint and a dark line of lead along its rim.
local shaving(turns, seed) = svg.centred(96, 96, [
  '<path d="%s" fill="#f6dcaa" stroke="#ffcb52" stroke-width="7" stroke-linejoin="round"/>' % [
    'M0 0' + std.join('', [
      ' Q%.1f %.1f %.1f %.1f' % [
        (8 + 11 * k) * std.cos(k * 1.9 + seed),
        (8 + 11 * k) * std.sin(k * 1.9 + seed),
        (12 + 11 * k) * std.cos(k * 1.9 + 0.95 + seed),
        (12 + 11 * k) * std.sin(k * 1.9 + 0.95 + seed),
      ]
      for k in std.range(0, turns)
    ]) + ' Z',
  ],
  '<circle r="5" fill="#4a4560"/>',
]);

{
  shadow: svg.picture(70, 400, [
    svg.blur('b', 9, [0.5, 0.05]),
    '<rect x="18" y="0" width="34" height="400" rx="17" fill="#fff" opacity=".5" filter="url(#b)"/>',
  ], 'data-atlas="no"'),
  shaving1: shaving(3, 0),
  shaving2: shaving(2, 1.3),
  shaving3: shaving(3, 2.6),
  // A ring round the sharpener's mouth, its arrows going clockwise, and a fingertip on it.
  instructions: svg.centred(760, 760, [
    '<circle r="300" fill="none" stroke="#3d3a50" stroke-width="22" stroke-dasharray="70 40" opacity=".16" transform="translate(4 8)"/>',
    '<circle r="300" fill="none" stroke="#fffaf0" stroke-width="18" stroke-dasharray="70 40" opacity=".9"/>',
    svg.times(3, function(i) |||
      <g transform="rotate(%d) translate(0 -300)"><path d="M-30 -34L34 0L-30 34Z" fill="#e09c22" stroke="#fffaf0" stroke-width="8" stroke-linejoin="round"/></g>
    ||| % (120 * i + 60)),
    |||
      <g transform="translate(212 -212) rotate(-20)">
        <path d="M-34 30C-60 -30 -40 -70 -16 -60L-14 -130C-14 -160 22 -160 22 -130L22 -50C50 -62 78 -40 74 0C70 50 40 90 0 96C-34 96 -40 60 -34 30Z" fill="#fff4e0" stroke="#3d3a50" stroke-width="9" stroke-linejoin="round"/>
        <path d="M-4 -120h14" stroke="#ecd9b8" stroke-width="10" stroke-linecap="round"/>
      </g>
    |||,
  ]),
}
