local palette = import 'palette.libsonnet';
local svg = import 'svg.libsonnet';

local outline = 'M0-400C170-400 310-130 310 90C310 280 180 400 0 400C-180 400-310 280-310 90C-310-130-170-400 0-400Z';
// Where the foil tears from top to bottom, and where the shell cracks from side to side.
local tear = 'M0-420l-24 90 40 70-44 90 46 80-40 100 42 80-38 90 36 100-18 140';
local crack = 'M-330-20l80 44 70-74 80 80 84-86 86 84 76-78 84 72 100-50';

local chance = svg.chance;
local scattered(count, salt, draw) = svg.times(count, function(i)
  '<g transform="translate(' + ((i % 5 - 2) * 132 + (std.floor(i / 5) % 2) * 66 - 33 + chance(i, salt) * 30) + ' '
  + (std.floor(i / 5) * 116 - 360 + chance(i, salt + 1) * 40) + ') rotate(' + chance(i, salt + 2) * 90 + ')">' + draw(i) + '</g>');

// Daylight on an egg, over whatever it is painted with.
local roundness(shade) = |||
  <radialGradient id="round" cx=".36" cy=".34" r=".74">
    <stop stop-color="#fff" stop-opacity=".45"/><stop offset=".45" stop-color="#fff" stop-opacity="0"/>
    <stop offset=".62" stop-color="%s" stop-opacity="0"/><stop offset="1" stop-color="%s" stop-opacity=".8"/>
  </radialGradient>
  <path d="%s" fill="url(#round)"/>
  <path d="M90 360C190 330 262 250 280 140" fill="none" stroke="#fff" stroke-width="26" stroke-linecap="round" opacity=".35" filter="url(#soft)"/>
||| % [shade, shade, outline];

// The part of an egg on one side of a line. The two parts overlap by a hair, so that no seam shows.
local part(body, side) = svg.centred(640, 820, [
  '<clipPath id="egg"><path d="' + outline + '"/></clipPath>',
  '<mask id="side"><path d="' + side + '" fill="#fff" stroke="#fff" stroke-width="6"/></mask>',
  '<g mask="url(#side)"><g clip-path="url(#egg)">' + body + '</g></g>',
]);

local foil(look) =
  '<path d="' + outline + '" fill="' + palette[look.hue].mid + '"/>'
  + scattered(35, 1, function(i) look.motif)
  + |||
    <path d="M-330 20Q0 110 330 20V190Q0 290-330 190Z" fill="%(dark)s" transform="translate(0 10)" opacity=".5"/>
    <path d="M-330 20Q0 110 330 20V190Q0 290-330 190Z" fill="#fffaf0"/>
    <path d="M-330 80l66 76 66-54 66 76 66-64 66 72 66-72 66 64 66-76 66 54 66-76" fill="none" stroke="%(band)s" stroke-width="30" stroke-linejoin="round"/>
  ||| % { dark: palette[look.hue].dark, band: palette[look.trim].mid }
  // Creases catch the light.
  + svg.times(26, function(i)
    local x = (chance(i, 5) - 0.5) * 560, y = (chance(i, 6) - 0.5) * 760;
    '<path d="M' + x + ' ' + y + 'l' + (40 + chance(i, 7) * 90) + ' ' + (chance(i, 8) * 90 - 60) + 'l' + (-30 - chance(i, 9) * 60) + ' ' + (60 + chance(i, 10) * 60)
    + 'Z" fill="' + (if i % 2 == 0 then '#fff' else palette[look.hue].dark) + '" opacity=".11"/>')
  + roundness(palette[look.hue].dark)
  + '<path d="M-104-296C-160-240-200-160-218-76" fill="none" stroke="#fff" stroke-width="38" stroke-linecap="round" opacity=".85"/><circle cx="-230" cy="-14" r="16" fill="#fff" opacity=".8"/>';

