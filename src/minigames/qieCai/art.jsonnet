local loaf = import 'loaf.libsonnet';
local svg = import 'svg.libsonnet';

local length = 740, margin = loaf.margin, tall = loaf.height + 2 * margin;
local foot = loaf.height + margin;
// x of the loaf's drawing from its middle, y down from the top of its picture.
local top(x) = foot - loaf.heightAt(x);
local profile = std.join(' ', ['L%.2f %.2f' % [x, top(x)] for x in std.range(-370, 370) if (x + 370) % 20 == 0]);

// One loaf, drawn whole: a golden crust darker at the foot, its scores, a dusting of flour, and its shadow.
local whole = |||
                <linearGradient id="crust" x2="0" y2="1"><stop stop-color="#f0b868"/><stop offset=".45" stop-color="#d98f45"/><stop offset=".85" stop-color="#b06a30"/><stop offset="1" stop-color="#8a4e22"/></linearGradient>
                <radialGradient id="bloom" cx=".35" cy=".1" r=".7"><stop stop-color="#fff4dc" stop-opacity=".7"/><stop offset="1" stop-color="#fff4dc" stop-opacity="0"/></radialGradient>
                <ellipse cx="10" cy="%(foot)d" rx="390" ry="20" fill="#5a3418" opacity=".35" filter="url(#soft)"/>
                <path d="M-370 %(foot)d %(profile)s L370 %(foot)d Z" fill="url(#crust)"/>
                <path d="M-370 %(foot)d %(profile)s L370 %(foot)d Z" fill="url(#bloom)"/>
                <path d="M-366 %(low)d Q0 %(lower)d 366 %(low)d" fill="none" stroke="#8a4e22" stroke-width="10" opacity=".45"/>
              ||| % { foot: foot, profile: profile, low: foot - 22, lower: foot - 12 }
              + svg.times(5, function(i)
                local x = -270 + 135 * i, y = top(x);
                '<path d="M%.2f %.2fQ%.2f %.2f %.2f %.2f" fill="none" stroke="#fbe7c0" stroke-width="16" stroke-linecap="round"/>' % [x - 50, y + 40, x, y + 4, x + 52, y + 36]
                + '<path d="M%.2f %.2fQ%.2f %.2f %.2f %.2f" fill="none" stroke="#9a5526" stroke-width="6" stroke-linecap="round" opacity=".6"/>' % [x - 44, y + 48, x, y + 16, x + 46, y + 44])
              + svg.scatter(60, 4, function(pick, i)
                local x = pick(0, -340, 340);
                '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#fffaf0" opacity="%.2f"/>' % [x, top(x) + pick(1, 6, 50), pick(2, 1.5, 4), pick(3, 0.4, 0.85)]);

// A part is the loaf seen through its own window, so that the parts put side by side are the whole loaf again.
local part(n) =
  local it = loaf.picture(n);
  svg.picture(it.wide,
              tall,
              '<g transform="translate(%.2f 0)">%s</g>' % [-it.left, whole],
              'data-pivot="%.4f %.4f" data-scale="1.5"' % it.pivot);

// The crumb of a cut, turned a little towards the viewer: a soft oval with holes in it, in a rim of crust.
local face = svg.picture(80, 300, [
  '<radialGradient id="crumb" cx=".4" cy=".4" r=".7"><stop stop-color="#fff8e6"/><stop offset=".7" stop-color="#fbe7c0"/><stop offset="1" stop-color="#ecc990"/></radialGradient>',
  '<ellipse cx="40" cy="150" rx="38" ry="148" fill="#a8612c"/>',
  '<ellipse cx="41" cy="152" rx="31" ry="138" fill="url(#crumb)"/>',
  svg.scatter(26, 2, function(pick, i)
    '<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="#d9b274" opacity=".7"/>' % [pick(0, 22, 58), pick(1, 30, 270), pick(2, 1.5, 3.5), pick(3, 3, 8)]),
], 'data-pivot="0.5 0"');

