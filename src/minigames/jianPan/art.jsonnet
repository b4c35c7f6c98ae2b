local layout = import 'keys.libsonnet';
local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local half = layout.height / 2;
local faceHeight = layout.height - layout.side;

// A key cap seen from the front: its face, and below it the side that shows until the key sinks into its well.
local cap(width, hue, pressed) =
  local travel = if pressed then layout.travel else 0, top = -half + travel, colours = palette[hue];
  svg.centred(width + 60, layout.height + 64, [
    svg.rect(-width / 2 + 4,
             top + (if pressed then 8 else 16),
             width - 8,
             faceHeight,
             40,
             'fill="#3d3a50" opacity="%.2f" filter="url(#near)"' % (if pressed then 0.22 else 0.3)),
    svg.rect(-width / 2, half - faceHeight, width, faceHeight, 40, 'fill="%s"' % colours.dark),
    svg.rect(-width / 2, top, width, faceHeight, 40, 'fill="url(#%s)"' % hue),
    // A shallow dish for the fingertip, lit from the upper left.
    svg.rect(-width / 2 + 16, top + 12, width - 32, faceHeight - 26, 30, 'fill="url(#dish)"'),
    svg.rect(-width / 2 + 5, top + 5, width - 10, faceHeight - 10, 36, 'fill="none" stroke="url(#rim)" stroke-width="5"'),
    if pressed then svg.rect(-width / 2, top, width, faceHeight, 40, 'fill="#3d3a50" opacity=".07"') else '',
  ]);

// The hollows that the keys stand in, cut into the case.
local well(key) = svg.rect(key.position[0] - key.width / 2 - 9,
                           -key.position[1] - half - 8,
                           key.width + 18,
                           layout.height + 18,
                           48,
                           'fill="url(#well)"');

local display = layout.display;
local window = [display.position[0] - display.size[0] / 2, -display.position[1] - display.size[1] / 2];

local solar = svg.times(4, function(i) svg.rect(170 + 62 * i, -702, 56, 46, 8, 'fill="url(#cell)"'));

local case = svg.centred(1080, 1640, [
  |||
    <linearGradient id="shell" x2=".35" y2="1"><stop stop-color="#d8f6e8"/><stop offset=".5" stop-color="#a6e5cb"/><stop offset="1" stop-color="#7fd8b6"/></linearGradient>
    <linearGradient id="well" x2="0" y2="1"><stop stop-color="#3f9c7f"/><stop offset=".5" stop-color="#58b898"/><stop offset="1" stop-color="#8fdcbf"/></linearGradient>
    <linearGradient id="lcd" x2=".2" y2="1"><stop stop-color="#eef5e2"/><stop offset="1" stop-color="#d2e2c2"/></linearGradient>
    <linearGradient id="cell" x2=".5" y2="1"><stop stop-color="#6a6088"/><stop offset=".6" stop-color="#4a4468"/><stop offset="1" stop-color="#3d3a50"/></linearGradient>
    <linearGradient id="bezel" x2="0" y2="1"><stop stop-color="#3b8f77"/><stop offset="1" stop-color="#4fae8e"/></linearGradient>
    <linearGradient id="dusk" x2="0" y2="1"><stop stop-color="#3d3a50" stop-opacity=".22"/><stop offset=".25" stop-color="#3d3a50" stop-opacity="0"/></linearGradient>
  |||,
  svg.rect(-482, -726, 980, 1500, 96, 'fill="#3d3a50" opacity=".3" filter="url(#soft)"'),
  svg.rect(-490, -740, 980, 1508, 96, 'fill="#45ad8c"'),
  svg.rect(-490, -740, 980, 1480, 96, 'fill="url(#shell)"'),
  svg.rect(-483, -733, 966, 1466, 90, 'fill="none" stroke="url(#rim)" stroke-width="8"'),
  // The name plate and the solar cells.
  svg.rect(-448, -706, 300, 50, 25, 'fill="#7fd8b6" opacity=".5"'),
  solar,
  svg.rect(168, -704, 246, 50, 10, 'fill="none" stroke="#fff" stroke-opacity=".6" stroke-width="3"'),
  svg.rect(window[0] - 18, window[1] - 18, display.size[0] + 36, display.size[1] + 36, 44, 'fill="url(#bezel)"'),
  svg.rect(window[0] - 18, window[1] + display.size[1] + 12, display.size[0] + 36, 10, 5, 'fill="#fff" opacity=".45"'),
  svg.rect(window[0], window[1], display.size[0], display.size[1], 28, 'fill="url(#lcd)"'),
  svg.rect(window[0], window[1], display.size[0], display.size[1], 28, 'fill="url(#dusk)"'),
  '<path d="M%s %sl150 0-120 %s-150 0Z" fill="#fff" opacity=".28"/>' % [window[0] + 520, window[1], display.size[1]],
  '<path d="M%s %sl40 0-120 %s-40 0Z" fill="#fff" opacity=".22"/>' % [window[0] + 700, window[1], display.size[1]],
  std.join('', std.map(well, layout.keys)),
]);

