local svg = import 'svg.libsonnet';

// The balloon's rubber is drawn pale and takes its colour from the image's tint; its light stays white.
local rubber = |||
  <radialGradient id="rubber" cx=".34" cy=".3" r=".8"><stop stop-color="#ffffff"/><stop offset=".45" stop-color="#f2eff6"/><stop offset=".85" stop-color="#c9c2d6"/><stop offset="1" stop-color="#a79fb8"/></radialGradient>
|||;
// Both shapes stand on the same neck, at the bottom middle of a picture of the same size.
local balloonBox(body) = svg.picture(160, 206, body, 'data-pivot="0.5 0" data-scale="3"');

local taut = balloonBox([
  rubber,
  '<path d="M80 6C131 6 153 50 153 98C153 150 114 190 87 199L80 206L73 199C46 190 7 150 7 98C7 50 29 6 80 6Z" fill="url(#rubber)"/>',
  '<path d="M80 6C131 6 153 50 153 98C153 150 114 190 87 199L80 206L73 199C46 190 7 150 7 98C7 50 29 6 80 6Z" fill="none" stroke="#a79fb8" stroke-width="2" opacity=".6"/>',
]);

// Before it fills, the rubber hangs in folds, narrow and low.
local limp = balloonBox([
  rubber,
  '<path d="M80 64C104 62 118 92 116 126C114 160 98 186 86 198L80 206L74 198C62 187 46 166 44 132C41 96 56 66 80 64Z" fill="url(#rubber)"/>',
  '<g fill="none" stroke="#9b92ae" stroke-linecap="round" opacity=".55"><path d="M62 96Q72 126 66 160" stroke-width="4"/><path d="M98 90Q90 130 100 164" stroke-width="4"/><path d="M80 120Q84 150 78 186" stroke-width="3"/><path d="M54 140Q62 150 58 172" stroke-width="3"/></g>',
  '<g fill="none" stroke="#fff" stroke-linecap="round" opacity=".7"><path d="M66 92Q76 124 70 158" stroke-width="3"/><path d="M102 96Q96 126 104 156" stroke-width="2"/></g>',
]);

// The light on the taut rubber: a window's gleam high on the left and a rim of light from below on the right.
local shine = balloonBox([
  '<filter id="haze" x="-50%" y="-50%" width="200%" height="200%"><feGaussianBlur stdDeviation="4"/></filter>',
  '<ellipse cx="46" cy="52" rx="17" ry="26" transform="rotate(28 46 52)" fill="#fff" opacity=".85" filter="url(#haze)"/>',
  '<ellipse cx="44" cy="50" rx="7" ry="13" transform="rotate(28 44 50)" fill="#fff"/>',
  '<circle cx="62" cy="30" r="4" fill="#fff" opacity=".9"/>',
  '<path d="M142 118Q132 160 98 186" fill="none" stroke="#fff" stroke-width="5" stroke-linecap="round" opacity=".45"/>',
]);

// The pop: a white star with a warm glow, and the shreds of rubber that fly from it.
local neck = svg.picture(44, 64, [
  rubber,
  '<path d="M6 0Q12 14 13 30Q13 52 8 58Q22 64 36 58Q31 52 31 30Q32 14 38 0Z" fill="url(#rubber)"/>',
  '<path d="M6 57Q22 66 38 57V62Q22 70 6 62Z" fill="#a79fb8"/>',
  '<path d="M17 10Q19 30 18 50" fill="none" stroke="#fff" stroke-width="3" stroke-linecap="round" opacity=".8"/>',
], 'data-pivot="0.5 0"');

local flash = svg.centred(900, 900, [
  '<radialGradient id="glow"><stop stop-color="#fffaf0"/><stop offset=".4" stop-color="#ffeeb8" stop-opacity=".9"/><stop offset="1" stop-color="#ffcb52" stop-opacity="0"/></radialGradient>',
  '<circle r="440" fill="url(#glow)"/>',
  '<path d="' + std.join('', [
    local turn = 6.2831853 * i / 14, reach = if i % 2 == 0 then 400 else 250, side = 0.11;
    '%s%.2f %.2fL%.2f %.2f' % [
      if i == 0 then 'M' else 'L',
      reach * std.cos(turn),
      reach * std.sin(turn),
      150 * std.cos(turn + 3.14159 / 14),
      150 * std.sin(turn + 3.14159 / 14),
    ]
    for i in std.range(0, 13)
  ]) + 'Z" fill="#fff"/>',
  '<g stroke="#fff" stroke-width="14" stroke-linecap="round">' + svg.times(8, function(i)
    local turn = 6.2831853 * (i + 0.25) / 8;
    '<path d="M%.2f %.2fL%.2f %.2f"/>' % [300 * std.cos(turn), 300 * std.sin(turn), 430 * std.cos(turn), 430 * std.sin(turn)]) + '</g>',
], 'data-scale="0.5"');
local shred(i) = svg.centred(120, 90, [
  rubber,
  '<path d="%s" fill="url(#rubber)" stroke="#a79fb8" stroke-width="2" stroke-linejoin="round"/>' % [
    [
      'M-50-10Q-20-40 10-22T52-6Q30 8 6 0T-50 18Z',
      'M-40-30Q0-20 44-38Q30 0 40 30Q0 14-44 24Q-26 0-40-30Z',
      'M-52 4Q-30-30 0-14Q24 0 50-30Q44 10 20 24Q-10 36-52 4Z',
    ][i % 3],
  ],
]);

