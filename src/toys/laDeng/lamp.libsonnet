// The glass of the lamp: its half-width at each height, in units, from the base up to the cap.
{
  profile: [[-4.4, 1.5], [-3.4, 1.85], [-2.2, 2.02], [-0.8, 2.0], [0.8, 1.82], [2.4, 1.55], [4, 1.25], [5.2, 1.05], [6, 0.95]],
  bottom: -4.4,
  top: 6,
  // The outline, anticlockwise from the bottom left, in units about (0, centre), scaled by `inset`.
  outline(inset=1):: [[-w[1] * inset, w[0]] for w in self.profile] + [[w[1] * inset, w[0]] for w in std.reverse(self.profile)],
}
