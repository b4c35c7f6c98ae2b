local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A hand pump on the floor at the right, its hose running to a nozzle at the left that holds the balloon.
local floorY = -6, pumpX = 2.1, nozzleX = -1.0, nozzleTop = -3.6, limp = 0.32;
local call(handler) = [{ call: 'Balloons.' + handler }];

// The plunger `depth` units down the barrel; the pump's one blend shape is it pushed to the bottom.
local pump(depth) = m.group([
  m.cylinder(0.72, 3.6, 0.1) { position: [0, 1.8, 0], color: kit.palette.sky.mid },
  m.cylinder(0.8, 0.3, 0.1) { position: [0, 0.15, 0], color: kit.palette.sky.dark },
  m.cylinder(0.78, 0.24, 0.08) { position: [0, 3.6, 0], color: kit.palette.sky.dark },
  m.cylinder(0.14, 2.4) { position: [0, 4.4 - depth, 0], color: '#d8dcec' },
  m.capsule(0.26, 2.2) { rotation: [0, 0, 90], position: [0, 5.6 - depth, 0], color: kit.palette.coral.mid },
]);

// From a limp bud on the nozzle to one of three full balloons, each swollen about the neck.
local balloon = m.sphere(limp) {
  detail: 1.6,
  blendShapes: [
    { name: 'round', center: [0, -limp, 0], scale: [6.4, 6.8, 6.4] },
    { name: 'long', center: [0, -limp, 0], scale: [4.2, 10.5, 4.2] },
    { name: 'wide', center: [0, -limp, 0], scale: [7, 6, 6.4] },
  ],
};

kit.olderToy('enterGame_daQi', 'daQi', '打气球', 'Balloon Pump', 'coral') {
  Balloons: {
    meshPompa: '#Pump',
    meshPalloncino: '#Balloon',
    particelle: '#Burst',
    colori: [kit.palette.coral.mid, kit.palette.honey.mid, kit.palette.sky.mid, kit.palette.lilac.mid, kit.palette.mint.mid, '#fffaf0'],
    suonoPompa: 'daQi/pump',
    suonoEsplosione: 'daQi/bang',
    scrittaPunti: '#Count',
  },
  children: [
    stage.camera([0, 0.5, -18], at=[0, -1.6, 0], fieldOfView=40, hue='coral'),
    stage.light(softness=0.2) { Light+: { intensity: 0.95, shadowStrength: 0.25 } },
    stage.backdrop('Wall', m.plane([40, 50]), stage.matte(kit.palette.cream.mid) { rim: 0 }, [0, 0, 2], [-90, 0, 0]),
    stage.backdrop('Floor', m.box([30, 8, 8], 0.1), stage.wood('#dfab6b'), [0, floorY - 4, 0]),
    stage.solid('Pump', pump(0), stage.plastic(), [pumpX, floorY, 0]) {
      MeshRenderer+: { mesh+: { blendShapes: [{ name: 'depth', to: pump(2.2) }] } },
      BoxCollider: { size: [2.6, 7, 2], center: [0, 3.2, 0] },
      Touchable: { onPress: call('ToccaPompa'), onRelease: call('LasciaPompa') },
    },
    stage.solid('Hose', m.capsule(0.13, pumpX - nozzleX), stage.rubber('#5c5672'), [(pumpX + nozzleX) / 2, floorY + 0.3, -0.2], [0, 0, 90]),
    stage.solid('Nozzle', m.cylinder(0.16, nozzleTop - floorY - 0.3), stage.rubber('#5c5672'), [nozzleX, (nozzleTop + floorY + 0.3) / 2, -0.2]),
    stage.solid('Balloon', balloon, 'daQi/balloon', [nozzleX, nozzleTop + limp, -0.2]),
    effects.inWorld.puff('#ff8f7d', effects.onDemand { burst: 36, radius: 1.2, speed: [2, 9], width: [0.3, 0.7] }) {
      name: 'Burst',
      position: [nozzleX, nozzleTop + 2.2, -0.6],
    },
    kit.canvas('GameCanvas', [
      kit.panel('Score', [380, 140], position=[0, -300], children=[
        kit.bilingual('Title', '爆了', 'Popped', 42, [-60, 6]),
        kit.text('Count', '0', 76, [110, 6], kit.palette.coral.dark),
      ]) + kit.top,
      kit.hint('Hint', '按住打气筒，把气球吹大', 'Hold the pump down to blow up the balloon', 860, [0, 200])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
