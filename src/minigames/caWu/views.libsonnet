// What lies outside the window, 1280 by 1760. Every screen shows x from 240 to 1040 and y from 170 to 1540.
// `movers` are drawn round (0, 0) as sprites of their own, and have the keys of a looping animation.
local anim = import 'anim.libsonnet';
local svg = import 'svg.libsonnet';

local put(id, x, y, scale=1, more='') = '<use href="#%s" transform="translate(%.2f %.2f) scale(%.2f)" %s/>' % [id, x, y, scale, more];
local upright(id, colors) =
  '<linearGradient id="%s" x2="0" y2="1">' % id
  + std.join('', ['<stop offset="%.2f" stop-color="%s"/>' % [i / (std.length(colors) - 1), colors[i]] for i in std.range(0, std.length(colors) - 1)])
  + '</linearGradient>';

local balloon(scale, outer, inner, trim) =
  local gore(width, fill) = '<path d="M0-230C%(w).2f-230 %(x).2f-110 %(w).2f-10C%(a).2f 50 %(b).2f 100 %(c).2f 150H-%(c).2fC-%(b).2f 100-%(a).2f 50-%(w).2f-10C-%(x).2f-110-%(w).2f-230 0-230Z" fill="%(fill)s"/>'
                            % { w: 178 * width, x: 232 * width, a: 146 * width, b: 84 * width, c: 48 * width, fill: fill };
  local id = 'balloon' + outer[1:];
  '<g transform="scale(%.2f)">' % scale
  + |||
    <path d="M-44 160L-28 216M44 160L28 216M-14 160L-10 216M14 160L10 216" stroke="#7a5238" stroke-width="3"/><path d="M0 168q16 22 0 32q-16-10 0-32" fill="#ffb13d"/>
    <rect x="-36" y="216" width="72" height="50" rx="12" fill="#c48d54"/><path d="M-34 236h68M-32 251h64M-18 220v45M0 220v45M18 220v45" stroke="#9c6638" stroke-width="2.5"/><rect x="-41" y="210" width="82" height="14" rx="7" fill="#e6b87e"/>
  |||
  + gore(1, outer) + gore(0.8, inner) + gore(0.52, outer) + gore(0.19, inner)
  + '<clipPath id="%s">%s</clipPath><g clip-path="url(#%s)" fill="none" stroke="%s">' % [id, gore(1, 'none'), id, trim]
  + '<path d="M-200-20Q0 50 200-20" stroke-width="34"/><path d="M-200-20Q0 50 200-20" stroke="#fffaf0" stroke-width="14" stroke-linecap="round" stroke-dasharray="0 34"/></g>'
  + gore(1, 'url(#roundness)')
  + '<rect x="-52" y="144" width="104" height="20" rx="9" fill="%s"/><ellipse cx="-98" cy="-150" rx="16" ry="44" transform="rotate(38 -98 -150)" fill="#fff" opacity=".5"/></g>' % trim;

local shared = |||
  <radialGradient id="roundness" cx=".34" cy=".28" r=".8"><stop stop-color="#fff" stop-opacity=".35"/><stop offset=".45" stop-color="#fff" stop-opacity="0"/><stop offset=".55" stop-color="#5a3a7a" stop-opacity="0"/><stop offset="1" stop-color="#5a3a7a" stop-opacity=".45"/></radialGradient>
  <radialGradient id="halo"><stop stop-color="#fff3c4" stop-opacity=".9"/><stop offset=".4" stop-color="#ffe09a" stop-opacity=".35"/><stop offset="1" stop-color="#ffe09a" stop-opacity="0"/></radialGradient>
  <linearGradient id="fur" x2=".5" y2="1"><stop stop-color="#ffab5e"/><stop offset="1" stop-color="#e2662f"/></linearGradient>
|||;

