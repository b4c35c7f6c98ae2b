local svg = import 'svg.libsonnet';

// A curl of shaved wood: a pale ribbon rolled up on itself, its outer edge in the pencil's yellow paint.
local shaving(turns, seed) =
  local spiral = 'M0 0' + std.join('', [
    ' Q%.1f %.1f %.1f %.1f' % [
      (5 + 9 * k) * std.cos(k * 2.1 + seed),
      (5 + 9 * k) * std.sin(k * 2.1 + seed),
      (9 + 9 * k) * std.cos(k * 2.1 + 1.05 + seed),
      (9 + 9 * k) * std.sin(k * 2.1 + 1.05 + seed),
    ]
    for k in std.range(0, turns)
  ]);
  svg.centred(96, 96, [
    '<path d="%s" fill="none" stroke="#e09c22" stroke-width="15" stroke-linecap="round" stroke-linejoin="round"/>' % spiral,
    '<path d="%s" fill="none" stroke="#f8e2b8" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>' % spiral,
    '<path d="%s" fill="none" stroke="#fff6e4" stroke-width="3" stroke-linecap="round" opacity=".8"/>' % spiral,
  ]);

{
  shadow: svg.picture(70, 400, [
    svg.blur('b', 9, [0.5, 0.05]),
    '<rect x="18" y="0" width="34" height="400" rx="17" fill="#fff" opacity=".5" filter="url(#b)"/>',
  ], 'data-atlas="no"'),
  // Planks of a pale desk, each with its own run of grain.
  desk: svg.picture(512, 512, [
    svg.times(4, function(i) |||
      <rect x="%d" width="128" height="512" fill="%s"/>
      <rect x="%d" width="3" height="512" fill="#a8743f" opacity=".5"/>
    ||| % [128 * i, ['#e9bd84', '#e2b27a', '#edc48e', '#e5b77f'][i], 128 * i]),
    svg.scatter(70, 5, function(pick, i)
      '<path d="M%.1f 0q%.1f 256 0 512" fill="none" stroke="%s" stroke-width="%.1f" opacity=".35"/>'
      % [pick(0, 4, 508), pick(1, -8, 8), if i % 3 == 0 then '#b9834c' else '#f6d6a6', pick(2, 1, 3)]),
    svg.scatter(6, 6, function(pick, i) '<ellipse cx="%.1f" cy="%.1f" rx="5" ry="14" fill="none" stroke="#b9834c" stroke-width="2" opacity=".4"/>' % [pick(0, 20, 490), pick(1, 30, 480)]),
  ], 'data-atlas="no"'),
  // A pad of lined paper.
  paper: svg.picture(300, 400, [
    '<rect width="300" height="400" fill="#fffdf6"/>',
    svg.times(17, function(i) '<path d="M0 %dh300" stroke="#9cc8ee" stroke-width="2.5"/>' % (50 + 20 * i)),
    '<path d="M44 0v400" stroke="#ff8f7d" stroke-width="3"/>',
    '<path d="M70 96q30-16 60 0t60 0M70 136q40-14 90 2" fill="none" stroke="#8a8aa8" stroke-width="4" stroke-linecap="round"/>',
  ], 'data-atlas="no"'),
  shaving1: shaving(3, 0),
  shaving2: shaving(2, 1.3),
  shaving3: shaving(3, 2.6),
  // A ring round the sharpener's mouth, its arrows going clockwise, and a fingertip on it.
  instructions: svg.centred(760, 760, [
    '<circle r="300" fill="none" stroke="#3d3a50" stroke-width="22" stroke-dasharray="70 40" opacity=".16" transform="translate(4 8)"/>',
    '<circle r="300" fill="none" stroke="#fffaf0" stroke-width="18" stroke-dasharray="70 40" opacity=".9"/>',
    // Each arrowhead points along the ring, clockwise.
    svg.times(3, function(i)
      local a = (120 * i + 60) * 0.0174533, s = std.sin(a), c = std.cos(a);
      local p = [300 * s, -300 * c], t = [c, s], n = [s, -c];
      '<path d="M%.1f %.1fL%.1f %.1fL%.1f %.1fZ" fill="#e09c22" stroke="#fffaf0" stroke-width="8" stroke-linejoin="round"/>' % [
        p[0] + 46 * t[0],
        p[1] + 46 * t[1],
        p[0] - 26 * t[0] + 30 * n[0],
        p[1] - 26 * t[1] + 30 * n[1],
        p[0] - 26 * t[0] - 30 * n[0],
        p[1] - 26 * t[1] - 30 * n[1],
      ]),
    |||
      <g transform="translate(212 -212) rotate(-20)">
        <path d="M-34 30C-60 -30 -40 -70 -16 -60L-14 -130C-14 -160 22 -160 22 -130L22 -50C50 -62 78 -40 74 0C70 50 40 90 0 96C-34 96 -40 60 -34 30Z" fill="#fff4e0" stroke="#3d3a50" stroke-width="9" stroke-linejoin="round"/>
        <path d="M-4 -120h14" stroke="#ecd9b8" stroke-width="10" stroke-linecap="round"/>
      </g>
    |||,
  ]),
}
