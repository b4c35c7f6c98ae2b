local svg = import 'svg.libsonnet';

// One page is 520 by 740. The gutter, where the page bends into the spine, is darker.
local w = 520, h = 740;

local paper(gutterOnLeft) = |||
  <linearGradient id="gutter" x1="%(g1)s" x2="%(g2)s"><stop stop-color="#b89d74"/><stop offset=".08" stop-color="#eadcbf"/><stop offset=".22" stop-color="#fbf4e4"/><stop offset="1" stop-color="#fdf8ec"/></linearGradient>
  <rect width="520" height="740" fill="url(#gutter)"/>
  <rect x="%(edge)s" width="3" height="740" fill="#d9c7a4"/>
  <rect width="520" height="3" fill="#eadcbf"/><rect y="737" width="520" height="3" fill="#d9c7a4"/>
||| % { g1: if gutterOnLeft then 0 else 1, g2: if gutterOnLeft then 1 else 0, edge: if gutterOnLeft then 517 else 0 };

// Lines of writing, each its own length; a paragraph ends short and the next begins indented.
local writing(seed, left) =
  local margin = if left then 56 else 80;
  local pick = function(i, n, low, high) svg.picker(seed, i)(n, low, high);
  svg.times(14, function(i)
    local ends = i % 6 == 5 || i == 13, starts = i % 6 == 0;
    local indent = if starts then 34 else 0;
    local width = (if ends then pick(i, 0, 90, 230) else pick(i, 0, 350, 384)) - indent;
    local y = if i < 12 then 110 + 29 * i else 620 + 29 * (i - 12);
    '<rect x="%d" y="%d" width="%.2f" height="9" rx="4.5" fill="#6f6257" opacity=".55"/>' % [margin + indent, y, width]);

local illustration(left) =
  local x = if left then 56 else 80;
  |||
    <g transform="translate(%(x)d 462)">
      <rect width="384" height="130" rx="10" fill="#e8efe0"/>
      <circle cx="300" cy="44" r="22" fill="#f3c47a"/>
      <path d="M0 130V92Q70 40 150 84T300 70T384 88V130Z" fill="#9cc08b"/>
      <path d="M0 130V108Q96 80 190 106T384 104V130Z" fill="#6f9a63"/>
      <rect width="384" height="130" rx="10" fill="none" stroke="#b89d74" stroke-width="3"/>
    </g>
  ||| % { x: x };

local written(seed, left) = svg.picture(w, h, [
  paper(!left),
  // The running head and the folio.
  '<rect x="%d" y="62" width="150" height="8" rx="4" fill="#a0523d" opacity=".7"/>' % (if left then 56 else 314),
  writing(seed, left),
  illustration(left),
  '<circle cx="%d" cy="696" r="6" fill="#a0523d" opacity=".6"/>' % (if left then 70 else 450),
]);

local blank(left) = svg.picture(w, h, [paper(!left)]);

local cover(front) = svg.picture(w, h, |||
  <linearGradient id="leather" x2=".4" y2="1"><stop stop-color="#3f8c86"/><stop offset=".6" stop-color="#2c6b66"/><stop offset="1" stop-color="#1f4f4b"/></linearGradient>
  <rect width="520" height="740" rx="18" fill="url(#leather)"/>
  <rect width="520" height="740" rx="18" fill="#1f4f4b" filter="url(#grain)" opacity=".25"/>
  <rect x="%(spine)s" width="34" height="740" fill="#1b4542" opacity=".55"/>
  <rect x="40" y="40" width="440" height="660" rx="12" fill="none" stroke="#e7c77a" stroke-width="5"/>
  <rect x="54" y="54" width="412" height="632" rx="8" fill="none" stroke="#e7c77a" stroke-width="2" opacity=".7"/>
  %(face)s
||| % {
  spine: if front then 0 else 486,
  face: if front then |||
    <g transform="translate(260 300)">
      <circle r="92" fill="#e7c77a"/><circle r="78" fill="#2c6b66"/>
      <path d="M0-56Q38-14 0 56Q-38-14 0-56Z" fill="#e7c77a"/><path d="M0-40V48" stroke="#2c6b66" stroke-width="5"/>
      <path d="M0 6L22-12M0 22L-22 4" stroke="#2c6b66" stroke-width="4" stroke-linecap="round"/>
    </g>
    <rect x="150" y="470" width="220" height="18" rx="9" fill="#e7c77a"/>
    <rect x="190" y="508" width="140" height="10" rx="5" fill="#e7c77a" opacity=".75"/>
    <rect x="0" y="12" width="520" height="16" fill="#fff" opacity=".08"/>
  ||| else '<circle cx="260" cy="600" r="18" fill="none" stroke="#e7c77a" stroke-width="4"/>',
});

{
  cover: cover(true),
  coverBack: cover(false),
  pageLeft: written(3, true),
  pageRight: written(7, false),
  blankLeft: blank(true),
  blankRight: blank(false),
  // The stack of page edges that shows below a side of the open book.
  edges: svg.picture(540, 136, [
    '<ellipse cx="270" cy="104" rx="262" ry="26" fill="url(#spot)"/>',
    '<g transform="translate(14 4)"><rect width="512" height="96" rx="6" fill="#efe3c8"/>',
    svg.times(16, function(i) '<rect x="4" y="%d" width="504" height="2" fill="#cbb58e" opacity=".8"/>' % (8 + 5 * i)),
    '<rect width="512" height="96" rx="6" fill="none" stroke="#b89d74" stroke-width="3"/></g>',
  ]),
}
