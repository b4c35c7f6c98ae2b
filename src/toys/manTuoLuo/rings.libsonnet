// The mandala's shapes, shared by its pictures and its template. A unit is a screen pixel; the mandala is `radius`
// across from its centre. Each ring lies on a band of its own, a plain annulus that takes the colour of whatever of
// the band its shapes leave free, and comes in three drawings of sets of shapes. A set repeats one shape `count` times
// round the centre at `r`, its tip pointing outwards, turned on by `turn` degrees.
local f(n) = '%.2f' % n;
local pad = 6;

// Outlines about (0, 0), in picture coordinates (y down), the tip upwards at -l/2 and the base at l/2. `w` is half
// the width.
local outline(kind, l, w) =
  local t = -l / 2, b = l / 2;
  {
    lens: 'M0 %s Q%s 0 0 %s Q%s 0 0 %sZ' % [f(b), f(-1.9 * w), f(t), f(1.9 * w), f(b)],
    drop: 'M0 %s C%s %s %s %s 0 %s C%s %s %s %s 0 %sZ'
          % [f(b), f(-1.1 * w), f(0.1 * l), f(-1.3 * w), f(t), f(t), f(1.3 * w), f(t), f(1.1 * w), f(0.1 * l), f(b)],
    bulb: 'M0 %s C%s %s %s %s 0 %s C%s %s %s %s 0 %sZ'
          % [f(t), f(-1.1 * w), f(-0.1 * l), f(-1.3 * w), f(b), f(b), f(1.3 * w), f(b), f(1.1 * w), f(-0.1 * l), f(t)],
    arch: 'M%s %s L%s %s A%s %s 0 0 1 %s %s L%s %sZ' % [f(-w), f(b), f(-w), f(t + w), f(w), f(w), f(w), f(t + w), f(w), f(b)],
    diamond: 'M0 %s L%s 0 L0 %s L%s 0Z' % [f(t), f(-w), f(b), f(w)],
    dot: 'M%s 0 A%s %s 0 1 0 %s 0 A%s %s 0 1 0 %s 0Z' % [f(-w), f(w), f(w), f(w), f(w), f(w), f(-w)],
    heart: 'M0 %s C%s %s %s %s %s %s C%s %s 0 %s 0 %s C0 %s %s %s %s %s C%s %s %s %s 0 %sZ'
           % [
             f(b),
             f(-1.6 * w),
             f(0.2 * l),
             f(-1.2 * w),
             f(t),
             f(-0.45 * w),
             f(t),
             f(-0.15 * w),
             f(t),
             f(-0.4 * l),
             f(-0.33 * l),
             f(-0.4 * l),
             f(0.15 * w),
             f(t),
             f(0.45 * w),
             f(t),
             f(1.2 * w),
             f(t),
             f(1.6 * w),
             f(0.2 * l),
             f(b),
           ],
  }[kind];

local set(kind, count, r, l, w, turn=0) = { kind: kind, count: count, r: r, l: l, w: w, turn: turn };
local dot(count, r, w, turn=0) = set('dot', count, r, 2 * w, w, turn);

{
  radius: 478,
  // The outer edges of the three bands; the first is a whole disc.
  bands: [190, 330, 478],
  rings: [
    [
      [dot(1, 0, 62), set('drop', 8, 126, 112, 40)],
      [dot(1, 0, 56), set('heart', 6, 122, 122, 56), dot(6, 166, 14, 30)],
      [dot(1, 0, 50), set('lens', 12, 120, 124, 22), set('drop', 12, 152, 58, 13, 15)],
    ],
    [
      [set('lens', 12, 260, 130, 40), dot(12, 312, 11, 15)],
      [set('arch', 16, 258, 118, 34), dot(16, 312, 10, 11.25)],
      [set('drop', 8, 262, 128, 58), set('diamond', 8, 262, 110, 26, 22.5)],
    ],
    [
      [set('drop', 16, 404, 136, 46), dot(16, 456, 12, 11.25)],
      [set('lens', 24, 404, 138, 24), dot(24, 362, 8, 7.5)],
      [set('arch', 12, 402, 136, 50), set('bulb', 12, 410, 110, 26, 15)],
    ],
  ],

  outline: outline,
  // The name of a shape's two pictures, and the size of their box.
  picture(s):: '%s-%d-%d' % [s.kind, s.l, s.w],
  box(s):: [std.ceil(2 * 1.15 * s.w) + 2 * pad, std.ceil(s.l) + 2 * pad],
  // Where the n-th copy of a set stands, and how far it is turned.
  degrees(s, n):: s.turn + 90 + 360 * n / s.count,
  at(s, n):: local a = self.degrees(s, n) * 3.14159265358979 / 180; [s.r * std.cos(a), s.r * std.sin(a)],
}
