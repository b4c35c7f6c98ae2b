local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A cube `size` across, turned so that its top and two of its sides face the camera. The five buttons are on the
// left side, the joystick, the dial and the smooth pad on the right, and the ball, the thumb wheels and the rocker
// switch on top.
local size = 2.8, h = size / 2, cells = 7;
local call(handler, with=null) = [{ call: 'FidgetCube.' + handler } + (if with == null then {} else { with: with })];
local held(name) = {
  onPress: call('Entra' + name),
  onKeep: call('Keep' + name),
  onRelease: call('Lascia' + name),
};
local soft(color) = stage.plastic(color) { gloss: 0.6, rim: 0.25 };
local buttonColors = [kit.palette.coral.mid, kit.palette.honey.mid, kit.palette.mint.mid, kit.palette.sky.mid, kit.palette.lilac.mid];
local buttonAt = [[-0.72, 0.5], [0, 0.5], [0.72, 0.5], [-0.36, -0.5], [0.36, -0.5]];

// Each button stands in a socket whose x points out of the face: a press moves it in along x.
local button(i) = {
  name: 'Socket' + (i + 1),
  position: [buttonAt[i][0], buttonAt[i][1], 0],
  rotation: [0, 90, 0],
  children: [
    stage.solid('Ring', m.torus(0.3, 0.05) { rotation: [0, 0, 90] }, soft('#f4f0fa'), [0.01, 0, 0]),
    stage.solid('Button' + (i + 1), m.group([
      m.cylinder(0.26, 0.26, 0.06) { rotation: [0, 0, 90] },
      m.dome(0.26) { scale: [1, 0.35, 1], rotation: [0, 0, -90], position: [0.13, 0, 0] },
    ]), soft(buttonColors[i]), [0.1, 0, 0]) {
      BoxCollider: { size: [0.3, 0.56, 0.56], center: [0.05, 0, 0] },
      Touchable: { onPress: call('PremiBottone', i) },
    },
  ],
};

// A flat wheel with teeth, turned about its own up; a stripe shows how far.
local gearColors = [kit.palette.honey.mid, kit.palette.coral.mid, kit.palette.mint.mid];
local gear(i, position) = stage.solid('Gear' + (i + 1), m.group([
  m.cylinder(0.3, 0.16, 0.03),
  m.box([0.1, 0.15, 0.12], 0.02) { position: [0, 0, 0.33], repeat: { count: 14, rotation: [0, 360 / 14, 0] } },
  m.box([0.08, 0.02, 0.34]) { position: [0, 0.085, 0.12], color: '#ffffff' },
  m.cylinder(0.08, 0.18) { color: '#dcd6e6' },
]), soft(gearColors[i]), position) {
  BoxCollider: { size: [0.7, 0.1, 0.7] },
  Touchable: { onPress: call('PrendiIngranaggio', i), onDrag: call('GiraIngranaggio') },
};