local crumb(i) = svg.centred(28, 24, '<path d="%s" fill="%s"/>' % [
  ['M-10-6Q0-12 10-4T6 8Q-4 12-10 4Z', 'M-8-8L8-6L10 6L-6 9Z', 'M-11 0Q-4-10 6-8Q12 0 4 8Q-6 9-11 0Z'][i],
  ['#fbe7c0', '#d98f45', '#f0c88a'][i],
]);

// A bread knife, its blade flat to the viewer: a steel face with a toothed edge and a wooden grip.
local knife = svg.picture(420, 380, [
  '<linearGradient id="steel" x2=".3" y2="1"><stop stop-color="#fafaff"/><stop offset=".5" stop-color="#d7d5e2"/><stop offset="1" stop-color="#a7a3b8"/></linearGradient>',
  '<linearGradient id="grip" x2="0" y2="1"><stop stop-color="#b07a45"/><stop offset=".5" stop-color="#8a5530"/><stop offset="1" stop-color="#5a3418"/></linearGradient>',
  '<path d="M20 70Q20 46 44 46H186V370H34Q20 370 20 356Z" fill="#3d3a50" opacity=".18" transform="translate(8 8)" filter="url(#soft)"/>',
  '<path d="M20 70Q20 46 44 46H186V356' + std.join('', ['L%d %dL%d 356' % [186 - 14 * i - 7, 368, 186 - 14 * (i + 1)] for i in std.range(0, 10)]) + 'L30 356Q20 356 20 346Z" fill="url(#steel)"/>',
  '<path d="M26 320H184V352H26Z" fill="#fff" opacity=".45"/>',
  '<path d="M32 60H176" stroke="#fff" stroke-width="6" stroke-linecap="round" opacity=".8"/>',
  '<circle cx="58" cy="92" r="13" fill="#8f8aa6"/><circle cx="58" cy="92" r="9" fill="#fffaf0"/>',
  '<rect x="176" y="40" width="34" height="70" rx="10" fill="#8f8aa6"/>',
  '<rect x="204" y="46" width="206" height="58" rx="26" fill="url(#grip)"/>',
  '<rect x="214" y="50" width="186" height="12" rx="6" fill="#fff" opacity=".25"/>',
  '<g fill="#ecd9b8"><circle cx="250" cy="75" r="7"/><circle cx="310" cy="75" r="7"/><circle cx="370" cy="75" r="7"/></g>',
], 'data-pivot="%.4f %.4f"' % loaf.knifePivot);

// A long board of pale wood, and a kitchen with tiles behind it.
local board = svg.picture(1060, 760, [
  '<linearGradient id="wood" x2=".2" y2="1"><stop stop-color="#f6d9a8"/><stop offset="1" stop-color="#dfab6b"/></linearGradient>',
  '<rect x="10" y="40" width="1040" height="720" rx="60" fill="#5a3418" opacity=".3" filter="url(#soft)"/>',
  '<rect x="10" y="44" width="1040" height="700" rx="56" fill="#9c6638"/>',
  '<rect x="10" y="20" width="1040" height="700" rx="56" fill="url(#wood)"/>',
  '<rect x="10" y="20" width="1040" height="700" rx="56" filter="url(#grain)" opacity=".55"/>',
  svg.times(9, function(i) '<path d="M40 %dQ530 %d 1020 %d" fill="none" stroke="#c98f52" stroke-width="3" opacity=".35"/>' % [90 + 72 * i, 70 + 72 * i + 30 * svg.chance(i), 96 + 72 * i]),
  '<rect x="24" y="32" width="1012" height="676" rx="46" fill="none" stroke="#fffaf0" stroke-width="5" opacity=".5"/>',
  '<ellipse cx="530" cy="60" rx="70" ry="16" fill="#9c6638" opacity=".6"/>',
], 'data-scale="0.6"');