local shell(look) =
  '<path d="' + outline + '" fill="#fff3dc"/>'
  + scattered(35, 11, function(i) '<ellipse rx="' + (7 + chance(i, 3) * 16) + '" ry="' + (6 + chance(i, 4) * 10) + '" fill="' + palette[look.hue].mid + '" opacity=".75"/><circle cx="52" cy="30" r="5" fill="#dfab6b" opacity=".6"/>')
  + roundness('#c99658')
  + '<ellipse cx="-130" cy="-200" rx="46" ry="96" transform="rotate(28 -130 -200)" fill="#fff" opacity=".9" filter="url(#soft)"/>';

local bow(look) = svg.centred(380, 230, |||
  <g id="half">
    <path d="M-10 20L-74 104l-16-38-42-4Z" fill="%(dark)s"/>
    <path d="M0 10C-50-80-150-100-168-30C-182 40-100 70 0 10Z" fill="url(#%(hue)s-ball)"/>
    <path d="M-16 6C-60-30-100-36-112-18C-116 6-70 18-16 6Z" fill="%(dark)s"/>
  </g>
  <use href="#half" transform="scale(-1 1)"/>
  <rect x="-34" y="-24" width="68" height="70" rx="26" fill="url(#%(hue)s-ball)" stroke="%(dark)s" stroke-width="3"/>
  <path d="M-146-38q10-26 42-22" fill="none" stroke="#fff" stroke-width="9" stroke-linecap="round" opacity=".8"/>
||| % (palette[look.trim] { hue: look.trim }));

local capsuleTop(look) = svg.centred(540, 540, |||
  <radialGradient id="dome2" gradientUnits="userSpaceOnUse" cx="-70" cy="-130" r="380"><stop stop-color="#fff"/><stop offset=".45" stop-color="%(light)s"/><stop offset="1" stop-color="%(mid)s"/></radialGradient>
  <path d="M-250 0A250 250 0 0 1 250 0Q0 70-250 0Z" fill="url(#dome2)"/>
  <path d="M-186-96A210 210 0 0 1-70-198" fill="none" stroke="#fff" stroke-width="26" stroke-linecap="round"/>
  <g fill="none" stroke-linecap="round" stroke-width="26">
    <path id="ask" d="M-34-136C-30-186 62-186 58-132C56-100 14-100 12-66M12-20v1" stroke="#fff" transform="translate(0 5)"/>
    <path d="M-34-136C-30-186 62-186 58-132C56-100 14-100 12-66M12-20v1" stroke="%(dark)s"/>
  </g>
||| % palette[look.hue]);

local capsuleBottom(look) = svg.centred(540, 540, |||
  <path d="M-250 0A250 250 0 0 0 250 0Q0 60-250 0Z" fill="url(#%(hue)s-ball)"/>
  <path d="M-246 26Q0 96 246 26" fill="none" stroke="%(dark)s" stroke-width="26" opacity=".45"/>
  <path d="M-248 4Q0 72 248 4" fill="none" stroke="#fffaf0" stroke-width="30" stroke-linecap="round"/>
  <path d="M60 208A216 216 0 0 0 184 116" fill="none" stroke="#fff" stroke-width="14" stroke-linecap="round" opacity=".55"/>
||| % (palette[look.trim] { hue: look.trim }));

