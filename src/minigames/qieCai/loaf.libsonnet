// The loaf's measures, shared by its pictures and its template. Pixels; x from the loaf's middle, y up from its foot.
{
  // Where one part ends and the next begins: the two heels and three slices between them.
  edges: [-370, -240, -90, 60, 210, 370],
  height: 290,
  // Room around the loaf's drawing for its shadow.
  margin: 24,
  // Each part's picture: from where to where it reaches, and its pivot at the middle of its foot.
  picture(n):: {
    local from = $.edges[n - 1],
    local to = $.edges[n],
    left: from - (if n == 1 then $.margin else 0),
    wide: to - from + (if n == 1 then $.margin else 0) + (if n == 5 then $.margin else 0),
    pivot: [((from + to) / 2 - self.left) / self.wide, $.margin / ($.height + 2 * $.margin)],
  },
  // The middle of the knife's toothed edge, in its picture.
  knifePivot: [103 / 420, 12 / 380],
  // The loaf's height above its foot at x, as its dome is drawn.
  heightAt(x):: local t = (x + 370) / 740; 24 + (self.height - 24) * std.pow(std.sin(3.14159265 * t), 0.36),
}
