local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A switch on the wall of a room, seen straight on. The lever slides in its slot between `leverY` above the middle
// (on) and as far below it (off); each end takes touches over its half of the plate.
local leverY = 0.62, plateZ = 0.7;
local call(handler) = [{ call: 'InterruttoreRompitratta.' + handler }];
local position(name, y, press, enter) = {
  name: name,
  position: [0, y, plateZ - 0.5],
  BoxCollider: { size: [2.6, 2 * leverY, 0.6] },
  Touchable: { onPress: call(press), onEnter: call(enter), onRelease: call('OnRelease') },
};

kit.olderToy('enterGame_dianDeng', 'dianDeng', '电灯开关', 'Light Switch', 'honey') {
  InterruttoreRompitratta: {
    pulsante: '#Lever',
    posizioneOn: '#On',
    posizioneOff: '#Off',
    velocitaPulsante: 0.12,
    curvaPulsante: 'OutBack',
    materiale: 'dianDeng/room',
    coloreAcceso: '#fff4e0',
    coloreSpento: '#3a3f66',
    suoni: kit.numbered('dianDeng/click', 4),
    scrittaPunti: '#Count',
    grilli: '#Crickets',
    pernoCamera: '#Pivot',
    angolo: 8,
  },
  children: [
    kit.group('Pivot', [stage.camera([0, 0, -11], at=[0, 0.3, 0], fieldOfView=40, hue='honey')]),
    stage.light(softness=0.15) { Light+: { intensity: 0.9, shadowStrength: 0.3 } },
    stage.backdrop('Wall', m.plane([40, 50]), 'dianDeng/room', [0, 0, 1], [-90, 0, 0]),
    stage.backdrop('Skirting', m.box([40, 0.8, 0.3], 0.08), stage.wood('#d39a5c'), [0, -6.4, 0.85]),
    stage.solid('Plate', m.box([2.6, 4, 0.26], 0.22), 'dianDeng/room', [0, 0, plateZ + 0.1]),
    stage.solid('Slot', m.box([1.1, 2.6, 0.1], 0.1), stage.matte('#3a3550'), [0, 0, plateZ - 0.05]),
    stage.solid('Lever', m.box([1.5, 1.3, 0.5], 0.2), stage.plastic(kit.palette.honey.mid), [0, -leverY, plateZ - 0.4]) {
      children: [stage.solid('Glow', m.sphere(0.14), stage.glowing(kit.palette.mint.mid), [0, 0.28, -0.24])],
    },
    position('On', leverY, 'OnPressOnPosition', 'OnEnterOnPosition'),
    position('Off', -leverY, 'OnPressOffPosition', 'OnEnterOffPosition'),
    { name: 'Crickets', AudioPlayer: { clip: 'dianDeng/crickets', loop: true, playOnEnable: true, volume: 0 } },
    kit.canvas('GameCanvas', [
      kit.panel('Score', [360, 140], position=[0, -300], children=[
        kit.bilingual('Title', '开关', 'Flicks', 42, [-60, 6]),
        kit.text('Count', '0', 76, [110, 6], kit.palette.honey.dark),
      ]) + kit.top,
      kit.hint('Hint', '按住开关往上推，开灯', 'Push the switch up to turn the light on', 820, [0, 200])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
