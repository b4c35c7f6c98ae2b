local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// The camera looks along +z at the room's back wall; the ball lives in the plane z = 0, which is 10.76 wide at 9:16.
local cameraZ = -20;

// Shape 0 reaches out along +z from the back of the ball, as far as a finger four units away; shape 1 stretches it
// both ways, as far as two fingers eight units apart.
local radius = 1.5;
local ball = m.sphere(radius) {
  detail: 1.5,
  blendShapes: [
    { name: 'reach', center: [0, 0, -radius], scale: [0.8, 0.8, (4 + radius) / (2 * radius)] },
    { name: 'stretch', center: [0, 0, 0], scale: [0.72, 0.72, 4.17 / radius] },
  ],
};

local wall(name, position, size) = {
  name: name,
  position: position,
  BoxCollider: { size: size, friction: 0.1, bounciness: 0.75 },
};

// A layer of its own, so that the ball in front of it does not hide it from the fingers' rays.
local planeLayer = 9;

// A finger anywhere on this plane is followed, so that it may pull the ball far out.
local fingerPlane(finger) = {
  name: 'Finger' + finger,
  layer: planeLayer,
  BoxCollider: { size: [40, 60, 0.05], isTrigger: true },
  Touchable: {
    indiceTocco: finger,
    layerMask: [planeLayer],
    onKeep: [{ target: '/Room/Ball', call: 'StretchBall.Deforma' }],
    onRelease: [{ target: '/Room/Ball', call: 'StretchBall.EsciTocco' }],
  },
};

// Each finger takes hold of the ball through a touch component of its own, a little larger than the ball.
local grip(finger) = {
  name: 'Grip' + finger,
  SphereCollider: { radius: radius + 0.25, isTrigger: true },
  Touchable: {
    indiceTocco: finger,
    layerMask: { except: [planeLayer] },
    onPress: [{ target: '/Room/Ball', call: 'StretchBall.EntraTocco' }],
  },
};

kit.game('ab3_', 'enterGame_tanQiu') {
  enterGame_tanQiu: { leftSideObj: '#LeftWall', rightSideObj: '#RightWall', floorObj: '#Floor', ceilingObj: '#Ceiling' },
  children: [
    stage.camera([0, 0, cameraZ], at=[0, 0, 0], fieldOfView=51.1, hue='coral') { Sky:: null },
    stage.light(softness=0.2) { Light+: { shadowStrength: 0 } },
    kit.canvas('Walls', [kit.image('Padding', 'tanQiu/room') + kit.fill], -5) {
      Canvas+: { space: 'Camera', camera: '/Camera', distance: 60 },
    },
    kit.group('Room', [
      wall('LeftWall', [-5.38, 0, 0], [1, 40, 6]),
      wall('RightWall', [5.38, 0, 0], [1, 40, 6]),
      wall('Floor', [0, -9.1, 0], [20, 1, 6]),
      wall('Ceiling', [0, 9.1, 0], [20, 1, 6]),
      { name: 'Centre' },
      {
        name: 'tanQiu_Container',
        Body: {
          useGravity: false,
          drag: 0.15,
          angularDrag: 0,
          freezePosition: 'z',
          freezeRotation: 'xyz',
          continuous: true,
          canSleep: false,
        },
        SphereCollider: { radius: radius, friction: 0.1, bounciness: 0.8 },
        SuonoSuCollisione: {
          suoni: kit.numbered('tanQiu/bump', 4),
          sogliaRumore: 1.5,
          randomPitch: 0.15,
          tanQiu_touchQiangBi: 'tanQiu/ouch',
        },
        children: [
          { name: 'BallMesh', MeshRenderer: { mesh: ball, material: { shading: 'Matcap', matcap: 'tanQiu/faceSleep' }, castsShadows: false } },
          grip(0),
          grip(1),
        ],
      },
      {
        name: 'Ball',
        StretchBall: {
          pallaContainer: '../tanQiu_Container',
          centro: '../Centre',
          meshPalla: '../tanQiu_Container/BallMesh',
          textureSpaventata: 'tanQiu/faceScared',
          textureDorme: 'tanQiu/faceSleep',
          myAudio: '.',
          distanzaRitorno: 3,
          maxTimerRitorno: 1.2,
        },
        AudioPlayer: { clip: 'tanQiu/scream', loop: true, volume: 0 },
      },
      fingerPlane(0),
      fingerPlane(1),
    ]),
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '拉一拉，松手弹出去', 'Pull it, then let go', 700, [0, -330]) + kit.top { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