local floorY = 1840;
local wall = svg.picture(1080, 2400, [
  '<linearGradient id="paper" x2="0" y2="1"><stop stop-color="#e8defc"/><stop offset=".6" stop-color="#fdf1dc"/><stop offset=".77" stop-color="#ffe3d8"/></linearGradient>',
  '<linearGradient id="boards" x2="0" y2="1"><stop stop-color="#e6b47a"/><stop offset="1" stop-color="#c98f52"/></linearGradient>',
  '<linearGradient id="pane" x2=".4" y2="1"><stop stop-color="#d3ecfd"/><stop offset="1" stop-color="#a9d6f6"/></linearGradient>',
  '<rect width="1080" height="2400" fill="url(#paper)"/>',
  // Wallpaper: soft stripes, and small blossoms between them.
  svg.times(9, function(i) '<rect x="%d" width="60" height="%d" fill="#fff" opacity=".22"/>' % [i * 120 + 30, floorY]),
  svg.scatter(80, 3, function(pick, i)
    local x = (i % 9) * 120, y = std.floor(i / 9) * 210 + (i % 2) * 105 + 40;
    '<g transform="translate(%d %d)" fill="#ff8f7d" opacity=".16">' % [x, y]
    + svg.times(5, function(k) '<circle cx="%.2f" cy="%.2f" r="7"/>' % [9 * std.cos(k * 1.2566), 9 * std.sin(k * 1.2566)]) + '</g>'),
  // A window with the afternoon in it, high on the right.
  '<g transform="translate(640 760)">',
  '<rect x="-14" y="-14" width="368" height="438" rx="22" fill="#9c6638" opacity=".25" filter="url(#soft)"/>',
  '<rect width="340" height="410" rx="18" fill="#fffaf0"/><rect x="22" y="22" width="296" height="366" rx="8" fill="url(#pane)"/>',
  '<path d="M22 300Q120 250 190 290T318 270V388H22Z" fill="#8fcb5a" opacity=".8"/><circle cx="250" cy="110" r="40" fill="#fffaf0" opacity=".85"/>',
  '<ellipse cx="100" cy="120" rx="60" ry="20" fill="#fff" opacity=".8"/><ellipse cx="140" cy="106" rx="40" ry="18" fill="#fff" opacity=".8"/>',
  '<path d="M170 22V388M22 205H318" stroke="#fffaf0" stroke-width="14"/>',
  '<path d="M40 60L110 40M40 110L160 60" stroke="#fff" stroke-width="10" stroke-linecap="round" opacity=".5"/>',
  '<rect x="-22" y="404" width="384" height="30" rx="12" fill="#ecd9b8"/><rect x="-22" y="404" width="384" height="10" rx="5" fill="#fffaf0"/>',
  '</g>',
  svg.bunting([-20, 560], [540, 760], [1100, 540], 11, ['coral', 'honey', 'mint', 'sky', 'lilac']),
  // The skirting board, and a wooden floor that comes towards the viewer.
  '<rect y="%d" width="1080" height="560" fill="url(#boards)"/>' % floorY,
  '<rect y="%d" width="1080" height="560" filter="url(#grain)" opacity=".7"/>' % floorY,
  svg.times(12, function(i) '<path d="M%.2f %dL%.2f 2400" stroke="#9c6638" stroke-width="4" opacity=".45"/>' % [i * 100 - 10, floorY, (i * 100 - 10 - 540) * 1.9 + 540]),
  svg.times(4, function(i) '<path d="M0 %dH1080" stroke="#9c6638" stroke-width="3" opacity=".3"/>' % (floorY + 60 + i * i * 40 + i * 60)),
  '<rect y="%d" width="1080" height="60" fill="#fffaf0"/><rect y="%d" width="1080" height="10" fill="#ecd9b8"/>' % [floorY - 50, floorY + 10],
  '<rect y="%d" width="1080" height="40" fill="#3d3a50" opacity=".12" filter="url(#soft)"/>' % (floorY + 20),
  // The hose from the pump's foot to the balloon's stand, and the cable of the button.
  '<path d="M905 1935C900 2060 560 2080 450 1905" fill="none" stroke="#3d3a50" stroke-width="34" opacity=".15" transform="translate(6 14)" filter="url(#soft)"/>',
  '<path d="M905 1935C900 2060 560 2080 450 1905" fill="none" stroke="#4a94d0" stroke-width="30" stroke-linecap="round"/>',
  '<path d="M905 1935C900 2060 560 2080 450 1905" fill="none" stroke="#d3ecfd" stroke-width="8" stroke-linecap="round" opacity=".7" transform="translate(-4 -6)"/>',
  '<path d="M420 2170C520 2250 780 2200 840 1950" fill="none" stroke="#3d3a50" stroke-width="12" stroke-linecap="round" opacity=".7"/>',
], 'data-pivot="0.5 0" data-scale="0.5" data-atlas="no"');

