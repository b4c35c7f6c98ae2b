local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local p = kit.palette;
local stage = import 'stage.libsonnet';

// A green `half` wide each way and `long` deep each way, its top at y = 0, seen from above the tee. The ball rolls
// at y = `ball`, where the touch area lies too, so that the aim has no height.
local half = 4.1, long = 7.8, ball = 0.3, tee = [0, ball, -5.9];
local places = [[0, 0, 4.6], [-2.4, 0, 6.1], [2.5, 0, 2.4], [-2.6, 0, 0.6], [2.3, 0, 6.2]];
local call(handler) = [{ call: 'Minigolf.' + handler }];

local rail(name, position, size) = stage.solid(name, m.box(size, 0.14), stage.wood('#c98d5a'), position) {
  layer: 'NoRays',
  BoxCollider: { size: size, bounciness: 0.65, friction: 0.2 },
};
local post(name, position) = stage.solid(name, m.cylinder(0.5, 0.7, 0.12), stage.plastic(p.coral.mid), position) {
  layer: 'NoRays',
  CapsuleCollider: { radius: 0.5, height: 3, bounciness: 0.7, friction: 0.2 },
  children: [stage.solid('Cap', m.cylinder(0.36, 0.12, 0.05), stage.plastic(p.cream.light), [0, 0.38, 0])],
};

// Round bushes of three clumps in the grass about the green, and a few flowers.
local bush(name, position, size) = stage.solid(name, m.group([
  m.sphere(0.8 * size) { position: [0, 0.5 * size, 0] },
  m.sphere(0.6 * size) { position: [0.8 * size, 0.35 * size, -0.2 * size] },
  m.sphere(0.55 * size) { position: [-0.75 * size, 0.3 * size, 0.15 * size] },
]) { detail: 0.8 }, stage.matte('#4f9440') { rim: 0.3, rimColor: '#d9f0b0' }, position);
local flower(name, position, color) = stage.solid(name, m.group([
  m.cylinder(0.04, 0.5) { position: [0, 0.25, 0], color: '#4f9440' },
  m.sphere(0.16) { position: [0, 0.55, 0], color: color },
]), stage.matte() { rim: 0.2 }, position);
local bushes = [
  [-5.6, 0, 6.5, 1],
  [5.7, 0, 4.2, 0.9],
  [-5.5, 0, -1.5, 0.8],
  [5.6, 0, -4.8, 1.1],
  [-3.4, 0, 9.6, 1.2],
  [3.1, 0, 9.9, 0.9],
  [-2.8, 0, -9.8, 1],
  [3.6, 0, -10.2, 1.2],
  [0.4, 0, 11.5, 1.3],
  [-5.9, 0, -7.5, 1],
];
local flowers = [
  [-4.9, 0, 2.2, p.coral.mid],
  [5.0, 0, 0.8, p.honey.mid],
  [5.1, 0, 8.4, p.lilac.mid],
  [-4.8, 0, -5.2, p.honey.mid],
  [-1.2, 0, 9.2, p.coral.mid],
  [1.4, 0, -9.4, p.lilac.mid],
  [4.9, 0, -8.6, p.coral.mid],
];

