local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A bronze bowl on its silk ring cushion, on a straw mat, seen from the front and above. The bowl's rim is `rim`
// across its middle and `rimY` above the mat.
local rim = 1.62, bowlY = 0.42, rimY = bowlY + 1.08;
local bowlLayer = 12, rimLayer = 13;
// The mallet hangs from the hand, `stick` above its head; laid on the rim it leans out by `lean`.
local stick = 2.4, lean = 15, head = 0.17;
local sin(d) = std.sin(d * 3.14159265 / 180), cos(d) = std.cos(d * 3.14159265 / 180);
local onRim = -20;

local bronze = stage.metal('#c98d45') { gloss: 0.82, metal: 0.85, rim: 0.15, rimColor: '#ffe2a0' };
local darkBronze = stage.metal('#9a6a34') { gloss: 0.6, metal: 0.7 };

local bowl = m.lathe([
  [0, 0],
  [0.78, 0],
  [1.08, 0.12],
  [1.36, 0.36],
  [1.54, 0.66],
  [1.61, 0.94],
  [rim, 1.06],
  [rim - 0.03, 1.08],
  [rim - 0.1, 1.07],
  [rim - 0.12, 0.96],
  [1.44, 0.66],
  [1.2, 0.36],
  [0.8, 0.18],
  [0, 0.14],
], smooth=2) { detail: 1.7 };

// A faint glowing ring at the rim, grown outwards by the halo as a wave of sound.
local wave(name) = stage.solid(name, m.torus(rim + 0.04, 0.03) { detail: 1.6 }, 'songBo/wave', [0, rimY, 0]) {
  active: false,
  MeshRenderer+: { castsShadows: false },
};

kit.olderToy('enterGame_songBo', 'songBo', '颂钵', 'Singing Bowl', 'honey') {
  SingingBowl: {
    puntatore: '/Marker',
    collisore: '/RimMiddle',
    mazza: '/Pivot/Mallet',
    pernoMazza: '/Pivot',
    pernoCamera: '/Camera',
    lerpSpeed: 14,
    modificatoreVolume: 0.0007,
    velocitaFadeOutVolume: 0.22,
    volumeLerpSpeed: 2.5,
    suono: '/Song',
    suonoDong: '/Strike',
    suonoDongClip: 'songBo/dong',
    sogliaTap: 0.22,
    teleCamera: '/Camera',
    layerMask: [bowlLayer],
    layerMask2: [rimLayer],
  },
  BowlHalo: {
    bowl: '.',
    anelli: ['/Wave1', '/Wave2', '/Wave3'],
    anelloColpo: '/StrikeWave',
    segno: '/Marker/Glow',
    colore: '#ffe7a8b0',
  },
  children: [
    stage.camera([0, 7.6, -8.4], at=[0, 0.55, 0.5], fieldOfView=44, hue='honey') { Sky+: stage.haze(18, 40) },
    stage.light(softness=0.25) { Light+: { intensity: 0.95, shadowStrength: 0.45 } },
    stage.backdrop('Floor', m.plane([40, 40]), stage.wood('#c99862', 5), [0, -0.02, 6]),
    stage.backdrop('Wall', m.plane([40, 24]), stage.matte(kit.palette.cream.dark) { rim: 0 }, [0, 10, 13], [-90, 0, 0]),
    stage.backdrop('Skirting', m.box([40, 0.5, 0.3], 0.06), stage.wood('#9c6638', 6), [0, 0.25, 12.8]),
    // A candle and a stick of incense at the back, to keep the bowl company.
    stage.solid('Candle', m.cylinder(0.34, 1.0, 0.06), stage.clay('#fff3dc'), [-2.5, 0.5, 4.6]) {
      children: [
        stage.solid('Wick', m.cylinder(0.025, 0.16), stage.matte('#3d3a50'), [0, 0.56, 0]),
        stage.solid('Flame', m.ellipsoid([0.09, 0.2, 0.09]), stage.glowing('#ffcb52'), [0, 0.78, 0]) {
          children: [stage.solid('Glow', m.sphere(0.28), stage.glowing('#ffeeb860') { transparent: true }, [0, -0.02, 0]) { MeshRenderer+: { castsShadows: false } }],
        },
      ],
    },
    stage.solid('Burner', m.cylinder(0.42, 0.22, 0.08), stage.clay(kit.palette.mint.dark), [2.6, 0.11, 4.4]) {
      children: [stage.solid('Incense', m.cylinder(0.018, 1.5), stage.matte('#9c6638'), [0, 0.86, 0], [0, 0, 8])],
    },
    { name: 'Mat', position: [0, 0.01, 0], rotation: [90, 0, 0], SpriteRenderer: { sprite: 'songBo/straw', size: [5.4, 5.4] } },
    stage.solid('Cushion', m.group([
      m.cylinder(1.25, 0.2, 0.08) { position: [0, 0.16, 0], color: '#b84a3e' },
      m.torus(1.08, 0.3) { position: [0, 0.3, 0], color: kit.palette.coral.dark },
      m.torus(1.24, 0.035) { position: [0, 0.55, 0], color: kit.palette.honey.mid },
    ]), stage.rubber() { gloss: 0.55, rim: 0.35, rimColor: '#ffd9d0' }),
    stage.solid('Bowl', bowl, bronze, [0, bowlY, 0]) {
      children: [
        stage.solid('Bands', m.group([
          m.torus(1.612, 0.02) { position: [0, 0.9, 0] },
          m.torus(1.445, 0.016) { position: [0, 0.44, 0] },
        ]), darkBronze),
      ],
    },
    { name: 'BowlShape', layer: bowlLayer, position: [0, bowlY, 0], MeshCollider: { mesh: bowl { detail: 0.5, smooth: 0 }, convex: true } },
    { name: 'RimSurface', layer: rimLayer, position: [0, rimY, 0], BoxCollider: { size: [16, 0.02, 16] } },
    { name: 'RimMiddle', position: [0, rimY, 0] },
    {
      name: 'Marker',
      position: [0, rimY, -rim],
      children: [stage.solid('Glow', m.sphere(0.16), 'songBo/wave') { active: false, MeshRenderer+: { castsShadows: false } }],
    },
    wave('Wave1'),
    wave('Wave2'),
    wave('Wave3'),
    wave('StrikeWave'),
    // Waiting at the front right, the way a player leaves it.
    kit.group('Pivot', [
      {
        name: 'Mallet',
        position: [0, stick * cos(lean) - head, rim + head + stick * sin(lean)],
        rotation: [onRim, 0, 0],
        children: [
          kit.group('Held', [
            stage.solid('Stick', m.cylinder(0.075, stick - 0.2, 0.03), stage.wood('#b97a44', 10), [0, -stick / 2 + 0.1, 0]),
            stage.solid('Head', m.capsule(head, 0.62), stage.clay('#8a5a3e') { gloss: 0.1 }, [0, -stick + 0.1, 0]),
            stage.solid('Knob', m.sphere(0.11), stage.wood('#9c6638', 10), [0, 0, 0]),
          ]) { rotation: [lean - onRim, 0, 0] },
        ],
      },
    ], [0, rimY, 0]) { rotation: [0, 140, 0] },
    { name: 'Song', AudioPlayer: { clip: 'songBo/sing', loop: true, playOnEnable: true, volume: 0 } },
    { name: 'Strike', AudioPlayer: {} },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '轻点钵身敲一下；按住钵口转圈，它就唱起来', 'Tap the bowl to strike it; hold the rim and circle it to make it sing', 900, [0, 200])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
