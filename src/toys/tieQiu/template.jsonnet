local kit = import 'kit.libsonnet';

// A unit is a hundred pixels, and the camera shows 24.2 units from top to bottom on every screen, so the box's side
// walls, which the toy moves to the screen's edges, stand nearer together on a taller one. The walls' own places
// lie 3.51 to the left of their faces.
local wallShift = 3.51, thickness = 1, top = 9.2, bottom = -11.4;

local kinds = [
  { name: 'Steel', radius: 0.6, mass: 3, bounce: 0.45, pitch: 1 },
  { name: 'Brass', radius: 0.5, mass: 2.2, bounce: 0.4, pitch: 1.12 },
  { name: 'Copper', radius: 0.78, mass: 4.2, bounce: 0.35, pitch: 0.82 },
  { name: 'Marble', radius: 0.44, mass: 1.1, bounce: 0.55, pitch: 1.3 },
];

local ball(kind) = {
  name: kind.name,
  active: false,
  Body2D: { mass: kind.mass, drag: 0.32, gravityScale: 0, freezeRotation: 'z', continuous: true },
  CircleCollider2D: { radius: kind.radius, friction: 0.05, bounciness: kind.bounce },
  Rintocco2D: { suoni: kit.numbered('tieQiu/clack', 5), sogliaRumore: 0.6, pienoVolume: 9, randomPitch: 0.12, vibrazione: 0 },
  children: [
    { name: 'Shadow', position: [0.12, -0.18, 0.1], scale: kind.radius / 0.6, SpriteRenderer: { sprite: 'tieQiu/shadow', sortingOrder: 1 } },
    { name: 'Face', scale: kind.radius / 0.6, SpriteRenderer: { sprite: 'tieQiu/' + std.asciiLower(kind.name), sortingOrder: 2 } },
  ],
};

local side(name, x, faceX) = {
  name: name,
  position: [x, -1],
  BoxCollider2D: { size: [thickness, 30], offset: [wallShift + faceX * thickness / 2, 0], friction: 0.1, bounciness: 0.4 },
  children: [{ name: 'Rail', position: [wallShift + faceX * 0.45, 0], SpriteRenderer: { sprite: 'tieQiu/rail', size: [1.1, 30], flipX: faceX < 0, sortingOrder: 4 } }],
};

local rail(name, y, way) = {
  name: name,
  position: [0, y + way * thickness / 2],
  BoxCollider2D: { size: [30, thickness], friction: 0.1, bounciness: 0.4 },
  children: [{ name: 'Rail', position: [0, -way * 0.05], rotation: way * 90, SpriteRenderer: { sprite: 'tieQiu/rail', size: [1.1, 16], sortingOrder: 5 } }],
};

kit.game('ab3_', 'enterGame_tieQiu') {
  PalleBiliardo: {
    numPalle: 15,
    pallaTemplates: ['Kinds/' + kind.name for kind in kinds],
    leftSide: 'LeftSide',
    rightSide: 'RightSide',
    potenzaInclinazione: 14,
    potenzaShake: 9,
  },
  MultiDragRigidbody2D: {},
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 12.1, keepWidth: false, background: '#2f7d63' } },
    { name: 'Felt', position: [0, 0, 5], SpriteRenderer: { sprite: 'tieQiu/felt', size: [15, 26], sortingOrder: -10 } },
    kit.group('Kinds', std.map(ball, kinds)),
    side('LeftSide', -9.71, -1),
    side('RightSide', 2.69, 1),
    rail('Top', top, 1),
    rail('Bottom', bottom, -1),
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '拖动小球，听它们叮当相碰', 'Drag the balls and hear them clack', 780) + kit.bottom { position: [0, 150], UiGroup: {}, HintFade: {} },
    ]),
  ],
}
