local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// Chance in [0, 1), the same for the same two numbers.
local chance(i, salt) = std.parseHex(std.md5('%d/%d' % [i, salt])[0:5]) / 1048576;
local sky = 180;

// A point of the sky `up` above the horizon (-1 to 1) and `round` of the way round from +z.
local onSky(up, round, radius=sky) =
  local flat = std.sqrt(std.max(0, 1 - up * up));
  [radius * flat * std.sin(round * 2 * 3.14159265), radius * up, radius * flat * std.cos(round * 2 * 3.14159265)];

local tints = ['#ffffff', '#fff4d6', '#dce8ff', '#ffffff', '#ffe2c4', '#cfe0ff'];

// Stars scattered evenly over the sky, a few of them large and bright.
local stars(count, salt, size, spread) = m.group([
  local up = -0.1 + 1.1 * chance(i, salt), bright = chance(i, salt + 2);
  m.sphere(size * (0.6 + spread * bright * bright)) {
    detail: 0.3,
    position: onSky(up, chance(i, salt + 1)),
    color: tints[i % std.length(tints)],
  }
  for i in std.range(0, count - 1)
]);

// The band of the galaxy: faint stars crowded about a great circle that leans across the sky.
local band = m.group([
  local along = chance(i, 71), off = (chance(i, 72) + chance(i, 73) - 1) * 0.16;
  local lean = 0.9, x = std.cos(along * 2 * 3.14159265), z = std.sin(along * 2 * 3.14159265);
  local p = [x, z * std.sin(lean) + off, z * std.cos(lean)];
  local n = std.sqrt(p[0] * p[0] + p[1] * p[1] + p[2] * p[2]);
  m.sphere(0.45 + 0.45 * chance(i, 74)) {
    detail: 0.18,
    position: [sky * p[0] / n, sky * std.abs(p[1] / n), sky * p[2] / n],
    color: if i % 3 == 0 then '#e4dcff' else '#c8d8ff',
  }
  for i in std.range(0, 719)
]);

// Low hills all round, so that the horizon is always somewhere.
local hills = m.hills([700, 700], [
  local round = (i + chance(i, 81)) / 14, far = 120 + 60 * chance(i, 82);
  { at: [far * std.sin(round * 2 * 3.14159265), far * std.cos(round * 2 * 3.14159265)], radius: 40 + 30 * chance(i, 83), height: 10 + 16 * chance(i, 84) }
  for i in std.range(0, 13)
]) { cells: 48 };

// Fireflies over the meadow, near and far.
local fireflies = m.group([
  local round = chance(i, 101), far = 12 + 70 * chance(i, 102);
  m.sphere(0.08 + 0.004 * far) {
    detail: 0.2,
    position: [far * std.sin(round * 2 * 3.14159265), -1.2 + 4 * chance(i, 103), far * std.cos(round * 2 * 3.14159265)],
    color: if i % 3 == 0 then '#fff3a0' else '#d8ff9a',
  }
  for i in std.range(0, 89)
]);

local moonUp = 0.31, moonRound = 0.04;
local moon = m.group([
  m.sphere(7) { detail: 1.3, color: '#fff3cf' },
  // Craters on the side that faces the middle of the sky, where the camera stands.
  [
    m.sphere(0.7 + 0.6 * chance(i, 91)) {
      detail: 0.3,
      position: onSky(-moonUp + 0.55 * (chance(i, 92) - 0.5), moonRound + 0.5 + 0.12 * (chance(i, 93) - 0.5), 6.1),
      color: '#e6d499',
    }
    for i in std.range(0, 5)
  ],
]);

kit.game('ab2_', 'enterGame_xingKong') {
  enterGame_xingKong: { teachHand: '#Hand', cameraTrans: '#Camera' },
  CameraGyroController: {
    pernoCamera: '#Pivot',
    telecameraTrans: '#Camera',
    txt: '#Txt',
    txtOriginPar: '#Sky',
    mainCamera: '#Camera',
    objectRenderer: '#Txt/HintStar',
  },
  AudioPlayer: { clip: 'xingKong/night', loop: true, playOnEnable: true },
  children: [
    kit.group('Pivot', [
      stage.camera([0, 0, 0], at=[0, 0.42, 1], fieldOfView=62, hue='lilac') {
        position: null,
        Sky: { top: '#0a0f30', horizon: '#4a3f88', bottom: '#2a2560', horizonHeight: 0.3 },
        children: [
          { name: 'Eye' },
          {
            name: 'Txt',
            active: false,
            position: [0, 5, 34],
            scale: [0.02, 0.02, 0.02],
            Canvas: { space: 'World' },
            children: [
              kit.motionHint(['转动手机，看看四周的星空', 'Turn your phone to look round the sky'],
                             ['拖动屏幕或按方向键看星空', 'Drag, or press the arrows, to look round'],
                             cap='←→',
                             width=860) { MotionHint+: { bouncesOnTouch: false } },
              // A little star above the words; once it is out of sight, so is the hint.
              stage.solid('HintStar', m.extrusion(m.star(46, 20), 12, 4) { color: '#ffd76a' }, stage.glowing('#ffffff'), [0, 100, 0]) {
                MeshRenderer+: { castsShadows: false, receivesShadows: false },
              },
            ],
          },
        ],
      },
    ], [0, 1.7, 0]),
    kit.group('Sky', [
      stage.solid('Stars', stars(560, 1, 0.75, 1.9), stage.glowing('#ffffff')) { MeshRenderer+: { castsShadows: false, receivesShadows: false } },
      stage.solid('Galaxy', band, stage.glowing('#ffffff')) { MeshRenderer+: { castsShadows: false, receivesShadows: false } },
      stage.solid('Moon', moon, stage.glowing('#ffffff'), onSky(moonUp, moonRound, 150)) { MeshRenderer+: { castsShadows: false, receivesShadows: false } },
      // The ground, a bowl that hides the stars below the horizon.
      stage.solid('Ground', m.sphere(170) { from: -90, to: 1, inside: true, detail: 0.6, color: [[0, '#0c0f2c'], [1, '#262a60']] }, stage.glowing('#ffffff')) { MeshRenderer+: { castsShadows: false, receivesShadows: false } },
      stage.solid('Fireflies', fireflies, stage.glowing('#ffffff')) { MeshRenderer+: { castsShadows: false, receivesShadows: false } },
      stage.solid('Hills', hills, stage.glowing('#10143a')) { MeshRenderer+: { castsShadows: false, receivesShadows: false } },
    ]),
    kit.canvas('GameCanvas', [
      kit.image('Hand', 'moKuai/hand', [-100, -420], [190, 190]) { active: false },
    ]),
  ],
}