// Three peaks, lit from the left, with their feet at y = 0.
local range(body, shade, snow, snowShade) = |||
  <path d="M-40 0V-110L150-290L290-170L470-370L690-130L800-210L880-160L1040-320L1320-70V0Z" fill="%s"/>
  <path d="M150-290L290-170L350 0H190L210-120L140-200ZM470-370L690-130L740 0H500L540-150L460-250ZM1040-320L1320-70V0H1070L1100-130L1030-220Z" fill="%s" opacity=".6"/>
  <path d="M150-290L78-222L120-232L140-200L172-236L228-223ZM470-370L378-268L428-282L460-250L500-286L566-265ZM1040-320L958-238L1004-252L1030-220L1066-256L1130-240Z" fill="%s"/>
  <path d="M150-290L140-200L172-236L228-223ZM470-370L460-250L500-286L566-265ZM1040-320L1030-220L1066-256L1130-240Z" fill="%s"/>
||| % [body, shade, snow, snowShade];

local flower(id, petal, heart) =
  '<g id="%s"><path d="M0 0Q8 40 0 90" fill="none" stroke="#3f8440" stroke-width="4"/><path d="M3 62Q14 36 36 36Q30 62 3 62" fill="#5da84a"/>' % id
  + svg.times(7, function(i) '<ellipse cy="-16" rx="8.5" ry="14" fill="%s" transform="rotate(%.2f)"/>' % [petal, i * 360 / 7])
  + '<circle r="9" fill="%s"/></g>' % heart;