local kitchen = svg.centred(1080, 2400, [
  '<linearGradient id="wall" x2="0" y2="1"><stop stop-color="#c9f2e0"/><stop offset="1" stop-color="#e9f8f0"/></linearGradient>',
  '<linearGradient id="top" x2="0" y2="1"><stop stop-color="#fffaf0"/><stop offset="1" stop-color="#ecd9b8"/></linearGradient>',
  '<rect x="-540" y="-1200" width="1080" height="2400" fill="url(#wall)"/>',
  svg.times(12, function(row) svg.times(7, function(col)
    '<rect x="%d" y="%d" width="148" height="148" rx="14" fill="#fff" opacity="%.2f"/>' % [-540 + col * 156 - (row % 2) * 78, -1200 + row * 156 + 4, 0.35 + 0.2 * svg.chance(row * 7 + col)])),
  // A shelf with jars, high on the wall, clear of the knife.
  '<rect x="190" y="-520" width="330" height="26" rx="8" fill="#9c6638"/><rect x="190" y="-520" width="330" height="8" rx="4" fill="#dfab6b"/>',
  svg.times(2, function(i)
    local x = 220 + 150 * i, h = 120 + 30 * i;
    '<rect x="%d" y="%d" width="110" height="%d" rx="20" fill="#fff" opacity=".7"/><rect x="%d" y="%d" width="110" height="%d" rx="18" fill="%s" opacity=".85"/><rect x="%d" y="%d" width="120" height="26" rx="8" fill="%s"/>'
    % [x, -520 - h, h, x, -520 - h * 0.6, h * 0.6, ['#ffcb52', '#ff8f7d'][i], x - 5, -520 - h - 14, ['#dd5f53', '#4a94d0'][i]]),
  // The counter, from behind the board to the bottom of the tallest screen.
  '<rect x="-540" y="-220" width="1080" height="60" fill="#3d3a50" opacity=".12" filter="url(#soft)"/>',
  '<rect x="-540" y="-200" width="1080" height="1400" fill="url(#top)"/>',
  svg.scatter(30, 6, function(pick, i) '<path d="M%.2f %.2fq40 10 90 -4" fill="none" stroke="#d8c6a6" stroke-width="3" opacity=".5"/>' % [pick(0, -540, 460), pick(1, -180, 1180)]),
  // A folded tea towel and a dish of butter on the counter, in front of the board.
  '<g transform="translate(-300 760) rotate(-6)"><rect x="-170" y="-60" width="340" height="140" rx="16" fill="#3d3a50" opacity=".15" transform="translate(8 14)" filter="url(#soft)"/>',
  '<rect x="-170" y="-60" width="340" height="140" rx="16" fill="#fffaf0"/>',
  svg.times(4, function(i) '<rect x="-170" y="%d" width="340" height="14" fill="#82c4f2"/>' % (-40 + 32 * i)),
  '<rect x="-170" y="44" width="340" height="36" rx="12" fill="#ecd9b8" opacity=".6"/></g>',
  '<g transform="translate(290 800)"><ellipse rx="170" ry="46" cy="30" fill="#3d3a50" opacity=".15" filter="url(#soft)"/>',
  '<ellipse rx="160" ry="44" fill="#d3ecfd"/><ellipse rx="130" ry="30" cy="-6" fill="#fffaf0"/>',
  '<path d="M-70-30L60-40L80-4L-60 6Z" fill="#ffeeb8"/><path d="M-70-30L60-40L80-34L-60-22Z" fill="#fff6d0"/><path d="M-60 6L80-4V6L-60 16Z" fill="#ffcb52"/></g>',
], 'data-scale="0.5" data-atlas="no"');

{
  whole: svg.picture(length + 2 * margin, tall, '<g transform="translate(%d 0)">%s</g>' % [370 + margin, whole], 'data-pivot="0.5 %.4f"' % (margin / tall)),
  face: face,
  knife: knife,
  board: board,
  kitchen: kitchen,
}
+ { ['part' + n]: part(n) for n in std.range(1, 5) }
+ { ['crumb' + (i + 1)]: crumb(i) for i in std.range(0, 2) }
+ {
  // The loaf with its heel cut off, and the knife standing in the cut.
  '/icons/qieCai': svg.picture(400, 320, [
    '<ellipse cx="200" cy="286" rx="180" ry="18" fill="url(#spot)"/>',
    '<g transform="translate(226 240) scale(.42)"><g transform="translate(0 %d)">%s</g></g>' % [-foot, whole],
    '<g transform="translate(40 150) rotate(-8) scale(.42)">%s</g>' % face,
    '<g transform="translate(52 0) scale(.5)">%s</g>' % knife,
  ]),
}