// Squared paper for the calculator to lie on.
local paper = svg.picture(1080, 2400, [
  '<rect width="1080" height="2400" fill="#eef6fd"/>',
  '<g stroke="#82c4f2" stroke-opacity=".35" stroke-width="2">',
  svg.times(28, function(i) '<path d="M%s 0V2400"/>' % (20 + 40 * i)),
  svg.times(60, function(i) '<path d="M0 %sH1080"/>' % (20 + 40 * i)),
  '</g><g stroke="#4a94d0" stroke-opacity=".22" stroke-width="3">',
  svg.times(6, function(i) '<path d="M%s 0V2400"/>' % (20 + 200 * i)),
  svg.times(12, function(i) '<path d="M0 %sH1080"/>' % (20 + 200 * i)),
  '</g><rect width="1080" height="2400" fill="url(#sky)" opacity=".35"/>',
], 'data-scale="0.5"');

// A pencil that has rolled against the calculator: seen below it on tall screens.
local pencil = svg.centred(760, 120, |||
  <rect x="-330" y="-6" width="640" height="44" rx="20" fill="#3d3a50" opacity=".25" filter="url(#soft)"/>
  <path d="M-300-22H250L330 0 250 22H-300Z" fill="#ffcb52"/><path d="M-300-22H250L266-17H-300Z" fill="#fff3c4"/>
  <path d="M-300 8H256L250 22H-300Z" fill="#e09c22"/>
  <path d="M250-22L330 0 250 22Z" fill="#f6d9a8"/><path d="M306-7L330 0 306 7Z" fill="#3d3a50"/>
  <rect x="-340" y="-22" width="50" height="44" rx="6" fill="#c9c9d6"/><rect x="-380" y="-22" width="52" height="44" rx="18" fill="#ff8f7d"/>
  <path d="M-334-22V22M-318-22V22M-302-22V22" stroke="#9a9aac" stroke-width="3"/>
|||);

local near = svg.blur('near', 6, [0.2, 0.3]);
local dish = '<radialGradient id="dish" cx=".4" cy=".2" r=".9"><stop stop-color="#fff" stop-opacity=".45"/><stop offset=".6" stop-color="#fff" stop-opacity=".05"/><stop offset="1" stop-color="#3d3a50" stop-opacity=".05"/></radialGradient>';
local withDefs(picture) = std.strReplace(picture, '<g transform', near + dish + '<g transform');

{
  case: case,
  paper: paper,
  pencil: pencil,
}
+ {
  ['key-%s-%s%s' % [hue, look, if wide then '-wide' else '']]: withDefs(cap(if wide then 404 else 184, hue, look == 'down'))
  for hue in ['cream', 'honey', 'sky', 'coral']
  for look in ['up', 'down']
  for wide in [false, true]
  if !wide || hue == 'cream'
}