local valley = [
  upright('dawn', ['#5fb0ee', '#9bd3f7', '#ffe3d0', '#ffc9a0']),
  upright('lake', ['#c4ecf4', '#6cc4ec', '#3f9cd8']),
  upright('puff', ['#ffffff', '#ffffff', '#fbe0e0']),
  upright('hill', ['#b4e07c', '#6fb850']),
  upright('meadow', ['#9ad45c', '#4f9e48', '#3a8444']),
  upright('haze', ['#ffd9c000', '#ffd9c0cc']),
  |||
    <defs><path id="cloud" d="M-130 30A34 34 0 0 1-104-28A56 56 0 0 1 0-58A48 48 0 0 1 80-24A30 30 0 1 1 110 30Z" fill="url(#puff)"/>
    <g id="tree"><ellipse cx="10" rx="44" ry="9" fill="#2f6a3c" opacity=".3"/><path d="M-6 0L-4-50H4L6 0Z" fill="#8a5a36"/><circle cx="-24" cy="-58" r="27" fill="#58a548"/><circle cx="24" cy="-58" r="27" fill="#478f42"/><circle cy="-84" r="37" fill="url(#leaf-ball)"/></g>
    <g id="cherry"><ellipse cx="10" rx="44" ry="9" fill="#2f6a3c" opacity=".3"/><path d="M-6 0L-4-50H4L6 0Z" fill="#8a5a36"/><circle cx="-27" cy="-60" r="27" fill="#ffb0c0"/><circle cx="27" cy="-60" r="27" fill="#f48fa8"/><circle cy="-84" r="36" fill="#ffc2ce"/>
      <path d="M-14-98h0M12-104h0M-34-62h0M4-76h0M30-62h0M-18-76h0" stroke="#fff" stroke-width="7" stroke-linecap="round"/></g>
    <g id="sheep"><ellipse cx="4" cy="2" rx="40" ry="8" fill="#2f6a3c" opacity=".3"/><path d="M-16 0v-20M16 0v-20" stroke="#4d4660" stroke-width="7" stroke-linecap="round"/>
      <path d="M-22-28h0M0-24h0M22-28h0" stroke="#e9e0e6" stroke-width="30" stroke-linecap="round"/><path d="M-24-34h0M-12-46h0M10-46h0M22-36h0M0-32h0" stroke="#fffaf0" stroke-width="30" stroke-linecap="round"/>
      <ellipse cx="-38" cy="-42" rx="12" ry="15" fill="#4d4660"/><path d="M-54-48h32" stroke="#4d4660" stroke-width="7" stroke-linecap="round"/><path d="M-43-43h0M-34-43h0" stroke="#fff" stroke-width="4" stroke-linecap="round"/><circle cx="-38" cy="-57" r="8" fill="#fffaf0"/></g>
    <path id="bird" d="M-22 0Q-10-14 0 2Q10-14 22-2" fill="none" stroke="#5a5478" stroke-width="4" stroke-linecap="round"/>
  |||,
  flower('bloom0', '#fffaf0', '#ffb92e'),
  flower('bloom1', '#ff7d72', '#7a3a4a'),
  flower('bloom2', '#ffd552', '#c9772a'),
  flower('bloom3', '#c3aaf7', '#fff0b0'),
  '</defs><rect width="1280" height="1060" fill="url(#dawn)"/><circle cx="740" cy="830" r="360" fill="url(#halo)"/><circle cx="740" cy="830" r="78" fill="#fff8dc"/>',
  put('cloud', 930, 290, 1.15),
  put('cloud', 210, 400, 1),
  put('cloud', 1100, 640, 0.8),
  put('cloud', 330, 700, 0.6, 'opacity=".8"'),
  put('bird', 760, 380, 1),
  put('bird', 812, 410, 0.75),
  put('bird', 742, 432, 0.6),
  '<g transform="translate(0 1050)">' + range('#a596e0', '#7c6cc4', '#fffaf0', '#dcd2f7') + '</g>',
  |||
    <rect y="880" width="1280" height="170" fill="url(#haze)"/><path d="M0 990Q200 930 420 1010T860 1010T1280 960V1060H0Z" fill="#78c4a4"/>
    <rect y="1046" width="1280" height="420" fill="url(#lake)"/><path d="M0 1046H1280V1090Q1000 1050 800 1066T400 1062T0 1084Z" fill="#58ac98" opacity=".5"/>
  |||,
  svg.scatter(46, 1, function(pick, i) '<path d="M0 0h-11l11-36l11 36z" fill="%s" transform="translate(%.2f 1048) scale(%.2f)"/>' % [['#4a9e84', '#5cb08e'][i % 2], 28 * i + pick(1, 0, 20), pick(2, 0.6, 1.3)]),
  svg.scatter(40, 2, function(pick, i) '<path d="M%.2f %.2fh%.2f" stroke="#fff" stroke-width="4" stroke-linecap="round" opacity=".6"/>' % [700 + pick(1, -1, 1) * (30 + 7 * i), 1072 + 7 * i, pick(2, 20, 70)]),
  |||
    <path d="M0 1110Q240 1090 440 1200Q560 1270 640 1380H0Z" fill="#f3dfae" transform="translate(16 10)"/><path d="M0 1110Q240 1090 440 1200Q560 1270 640 1380H0Z" fill="url(#hill)"/>
    <g transform="translate(360 1250)"><ellipse cx="14" rx="104" ry="13" fill="#2f6a3c" opacity=".3"/><path d="M-46-150h20v50h-20z" fill="#c9a58a"/><path d="M-84 0V-70H-20V0Z" fill="#ecd9b8"/><path d="M-26 0V-72L26-128L78-72V0Z" fill="#fffaf0"/>
      <path d="M-98-64L-52-132H26L-32-64Z" fill="#ef6f5e"/><path d="M-32-66L26-132L88-66" fill="none" stroke="#c94c44" stroke-width="11" stroke-linejoin="round" stroke-linecap="round"/>
      <path d="M10 0V-36a16 16 0 0 1 32 0V0Z" fill="#4a94d0"/><circle cx="26" cy="-82" r="11" fill="#82c4f2" stroke="#dfab6b" stroke-width="4"/><path d="M-68-48h26v24h-26z" fill="#82c4f2" stroke="#fffaf0" stroke-width="4"/></g>
  |||,
  put('tree', 130, 1170, 1.1),
  put('cherry', 232, 1230, 1.2),
  put('tree', 500, 1290, 0.75),
  '<path d="M0 1340Q300 1300 600 1350Q900 1300 1280 1210V1760H0Z" fill="url(#meadow)"/>',
  '<path d="M372 1248C430 1300 300 1340 400 1420S380 1560 300 1640H520C580 1540 600 1460 490 1396S480 1300 400 1248Z" fill="#f3dfae"/>',
  put('tree', 1140, 1290, 1.6),
  put('cherry', 990, 1340, 1.8),
  put('sheep', 800, 1400, 1.15),
  put('sheep', 690, 1392, 0.75),
  svg.scatter(90, 3, function(pick, i) '<path d="M%.2f %.2fl-7-16m7 16l2-22m-2 22l10-14" stroke="#3f8440" stroke-width="3" stroke-linecap="round" opacity=".45"/>' % [pick(1, 0, 1280), pick(2, 1370, 1640)]),
  svg.scatter(70, 4, function(pick, i) put('bloom' + i % 4, (i * 489) % 1280 + pick(1, -30, 30), 1425 + 2.6 * i, 0.55 + i * 0.014)),
];

