local glass = import 'glass.libsonnet';
local svg = import 'svg.libsonnet';

local around(count, part) = svg.times(count, function(i) '<g transform="rotate(%.2f)">%s</g>' % [360 * i / count, part]);

// Each is drawn round (0, 0) within 100, in a colour's three tones or its gradients #body and #ball.
local drawings = {
  gem: '<path d="M0-88L76-44V44L0 88L-76 44V-44Z" fill="url(#body)"/>'
       + '<path d="M0-88L-76-44L-40-23L0-46ZM-76-44V44L-40 23V-23Z" fill="%(light)s" opacity=".7"/><path d="M0 88L76 44L40 23L0 46ZM76 44V-44L40-23V23Z" fill="%(dark)s" opacity=".7"/>'
       + '<path d="M0-46L40-23V23L0 46L-40 23V-23Z" fill="url(#ball)"/>'
       + around(6, '<path d="M0-88L76-44L40-23L0-46Z" fill="none" stroke="%(light)s" stroke-width="2.5" stroke-linejoin="round"/>'),
  petal: '<path d="M0 94C-74 40-56-44 0-94C56-44 74 40 0 94Z" fill="url(#body)" stroke="#ffe9b0" stroke-width="4"/>'
         + '<path d="M0 70C-42 30-32-22 0-58C32-22 42 30 0 70Z" fill="%(dark)s" opacity=".6" stroke="%(light)s" stroke-width="2.5"/><path d="M0 46C-18 24-14 0 0-20C14 0 18 24 0 46Z" fill="%(light)s"/>',
  bead: '<circle r="52" fill="url(#ball)"/><ellipse cx="-17" cy="-22" rx="16" ry="10" transform="rotate(-38 -17 -22)" fill="#fff"/>'
        + '<path d="M8 40A41 41 0 0 0 39 12" fill="none" stroke="%(light)s" stroke-width="6" stroke-linecap="round"/>',
  blossom: around(6, '<path d="M0 0C-44-40-30-82 0-92C30-82 44-40 0 0Z" fill="url(#body)" stroke="%(light)s" stroke-width="2.5"/><path d="M0-28V-64" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".7"/>')
           + '<circle r="20" fill="url(#honey-ball)"/>',
  shard: '<path d="M0-96L44-16L0 96L-44-16Z" fill="url(#body)"/><path d="M0-96L-44-16L0-4Z" fill="#fff" opacity=".5"/><path d="M0 96L44-16L0-4Z" fill="%(dark)s" opacity=".7"/>'
         + '<path d="M0-96L44-16L0 96L-44-16ZM0-96V96M-44-16L0-4L44-16" fill="none" stroke="%(light)s" stroke-width="2.5" stroke-linejoin="round"/>',
  ring: '<circle r="56" fill="none" stroke="url(#body)" stroke-width="15"/><circle r="59" fill="none" stroke="#fff" stroke-width="2.5" opacity=".7"/>'
        + around(14, '<circle cy="-82" r="10" fill="url(#ball)"/>'),
  sprig: '<path d="M0 96V-60" stroke="#ffe9b0" stroke-width="4" stroke-linecap="round"/><g fill="url(#body)" stroke="%(light)s" stroke-width="2">'
         + svg.times(4, function(i) '<path d="M0 0Q6-38 46-40Q40-4 0 0Q-6-38-46-40Q-40-4 0 0Z" transform="translate(0 %d) scale(%.2f)"/>' % [80 - 40 * i, 1.15 - 0.13 * i])
         + '<path d="M0-52Q-18-76 0-96Q18-76 0-52Z"/></g>',
  star: around(5, '<path d="M0 0L-23-31L0-84Z" fill="%(light)s"/><path d="M0 0L23-31L0-84Z" fill="%(mid)s"/>'),
};

local piece(drawing, color) = svg.centred(230, 230, (|||
                                                       <linearGradient id="body" x2=".3" y2="1"><stop stop-color="%(light)s"/><stop offset=".4" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></linearGradient>
                                                       <radialGradient id="ball" cx=".36" cy=".3" r=".8"><stop stop-color="%(light)s"/><stop offset=".5" stop-color="%(mid)s"/><stop offset="1" stop-color="%(dark)s"/></radialGradient>
                                                       <filter id="lift" x="-30%%" y="-30%%" width="160%%" height="160%%"><feGaussianBlur stdDeviation="5"/><feColorMatrix values="0 0 0 0 .02  0 0 0 0 .01  0 0 0 0 .1  0 0 0 .8 0"/><feComposite in="SourceGraphic"/></filter>
                                                       <g filter="url(#lift)">
                                                     ||| + drawing + '</g>') % color, 'data-scale="1.2"');

// The frosted end of the tube, with daylight falling through it in pools of colour.
local pools = ['#e0408c', '#2a62d6', '#12b5b0', '#7a3fe0', '#b03fd0', '#2a9be8'];
local light = svg.centred(1200, 1200, [
  '<filter id="frost" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="46"/></filter>',
  '<rect x="-600" y="-600" width="1200" height="1200" fill="#21185e"/><g filter="url(#frost)">',
  svg.times(12, function(i) '<circle cx="%d" r="105" fill="%s" opacity=".6" transform="rotate(%d)"/>' % [[400, 220][i % 2], pools[(i + std.floor(i / 6)) % 6], 30 * i]),
  '</g>',
], 'data-scale="0.25"');

{ light: light } + {
  [shape + '-' + color]: piece(drawings[shape], glass.colors[color])
  for shape in glass.shapes
  for color in std.objectFields(glass.colors)
}