kit.olderToy('enterGame_gaoErFu', 'gaoErFu', '迷你高尔夫', 'Minigolf', 'mint') {
  children: [
    stage.camera([0, 21, -17.5], at=[0, 0, 0.6], fieldOfView=40, hue='leaf'),
    stage.light(softness=0.1, distance=40) { Light+: { intensity: 1, shadowStrength: 0.35 } },
    stage.ground(p.leaf.light),
    // The felt, mown in bands.
    stage.solid('Green', m.box([2 * half, 0.4, 2 * long], 0.05), stage.matte('#7fc25a') { rim: 0.05 }, [0, -0.2, 0]) {
      layer: 'NoRays',
      MeshRenderer+: { castsShadows: false },
      BoxCollider: { size: [2 * half, 0.4, 2 * long], friction: 0.5 },
    },
    [
      stage.backdrop('Band' + i,
                     m.plane([2 * half - 0.1, 2 * long / 8]),
                     stage.matte('#8fcb5a') { rim: 0 },
                     [0, 0.004, -long + (i + 0.5) * 2 * long / 8])
      for i in [0, 2, 4, 6]
    ],
    rail('RailLeft', [-half - 0.2, 0.15, 0], [0.4, 0.7, 2 * long + 0.8]),
    rail('RailRight', [half + 0.2, 0.15, 0], [0.4, 0.7, 2 * long + 0.8]),
    rail('RailFar', [0, 0.15, long + 0.2], [2 * half, 0.7, 0.4]),
    rail('RailNear', [0, 0.15, -long - 0.2], [2 * half, 0.7, 0.4]),
    [bush('Bush' + i, bushes[i][0:3], bushes[i][3]) for i in std.range(0, std.length(bushes) - 1)],
    [flower('Flower' + i, flowers[i][0:3], flowers[i][3]) for i in std.range(0, std.length(flowers) - 1)],
    post('PostLeft', [-2.2, 0.35, -2.6]),
    post('PostRight', [1.8, 0.35, 0.9]),
    [{ name: 'Place' + (i + 1), position: places[i] } for i in std.range(0, std.length(places) - 1)],
    {
      name: 'Tee',
      position: tee,
      children: [
        stage.backdrop('Mat', m.box([1.1, 0.03, 1.1], 0.06), stage.matte('#4f9440'), [0, -ball + 0.01, 0]),
        // The band that stretches back towards the finger, and the dots that lead the way.
        {
          name: 'Arrow',
          position: [0, -ball + 0.04, 0],
          children: [
            stage.solid('Band', m.box([0.26, 0.03, 0.5], 0.012), stage.plastic(p.coral.mid), [0, 0, 0.25]) { MeshRenderer+: { castsShadows: false } },
          ],
        },
        {
          name: 'Aim',
          active: false,
          position: [0, -ball + 0.04, 0],
          children: [
            stage.solid('Dot' + i, m.cylinder(0.13 - 0.012 * i, 0.02), stage.glowing('#fffaf0'), [0, 0, 0.8 + 0.6 * i]) { MeshRenderer+: { castsShadows: false } }
            for i in std.range(0, 6)
          ],
        },
      ],
    },
    {
      name: 'Hole',
      position: places[0],
      children: [
        stage.backdrop('Cup', m.cylinder(0.45, 0.02), stage.matte('#2f3b2a'), [0, 0.012, 0]),
        stage.backdrop('Lip', m.torus(0.46, 0.04), stage.plastic('#fffaf0'), [0, 0.02, 0]),
        stage.solid('Pole', m.cylinder(0.04, 3), stage.plastic('#fffaf0'), [0, 1.5, 0]),
        stage.solid('Flag', m.extrusion([[0, 0], [1.1, -0.35], [0, -0.7]], 0.03), stage.rubber(p.coral.dark), [0.02, 2.95, 0]),
        {
          name: 'Sensor',
          layer: 'NoRays',
          position: [0, ball, 0],
          SphereCollider: { radius: 0.15, isTrigger: true },
          TriggerCallback: { callbackEnter: call('TriggerBuca') },
        },
      ],
    },
    effects.inWorld.confetti(fields=effects.onDemand { burst: 60 }) { name: 'Cheer', position: places[0], scale: [2.5, 2.5, 2.5] },
    stage.solid('Ball', m.sphere(ball) { detail: 1.4 }, stage.plastic('#fffaf0') { rim: 0.3 }, tee) {
      tag: 'Player',
      layer: 'NoRays',
      Body: { mass: 0.05, drag: 1.05, angularDrag: 0.6, continuous: true },
      SphereCollider: { radius: ball, bounciness: 0.5, friction: 0.3 },
      SuonoSuCollisione: { suoni: kit.numbered('gaoErFu/knock', 3), sogliaRumore: 1.2, vibrazione: 4 },
      WorldTrail: effects.streak(0.42, 0.45) { color: '#fffaf0c0' },
    },
    // The green's touch area: a flat box at the ball's height that meets nothing.
    {
      name: 'Trigger',
      position: [0, ball, 0],
      scale: [40, 40, 40],
      BoxCollider: { size: [2 * half / 40, 0.002, 2 * long / 40], collidesWith: [] },
      Touchable: { onPress: call('OnPress'), onKeep: call('OnKeep'), onRelease: call('Lancia') },
    },
    kit.canvas('GameCanvas', [
      kit.panel('Score', [380, 140], position=[0, -300], children=[
        kit.bilingual('Title', '进洞', 'Holes', 42, [-60, 6]),
        kit.text('Count', '0', 76, [110, 6], p.leaf.dark),
      ]) + kit.top,
      kit.hint('Hint', '按住球场往后拉，松手击球', 'Press the green, pull back and let go to putt', 900, [0, 150])
      + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
  Minigolf: {
    pallina: '#Ball',
    spawer: '#Tee',
    sciaPallina: '#Ball',
    freccia: '#Arrow',
    traiettoria: '#Aim',
    particelleVittoria: '#Cheer',
    scrittaPunti: '#Count',
    applauso: 'gaoErFu/applause',
    colpo: 'gaoErFu/putt',
    buca: '#Hole',
    posizioniBuche: ['#Place' + (i + 1) for i in std.range(0, std.length(places) - 1)],
    trigger: '#Trigger',
  },
}