local foxTail = |||
  <path id="brush" d="M0 0C70 20 190 0 200-100C204-150 180-196 140-224C146-160 100-150 66-116C40-90 30-66 0-60Z" fill="url(#fur)"/>
  <path d="M200-100C204-150 180-196 140-224C144-180 126-164 102-146L134-142L136-112L164-124L176-92Z" fill="#fff6ea"/>
|||;

local fox = |||
  <ellipse cx="40" cy="4" rx="190" ry="26" fill="#5a66b8" opacity=".35"/>
  <path d="M-56-220C-100-150-132-70-104-16Q-96 4-60 4H70Q108 4 114-20C136-80 100-150 56-220Z" fill="url(#fur)"/>
  <path d="M-46-210C-56-140-30-90 0-56C30-90 56-140 46-210Z" fill="#fff6ea"/>
  <path d="M-62-110Q-50-50-52 0M62-110Q50-50 52 0M0-56V0" fill="none" stroke="#c9542a" stroke-width="4" stroke-linecap="round"/>
  <path d="M-52-40h46v32q0 16-26 16t-24-16zM6-40h46l4 32q2 16-24 16T6-8z" fill="#5a3a44"/>
  <path d="M30-196l40 4l18 96l-44 8z" fill="#2f9e90"/><path d="M40-128l40-7M43-110l40-7" stroke="#fff6ea" stroke-width="6"/>
  <path d="M-72-228Q0-196 72-228Q86-204 72-186Q0-150-72-186Q-86-204-72-228Z" fill="#45c4ac"/><path d="M-74-202Q0-168 74-202" fill="none" stroke="#fff6ea" stroke-width="7" stroke-dasharray="0 17" stroke-linecap="round"/>
  <g transform="translate(0 -286) rotate(-8)">
    <g id="ear"><path d="M-92-24Q-112-90-92-146Q-40-122-20-70Z" fill="#f08440"/><path d="M-80-46Q-92-84-84-118Q-54-100-44-68Z" fill="#5a3a44"/></g><use href="#ear" transform="scale(-1 1)"/>
    <path d="M0-86C60-86 98-50 104-6L128 22C96 62 40 84 0 84S-96 62-128 22L-104-6C-98-50-60-86 0-86Z" fill="url(#fur)"/>
    <path d="M-128 22C-80 0-30 10 0 50C30 10 80 0 128 22C96 62 40 84 0 84S-96 62-128 22Z" fill="#fff6ea"/>
    <path d="M-62 2q16-20 32 0M30 2q16-20 32 0M-14 64q7 8 14 0q7 8 14 0" fill="none" stroke="#4a3040" stroke-width="5" stroke-linecap="round"/>
    <path d="M-14 42Q0 34 14 42Q10 58 0 59Q-10 58-14 42Z" fill="#4a3040"/><path d="M-74 34h10M64 34h10" stroke="#ffb0a0" stroke-width="18" stroke-linecap="round"/>
    <ellipse cx="-44" cy="-54" rx="24" ry="10" transform="rotate(-28 -44 -54)" fill="#ffd9a8" opacity=".6"/>
  </g>
|||;

