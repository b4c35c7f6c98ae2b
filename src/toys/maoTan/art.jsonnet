local svg = import 'svg.libsonnet';

// One hair in greys, tinted by the patch's colour: its shaded side darker than the background, its lit tip the
// background's own colour. The root is at the bottom, where it turns.
{
  hair: svg.picture(72, 170, |||
    <linearGradient id="strand" x2="1"><stop stop-color="#a8a8a8"/><stop offset=".45" stop-color="#ececec"/><stop offset="1" stop-color="#b8b8b8"/></linearGradient>
    <linearGradient id="tip" y2="1"><stop stop-color="#fff"/><stop offset=".55" stop-color="#fff" stop-opacity="0"/></linearGradient>
    <g id="one"><path d="M28 170C29 110 32 50 36 4C40 50 43 110 44 170Z" fill="url(#strand)"/>
    <path d="M28 170C29 110 32 50 36 4C40 50 43 110 44 170Z" fill="url(#tip)" opacity=".85"/>
    <path d="M30 170C31 120 33 66 36 10" fill="none" stroke="#808080" stroke-width="2.5" opacity=".45"/></g>
    <use href="#one" transform="rotate(-9 36 170) translate(-6 22) scale(1 .88)" opacity=".9"/>
    <use href="#one" transform="rotate(8 36 170) translate(6 30) scale(1 .84)" opacity=".9"/>
    <use href="#one"/>
  |||, 'data-pivot="0.5 0"'),
  '/icons/maoTan': svg.centred(400, 320, [
    '<rect x="-170" y="-120" width="340" height="240" rx="40" fill="#b6a1ee"/>',
    svg.times(60, function(i)
      local x = -150 + (i % 10) * 33, y = -95 + std.floor(i / 10) * 38, lean = 30 * std.sin(i * 0.7);
      '<path d="M%d %dq%d -20 %d -42" stroke="#8468cf" stroke-width="9" fill="none" stroke-linecap="round"/>' % [x, y + 40, lean / 2, lean]),
    '<circle cx="60" cy="10" r="34" fill="#fffaf0" opacity=".5"/>',
  ], 'data-atlas="no"'),
}