// The toy's parts. Each hangs from its joint, which is the middle of its picture.
local toy(look) =
  local vinyl = 'fill="url(#' + look.fur + '-ball)"';
  {
    body: svg.centred(400, 380, [
      '<path d="M0-170C120-170 176-40 176 50C176 140 100 170 0 170C-100 170-176 140-176 50C-176-40-120-170 0-170Z" ' + vinyl + '/>',
      '<ellipse cy="48" rx="104" ry="98" fill="url(#cream-ball)"/><ellipse cy="-104" rx="120" ry="30" fill="' + palette[look.fur].dark + '" opacity=".5" filter="url(#soft)"/>',
      '<ellipse cy="48" rx="88" ry="82" fill="none" stroke="#dfab6b" stroke-width="5" stroke-dasharray="13 13" stroke-linecap="round"/>',
    ]),
    head: svg.centred(540, 440, [
      '<path d="M0-196C150-196 246-100 246 26C246 146 140 196 0 196C-140 196-246 146-246 26C-246-100-150-196 0-196Z" ' + vinyl + '/>',
      '<ellipse cx="-118" cy="-112" rx="58" ry="26" transform="rotate(-30 -118 -112)" fill="#fff" opacity=".8"/>',
      '<g fill="#ff8f7d" opacity=".7"><ellipse cx="-158" cy="78" rx="40" ry="26"/><ellipse cx="158" cy="78" rx="40" ry="26"/></g>',
      look.muzzle,
    ]),
    ear: svg.centred(220, 600, look.ear),
    arm: svg.centred(120, 340, '<path d="M0-36C60-30 56 150 0 156C-56 150-60-30 0-36Z" ' + vinyl + '/>'),
    foot: svg.centred(190, 110, '<ellipse rx="84" ry="48" fill="url(#' + look.feet + '-ball)"/><ellipse cx="-28" cy="-20" rx="24" ry="9" fill="#fff" opacity=".6"/>'),
  };

local smile = '<path d="M-40 84q20 26 40 0q20 26 40 0" fill="none" stroke="#3d3a50" stroke-width="9" stroke-linecap="round" stroke-linejoin="round"/>';
local looks = {
  // A little dragon
  green: {
    hue: 'mint',
    trim: 'coral',
    fur: 'leaf',
    feet: 'leaf',
    motif: '<circle r="24" fill="#fffaf0" opacity=".85"/>',
    ear: '<path d="M-50 30C-56-50-24-110 6-130C44-90 56-30 50 30Z" fill="url(#honey-ball)"/><path d="M-46-30q46 16 92-4M-30-78q30 12 62-2" fill="none" stroke="#e09c22" stroke-width="7" opacity=".6"/>',
    muzzle: '<ellipse cy="96" rx="100" ry="66" fill="#d9f0b0"/><path d="M-26 66v4M26 66v4M-46 104q46 44 92 0" fill="none" stroke="#3d3a50" stroke-width="10" stroke-linecap="round"/>',
  },
  // A bear cub
  mtr: {
    hue: 'coral',
    trim: 'honey',
    fur: 'honey',
    feet: 'wood',
    motif: '<path d="M0 28C-52-8-28-44 0-18C28-44 52-8 0 28Z" fill="#fffaf0" opacity=".85"/>',
    ear: '<circle cy="-20" r="80" fill="url(#honey-ball)"/><circle cy="-20" r="44" fill="#ff8f7d" opacity=".8"/>',
    muzzle: '<ellipse cy="88" rx="82" ry="64" fill="#fffaf0"/><ellipse cy="62" rx="26" ry="18" fill="#9c6638"/>' + smile,
  },
  // A rabbit
  xuer: {
    hue: 'lilac',
    trim: 'mint',
    fur: 'lilac',
    feet: 'cream',
    motif: '<path d="M0-32Q5-5 32 0Q5 5 0 32Q-5 5-32 0Q-5-5 0-32Z" fill="#fffaf0" opacity=".9"/>',
    ear: '<path d="M-36 40C-90-80-66-270 0-276C66-270 90-80 36 40Z" fill="url(#lilac-ball)"/><path d="M0 0C-50-70-36-214 0-222C36-214 50-70 0 0Z" fill="#ffd9d0"/>',
    muzzle: '<path d="M-18 58h36l-18 22Z" fill="#ff8f7d" stroke="#ff8f7d" stroke-width="10" stroke-linejoin="round"/>' + smile,
  },
};

local pictures(look) = toy(look) {
  foilLeft: part(foil(look), tear + 'H-340V-420Z'),
  foilRight: part(foil(look), tear + 'H340V-420Z'),
  shellTop: part(shell(look), crack + 'V-420H-330Z'),
  shellBottom: part(shell(look), crack + 'V420H-330Z'),
  bow: bow(look),
  capsuleTop: capsuleTop(look),
  capsuleBottom: capsuleBottom(look),
};