local winter = [
  upright('night', ['#171a52', '#27307e', '#4a5cb0', '#a08ad0']),
  upright('drift', ['#dfe8ff', '#9aaae8']),
  upright('bank', ['#f6f9ff', '#c2cdf5', '#aab6ee']),
  |||
    <linearGradient id="curtain" x2="0" y2="1"><stop stop-color="#c070ff" stop-opacity="0"/><stop offset=".45" stop-color="#7a9cff" stop-opacity=".3"/><stop offset=".88" stop-color="#5cffc4" stop-opacity=".85"/><stop offset="1" stop-color="#d0ffe8" stop-opacity="0"/></linearGradient>
    <filter id="veil" x="-5%" y="-5%" width="110%" height="110%"><feGaussianBlur stdDeviation="5"/></filter>
    <defs><g id="tier"><path d="M0-80Q30-24 66 0Q0 22-66 0Q-30-24 0-80Z" fill="#1f6474"/><path d="M0-80Q30-24 66 0Q30 12 0 11Z" fill="#174c66"/><path d="M0-82Q20-42 42-20Q28-10 18-22Q4-4-10-20Q-28-2-50-14Q-22-40 0-82Z" fill="#eef4ff"/></g>
    <g id="pine"><ellipse cx="8" rx="66" ry="10" fill="#5a66b8" opacity=".35"/><path d="M-8 0V-40H8V0Z" fill="#5a3a44"/><use href="#tier" y="-34"/><use href="#tier" transform="translate(0 -84) scale(.8)"/><use href="#tier" transform="translate(0 -128) scale(.58)"/></g>
    <path id="twinkle" d="M0-16Q2-2 16 0Q2 2 0 16Q-2 2-16 0Q-2-2 0-16Z" fill="#fff6d0"/>
    <g id="pane"><circle r="80" fill="url(#halo)"/><rect x="-24" y="-26" width="48" height="52" rx="5" fill="#ffd766"/><path d="M0-26V26M-24 0H24M-24-26h48v52h-48z" fill="none" stroke="#5a3a34" stroke-width="5"/></g></defs>
    <rect width="1280" height="1120" fill="url(#night)"/>
  |||,
  svg.scatter(170, 5, function(pick, i) '<circle cx="%.2f" cy="%.2f" r="%.2f" fill="#fff" opacity="%.2f"/>' % [pick(1, 0, 1280), pick(2, 100, 900), pick(3, 1.2, 3), pick(4, 0.4, 1)]),
  '<g filter="url(#veil)" fill="url(#curtain)">',
  svg.scatter(108, 6, function(pick, i)
    local near = pick(1, 260, 370), far = pick(2, 130, 210);
    '<rect x="%d" y="%.2f" width="14" height="%.2f"/><rect x="%d" y="%.2f" width="14" height="%.2f" opacity=".5"/>'
    % [12 * i, 560 + 1.1 * i + 80 * std.sin(i / 9) - near, near, 12 * i, 350 + 60 * std.sin(i / 12 + 3.6) - far, far]),
  '</g><circle cx="880" cy="340" r="210" fill="url(#halo)" opacity=".6"/><circle cx="880" cy="340" r="76" fill="#fff6d8"/>',
  '<g fill="#f0dfb4"><circle cx="856" cy="318" r="15"/><circle cx="908" cy="362" r="20"/><circle cx="862" cy="380" r="8"/><circle cx="906" cy="304" r="7"/></g>',
  svg.scatter(12, 7, function(pick, i) put('twinkle', 100 + 95 * i, pick(1, 200, 740), pick(2, 0.5, 1.2))),
  '<g transform="translate(1280 1100) scale(-1 1)">' + range('#4a58a8', '#6f80cc', '#b4c2f5', '#eef4ff') + '</g>',
  svg.scatter(44, 8, function(pick, i) '<path d="M0-90l16 40h-8l18 50h-52l18-50h-8z" fill="#26407e" transform="translate(%.2f 1090) scale(%.2f)"/>' % [30 * i + pick(1, -10, 10), pick(2, 0.7, 1.3)]),
  '<path d="M0 1050Q300 1110 640 1076T1280 1060V1760H0Z" fill="url(#drift)"/>',
  put('pine', 1040, 1140, 1.4),
  put('pine', 650, 1110, 0.8),
  |||
    <g transform="translate(850 1180)"><ellipse cy="26" rx="230" ry="56" fill="url(#halo)"/>
      <path d="M78-250c-30-40 30-60 6-100s30-70 60-90" fill="none" stroke="#fff" stroke-width="26" stroke-linecap="round" opacity=".4" filter="url(#veil)"/>
      <path d="M60-236h38v90h-38z" fill="#7a6484"/><rect x="52" y="-248" width="54" height="18" rx="9" fill="#f6f9ff"/>
      <path d="M-130 0V-112L0-218L130-112V0Z" fill="#a8603e"/><path d="M-130-20h260M-130-44h260M-130-68h260M-130-92h260M-124-116h248M-94-140h188M-64-164h128" stroke="#7a4232" stroke-width="4"/>
      <path d="M-152-98L0-220L152-98" fill="none" stroke="#5a3a34" stroke-width="18" stroke-linecap="round" stroke-linejoin="round"/><path d="M-156-112L0-236L156-112" fill="none" stroke="#f6f9ff" stroke-width="28" stroke-linecap="round" stroke-linejoin="round"/>
      <use href="#pane" x="-78" y="-58"/><use href="#pane" x="78" y="-58"/><use href="#pane" transform="translate(0 -146) scale(.6)"/>
      <path d="M-27 0V-60a27 27 0 0 1 54 0V0Z" fill="#d9504a"/><circle cy="-56" r="11" fill="none" stroke="#3f9460" stroke-width="7"/><path d="M-150 8Q-90-16-30 4H30Q90-16 150 8Z" fill="#e6ecff"/></g>
  |||,
  put('pine', 330, 1150, 1.2),
  put('pine', 190, 1270, 2.2),
  put('pine', 1170, 1330, 2.3),
  '<path d="M0 1330Q400 1260 760 1340T1280 1370V1760H0Z" fill="url(#bank)"/>',
  svg.times(9, function(i) '<ellipse cx="%.2f" cy="%.2f" rx="%.2f" ry="%.2f" fill="#8494dc" opacity=".6"/>' % [850 - 2 * i * i + i % 2 * 24, 1206 + 14 * i, 6 + i * 0.6, 3 + i * 0.3]),
  svg.scatter(40, 9, function(pick, i) put('twinkle', pick(1, 100, 1180), pick(2, 1340, 1600), pick(3, 0.2, 0.45))),
  // A lantern in the snow.
  |||
    <g transform="translate(900 1480)"><ellipse rx="170" ry="44" fill="url(#halo)"/><circle cy="-56" r="150" fill="url(#halo)"/><circle cy="-124" r="17" fill="none" stroke="#4a3a58" stroke-width="5"/>
      <path d="M-30-10L-36-92H36L30-10Z" fill="#ffdf86" stroke="#4a3a58" stroke-width="6"/><path d="M0-76q20 32 0 46q-20-14 0-46" fill="#ff9a3d"/><path d="M-46-90L-14-118H14L46-90ZM-38-14h76v16h-76z" fill="#4a3a58"/></g>
  |||,
];