// The pump: a barrel on a foot, and a handle on a rod that slides into it.
local barrel = svg.picture(240, 560, [
  '<linearGradient id="tube" x2="1"><stop stop-color="#dd5f53"/><stop offset=".3" stop-color="#ff8f7d"/><stop offset=".45" stop-color="#ffd9d0"/><stop offset=".6" stop-color="#ff8f7d"/><stop offset="1" stop-color="#c54c43"/></linearGradient>',
  '<linearGradient id="steel" x2="1"><stop stop-color="#8f8aa6"/><stop offset=".4" stop-color="#f4f2f8"/><stop offset="1" stop-color="#6e6986"/></linearGradient>',
  '<ellipse cx="120" cy="530" rx="118" ry="26" fill="url(#spot)"/>',
  '<path d="M20 500Q20 470 60 466H180Q220 470 220 500V516Q220 530 200 530H40Q20 530 20 516Z" fill="#4f4a66"/>',
  '<path d="M26 498Q28 474 62 472H178Q212 474 214 498Z" fill="#8f8aa6"/>',
  '<rect x="50" y="40" width="140" height="440" rx="20" fill="url(#tube)"/>',
  '<path d="M64 70V450" stroke="#fff" stroke-width="8" stroke-linecap="round" opacity=".4"/>',
  '<rect x="40" y="20" width="160" height="46" rx="14" fill="url(#steel)"/><rect x="40" y="56" width="160" height="10" fill="#6e6986" opacity=".5"/>',
  '<rect x="40" y="430" width="160" height="46" rx="14" fill="url(#steel)"/>',
  '<g fill="#fffaf0" opacity=".85"><rect x="92" y="180" width="56" height="10" rx="5"/><rect x="92" y="220" width="56" height="10" rx="5"/><rect x="92" y="260" width="56" height="10" rx="5"/></g>',
  '<rect x="196" y="452" width="30" height="26" rx="8" fill="url(#steel)"/>',
], 'data-pivot="0.5 0"');
local handle = svg.picture(340, 460, [
  '<linearGradient id="rod" x2="1"><stop stop-color="#8f8aa6"/><stop offset=".4" stop-color="#fafaff"/><stop offset="1" stop-color="#6e6986"/></linearGradient>',
  '<linearGradient id="grip" x2="0" y2="1"><stop stop-color="#6ec0f5"/><stop offset=".5" stop-color="#4a94d0"/><stop offset="1" stop-color="#2f6fa8"/></linearGradient>',
  '<rect x="156" y="40" width="28" height="420" fill="url(#rod)"/>',
  '<rect x="14" y="16" width="312" height="56" rx="28" fill="#3d3a50" opacity=".2" transform="translate(4 8)" filter="url(#soft)"/>',
  '<rect x="14" y="16" width="312" height="56" rx="28" fill="url(#grip)"/>',
  '<rect x="30" y="24" width="280" height="14" rx="7" fill="#fff" opacity=".45"/>',
  '<g stroke="#2f6fa8" stroke-width="4" opacity=".5">' + svg.times(7, function(i) '<path d="M%d 30V62"/>' % (40 + i * 16)) + svg.times(7, function(i) '<path d="M%d 30V62"/>' % (204 + i * 16)) + '</g>',
  '<rect x="140" y="10" width="60" height="68" rx="12" fill="url(#rod)"/>',
], 'data-pivot="0.5 0.88"');
local stand = svg.picture(200, 130, [
  '<linearGradient id="steel" x2="1"><stop stop-color="#8f8aa6"/><stop offset=".4" stop-color="#f4f2f8"/><stop offset="1" stop-color="#6e6986"/></linearGradient>',
  '<ellipse cx="100" cy="112" rx="96" ry="16" fill="url(#spot)"/>',
  '<path d="M14 100Q14 78 100 74Q186 78 186 100Q186 116 100 118Q14 116 14 100Z" fill="#4f4a66"/>',
  '<ellipse cx="100" cy="92" rx="80" ry="14" fill="#8f8aa6"/>',
  '<path d="M88 90V22Q88 12 100 12Q112 12 112 22V90Z" fill="url(#steel)"/>',
  '<rect x="82" y="4" width="36" height="14" rx="6" fill="url(#steel)"/>',
], 'data-pivot="0.5 0"');