{ [skin + '-' + name]: pictures(looks[skin])[name] for skin in std.objectFields(looks) for name in std.objectFields(pictures(looks[skin])) }
+ {
  crack: svg.centred(640, 200, '<clipPath id="egg"><path d="' + outline + '"/></clipPath><path clip-path="url(#egg)" d="' + crack + 'M-100 30l-14 50M70 28l20 44M-16-56l8-36" fill="none" stroke="#9c6638" stroke-width="8" stroke-linejoin="round" stroke-linecap="round"/>'),
  eyes: svg.centred(300, 100, '<g id="eye"><ellipse cx="-94" rx="29" ry="38" fill="#3d3a50"/><circle cx="-103" cy="-14" r="11" fill="#fff"/><circle cx="-84" cy="14" r="5" fill="#fff"/></g><use href="#eye" x="188"/>'),
  eyesHappy: svg.centred(300, 100, '<path d="M-128 14q34-56 68 0M60 14q34-56 68 0" fill="none" stroke="#3d3a50" stroke-width="16" stroke-linecap="round"/>'),
  rays: svg.centred(1000, 1000, [
    '<radialGradient id="glow" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="500"><stop offset=".3" stop-color="#fff" stop-opacity=".85"/><stop offset="1" stop-color="#ffeeb8" stop-opacity="0"/></radialGradient>',
    svg.times(12, function(i) '<path d="M0 0L-70-500H70Z" fill="url(#glow)" transform="rotate(' + 30 * i + ')"/>'),
  ], 'data-scale="0.4"'),

  // A party table under bunting. Its middle 1920 pixels are what every screen shows.
  room: svg.centred(1080, 2400, [
    '<rect x="-540" y="-1200" width="1080" height="1500" fill="url(#sky)"/><rect x="-540" y="-1200" width="1080" height="1500" fill="#fffaf0" opacity=".12"/>',
    svg.times(6, function(i) svg.rect(-540 + 180 * i + 45, -1200, 90, 1500, 0, 'fill="#fff" opacity=".2"')),
    '<path d="M-560-720Q0-500 560-720" fill="none" stroke="#9c6638" stroke-width="6" opacity=".7"/>',
    svg.times(9, function(i)
      local t = (i + 0.5) / 9, hue = ['coral', 'mint', 'honey', 'lilac'][i % 4];
      '<g transform="translate(' + (1120 * t - 560) + ' ' + (-720 + 440 * t * (1 - t)) + ') rotate(' + (0.5 - t) * 42 + ')">'
      + '<path d="M-44 16H54L5 128Z" fill="#9c6638" opacity=".14"/><path d="M-48 4H48L0 112Z" fill="url(#' + hue + ')" stroke="' + palette[hue].mid + '" stroke-width="8" stroke-linejoin="round"/><circle cy="40" r="11" fill="#fff" opacity=".8"/></g>'),
    '<rect x="-600" y="150" width="1200" height="60" fill="#9c6638" opacity=".3" filter="url(#soft)"/>',
    svg.rect(-540, 170, 1080, 1030, 0, 'fill="url(#wood)"'),
    svg.rect(-540, 170, 1080, 1030, 0, 'filter="url(#grain)"'),
    svg.rect(-540, 170, 1080, 8, 0, 'fill="#fff" opacity=".5"'),
    '<g transform="translate(0 390)"><ellipse cy="22" rx="490" ry="146" fill="#9c6638" opacity=".4" filter="url(#soft)"/><g transform="scale(1 .3)">',
    svg.times(28, function(i) '<g transform="rotate(' + 360 / 28 * i + ')"><circle cx="440" r="54" fill="#fffaf0"/></g>'),
    '<circle r="446" fill="#fffaf0"/><circle r="420" fill="none" stroke="#ecd9b8" stroke-width="22" stroke-dasharray="1 46.1" stroke-linecap="round"/><circle r="370" fill="#ffd9d0"/><circle r="344" fill="none" stroke="#fff" stroke-width="10"/></g></g>',
  ], 'data-scale="0.75"'),
}