kit.olderToy('enterGame_moFang', 'moFang', '解压魔方', 'Fidget Cube', 'honey') {
  FidgetCube: {
    coloriCasuali: [kit.palette.sky.mid, kit.palette.lilac.mid, kit.palette.mint.mid, kit.palette.coral.mid, '#5c5672'],
    materialePlastica: 'moFang/plastic',
    bottoni: ['#Button' + (i + 1) for i in std.range(0, 4)],
    suonoBottone: 'moFang/click',
    sfera: '#Ball',
    sferaY: '#BallCarrier',
    velocitaRotazioneSferaY: -30000,
    velocitaRotazioneSferaX: 30000,
    suonoSfera: 'moFang/roll',
    interruttore: '#Rocker',
    velocitaInterruttore: 0.35,
    suonoInterrutore: 'moFang/clack',
    boxColliderInterruttoreSu: '#SwitchUp',
    boxColliderInterruttoreGiu: '#SwitchDown',
    ingranaggi: ['#Gear' + (i + 1) for i in std.range(0, 2)],
    velocitaIngranaggio: -40000,
    suonoIngranaggio: 'moFang/ratchet',
    joystick: '#Stick',
    centroJoystick: '#StickCentre',
    inclinazioneJoystick: 0.45,
    audioSourceJoystick: '#StickHum',
    girello: '#Dial',
    centroGirello: '#DialCentre',
    audioSourceGirello: '#DialHum',
    audioSourceBreathe: '#PadHum',
  },
  children: [
    stage.camera([0, 5.8, -9.9], at=[0, 0.15, 0], fieldOfView=40, hue='mint'),
    stage.light(softness=0.15) { Light+: { intensity: 0.95, shadowStrength: 0.35 } },
    stage.backdrop('Wall', m.box([60, 40, 0.2]) { color: [[0, '#c9f2e0'], [1, '#eafaf3']] }, stage.matte() { rim: 0 }, [0, 12, 16]),
    stage.backdrop('Desk', m.box([40, 0.4, 40], 0.1), stage.wood('#ecc99e', 7) { grain: 0.3 }, [0, -h - 0.2, 0]),
    {
      name: 'Cube',
      rotation: [0, 45, 0],
      children: [
        stage.solid('Body', m.box([size, size, size], size / cells) { detail: 1.5 }, 'moFang/plastic') { layer: 'NoRays' },
        // The left side: five buttons.
        kit.group('Buttons', [button(i) for i in std.range(0, 4)], [0, 0, -h]),
        // The right side, whose x runs along the cube's z: the joystick, the dial and the pad.
        {
          name: 'Controls',
          position: [h, 0, 0],
          rotation: [0, -90, 0],
          children: [
            stage.solid('Boot', m.lathe([[0.3, 0], [0.27, 0.07], [0.18, 0.14], [0.09, 0.17], [0, 0.17]], 2) { rotation: [-90, 0, 0] }, stage.rubber('#5c5672'), [-0.5, 0.5, 0]),
            { name: 'StickCentre', position: [-0.5, 0.5, 0.6] },
            {
              name: 'Stick',
              position: [-0.5, 0.5, 0],
              rotation: [0, 0, 90],
              BoxCollider: { size: [0.45, 0.45, 0.5], center: [0, 0, -0.32] },
              Touchable: held('Joystick') { onDrag: call('GiraJoystick') },
              children: [
                stage.solid('Shaft', m.cylinder(0.07, 0.36) { rotation: [90, 0, 0] }, stage.metal(), [0, 0, -0.2]),
                stage.solid('Knob', m.sphere(0.2) { scale: [1, 1, 0.8] }, soft(kit.palette.coral.mid), [0, 0, -0.42]),
              ],
            },
            {
              name: 'DialCentre',
              position: [-0.45, -0.45, 0],
              children: [
                stage.solid('Dial', m.group([
                  m.cylinder(0.4, 0.16, 0.05) { rotation: [90, 0, 0], position: [0, 0, -0.08] },
                  m.box([0.05, 0.05, 0.17]) { position: [0, 0.4, -0.08], repeat: { count: 24, rotation: [0, 0, 15] }, color: '#e6e0ee' },
                  m.sphere(0.07) { position: [0, 0.27, -0.17], color: kit.palette.coral.mid },
                ]), soft('#fffaf0')) {
                  BoxCollider: { size: [0.95, 0.95, 0.3], center: [0, 0, -0.1] },
                  Touchable: held('Girello') { onDrag: call('GiraGirello') },
                },
              ],
            },
            stage.solid('Pad', m.group([
              m.ellipsoid([0.42, 0.9, 0.05]) { color: '#f4f0fa' },
              m.ellipsoid([0.32, 0.78, 0.04]) { position: [0, 0, -0.02], color: '#ffffff' },
            ]), stage.plastic() { gloss: 0.95, rim: 0.4 }, [0.55, 0, 0]) {
              BoxCollider: { size: [0.9, 1.85, 0.24] },
              Touchable: held('Breathe') { onDrag: call('Breathe') },
            },
          ],
        },
        // The top: the ball in its cup, three wheels and the rocker.
        stage.solid('Cup', m.torus(0.44, 0.07), soft('#f4f0fa'), [-0.7, h, -0.7]),
        {
          name: 'BallCarrier',
          position: [-0.7, h, -0.7],
          children: [
            stage.solid('Ball', m.group([m.sphere(0.4) { color: '#fffaf0' }] + [
              m.sphere(0.12) { position: p, color: kit.palette.coral.mid }
              for p in [[0, 0.36, 0], [0.36, 0, 0], [0, 0, 0.36], [-0.36, 0, 0], [0, 0, -0.36], [0, -0.36, 0], [0.21, 0.21, 0.21], [-0.21, 0.21, -0.21]]
            ]), stage.plastic()) {
              SphereCollider: { radius: 0.45 },
              Touchable: { onDrag: call('GiraSfera') },
            },
          ],
        },
        gear(0, [0.62, h + 0.05, -0.62]),
        gear(1, [0, h + 0.05, 0]),
        gear(2, [-0.62, h + 0.05, 0.62]),
        {
          name: 'Switch',
          position: [0.72, h, 0.72],
          rotation: [0, -45, 0],
          children: [
            stage.solid('Plate', m.box([1.05, 0.08, 0.7], 0.04), stage.rubber('#3d3a50'), [0, 0.02, 0]),
            {
              name: 'Rocker',
              position: [0, 0.06, 0],
              rotation: [0, 0, 80],
              children: [stage.solid('Face', m.group([
                m.box([0.2, 0.9, 0.56], 0.07) { position: [0.1, 0, 0] },
                m.box([0.04, 0.14, 0.3]) { position: [0.21, 0.3, 0], color: '#ffffff' },
              ]), soft(kit.palette.honey.mid))],
            },
            { name: 'SwitchDown', position: [-0.27, 0.14, 0], BoxCollider: { size: [0.44, 0.2, 0.6] }, Touchable: { onPress: call('AzionaInterruttore') } },
            { name: 'SwitchUp', position: [0.27, 0.14, 0], BoxCollider: { size: [0.44, 0.2, 0.6], enabled: false }, Touchable: { onPress: call('AzionaInterruttore') } },
          ],
        },
      ],
    },
    { name: 'StickHum', AudioPlayer: { clip: 'moFang/scrape', loop: true, playOnEnable: true, volume: 0 } },
    { name: 'DialHum', AudioPlayer: { clip: 'moFang/purr', loop: true, playOnEnable: true, volume: 0 } },
    { name: 'PadHum', AudioPlayer: { clip: 'moFang/whisper', loop: true, playOnEnable: true, volume: 0 } },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '按一按、拨一拨、转一转：每个小机关都能玩', 'Press, flick, roll and turn: every part of the cube plays', 900, [0, 180])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