// A big round button on a low base: up, and pressed down.
local buttonBase = svg.picture(340, 220, [
  '<ellipse cx="170" cy="180" rx="166" ry="36" fill="url(#spot)"/>',
  '<path d="M12 110Q12 60 170 56Q328 60 328 110V140Q328 190 170 192Q12 190 12 140Z" fill="#9c6638"/>',
  '<ellipse cx="170" cy="110" rx="158" ry="52" fill="#dfab6b"/><ellipse cx="170" cy="106" rx="150" ry="46" filter="url(#grain)" opacity=".6"/>',
  '<ellipse cx="170" cy="112" rx="112" ry="34" fill="#5a3418" opacity=".5"/>',
], 'data-pivot="0.5 0"');
local buttonCap = svg.picture(240, 180, [
  '<radialGradient id="cap" cx=".4" cy=".25" r=".8"><stop stop-color="#ffd9d0"/><stop offset=".45" stop-color="#ff8f7d"/><stop offset="1" stop-color="#dd5f53"/></radialGradient>',
  '<path d="M12 110V130Q12 172 120 174Q228 172 228 130V110Z" fill="#b8443c"/>',
  '<ellipse cx="120" cy="110" rx="108" ry="40" fill="#c54c43"/>',
  '<path d="M12 110Q12 10 120 8Q228 10 228 110Q228 148 120 150Q12 148 12 110Z" fill="url(#cap)"/>',
  '<ellipse cx="86" cy="46" rx="44" ry="18" transform="rotate(-14 86 46)" fill="#fff" opacity=".55"/>',
], 'data-pivot="0.5 0"');

{
  taut: taut,
  limp: limp,
  neck: neck,
  shine: shine,
  flash: flash,
  wall: wall,
  barrel: barrel,
  handle: handle,
  stand: stand,
  buttonBase: buttonBase,
  buttonCap: buttonCap,
}
+ { ['shred' + (i + 1)]: shred(i) for i in std.range(0, 5) }
+ {
  // A round balloon on the pump's nozzle, with the pump beside it.
  '/icons/qiQiu': svg.picture(400, 320, [
    '<radialGradient id="skin" cx=".34" cy=".3" r=".8"><stop stop-color="#ffd9d0"/><stop offset=".5" stop-color="#ff8f7d"/><stop offset="1" stop-color="#dd5f53"/></radialGradient>',
    '<linearGradient id="tube" x2="1"><stop stop-color="#3f7fbf"/><stop offset=".4" stop-color="#82c4f2"/><stop offset="1" stop-color="#3f7fbf"/></linearGradient>',
    '<ellipse cx="200" cy="300" rx="170" ry="14" fill="url(#spot)"/>',
    '<path d="M150 262Q150 300 240 296Q300 292 304 262" fill="none" stroke="#4a94d0" stroke-width="12" stroke-linecap="round"/>',
    '<g transform="translate(62 6) scale(1.12)"><path d="M80 6C131 6 153 50 153 98C153 150 114 190 87 199L80 206L73 199C46 190 7 150 7 98C7 50 29 6 80 6Z" fill="url(#skin)" stroke="#dd5f53" stroke-width="3"/>',
    '<ellipse cx="44" cy="50" rx="9" ry="17" transform="rotate(28 44 50)" fill="#fff" opacity=".9"/><circle cx="60" cy="28" r="4" fill="#fff"/>',
    '<path d="M72 200Q80 214 88 200L86 222H74Z" fill="#dd5f53"/></g>',
    '<rect x="140" y="252" width="20" height="40" rx="6" fill="#8f8aa6"/>',
    '<rect x="292" y="150" width="40" height="140" rx="10" fill="url(#tube)"/><rect x="306" y="110" width="12" height="44" fill="#8f8aa6"/>',
    '<rect x="262" y="96" width="100" height="22" rx="11" fill="#4a94d0"/><rect x="282" y="284" width="60" height="14" rx="6" fill="#4f4a66"/>',
  ]),
}