local bobbing(height, sway) = { position: anim.wave([0, height]), rotation: anim.wave(sway, phase=0.3) };

{
  shared:: shared,
  valley: {
    scenery: std.join('', valley),
    movers: [
      { name: 'farBalloon', at: [910, 590], size: [180, 230], drawing: balloon(0.42, '#8468cf', '#e8defc', '#ffcb52'), seconds: 9, motion: bobbing(-0.25, 2) },
      { name: 'balloon', at: [520, 500], size: [430, 570], drawing: balloon(1.05, '#ff7565', '#fff0d0', '#35b5a0'), seconds: 7, motion: bobbing(0.22, 1.6) },
      {
        name: 'boat',
        at: [800, 1220],
        size: [170, 300],
        drawing: |||
          <ellipse cy="22" rx="72" ry="9" fill="#2f7ab8" opacity=".45"/><path d="M0 0V-142" stroke="#8a5a36" stroke-width="4"/><path d="M5-134Q58-80 62-14H5Z" fill="#fffaf0"/><path d="M-5-112Q-44-64-52-14H-5Z" fill="#ffcb52"/>
          <path d="M0-146l22 7l-22 7z" fill="#ff7565"/><path d="M-64-6H68Q56 22 36 22H-38Q-56 22-64-6Z" fill="#dd5f53"/><path d="M-60 2H64" stroke="#fffaf0" stroke-width="4"/>
        |||,
        seconds: 4,
        motion: bobbing(0.04, 3),
      },
    ],
  },
  winter: {
    scenery: std.join('', winter),
    movers: [
      { name: 'foxTail', at: [570, 1456], size: [420, 460], drawing: foxTail, seconds: 3, motion: { rotation: anim.wave(7) } },
      { name: 'fox', at: [500, 1476], size: [480, 900], drawing: fox, seconds: 4, motion: { scale: anim.wave([0.006, 0.014, 0]) } },
    ],
  },
}
