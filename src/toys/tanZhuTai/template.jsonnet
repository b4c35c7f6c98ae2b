local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';
local at = import 'layout.libsonnet';

local sprite(name, picture, position, size, order, z=0) = {
  name: name,
  position: [position[0], position[1], z],
  SpriteRenderer: { sprite: 'tanZhuTai/' + picture, size: size, sortingOrder: order },
};

// A flipper's blade reaches along its +x from the pivot, thick at the pivot and narrow at the tip.
local L = at.flipperLength;
local blade = [[-0.2, -0.17], [-0.26, 0], [-0.2, 0.17], [0, 0.26], [L - 0.1, 0.12], [L, 0], [L - 0.1, -0.12], [0, -0.26]];
local flipper(name, side) = {
  name: name,
  position: [side * at.pivot[0], at.pivot[1], 0],
  rotation: [0, 0, if side < 0 then -at.restSlant else 180 + at.restSlant],
  Body2D: { mass: 1.2, useGravity: false, angularDrag: 0, continuous: true },
  PolygonCollider2D: { points: blade, friction: 0.15, bounciness: 0.25 },
  HingeJoint2D: { limits: if side < 0 then [0, at.swing] else [-at.swing, 0], motorTorque: 6000 },
  // Drawn the right way up on both sides: the right one is the left one turned over.
  children: [sprite('Look', 'flipper', [L / 2 - 0.08, 0], [L + 0.72, 0.82], 6) { SpriteRenderer+: { flipY: side > 0 } }],
};

local bumper(i, position) = {
  name: 'Bumper' + (i + 1),
  position: [position[0], position[1], 0],
  // Only the ball comes into it: the rubber ring inside lies on a layer of its own.
  CircleCollider2D: { radius: at.bumperRadius + 0.1, isTrigger: true, collidesWith: ['Default'] },
  Pinball_Bumper: { pinballScript: '/', velocitaRitorno: 7 },
  children: [
    sprite('Look', 'bumper' + (i + 1), [0, 0], [1.7, 1.7], 3),
    sprite('Flash', 'bumperFlash', [0, 0], [2.2, 2.2], 4) {
      SpriteRenderer+: { blend: 'Add', color: '#ffffff00' },
      LuceBumper: { bumper: '..', luce: '.' },
    },
    { name: 'Rubber', layer: 'NoRays', CircleCollider2D: { radius: at.bumperRadius, friction: 0, bounciness: 1 } },
  ],
};

kit.olderToy('enterGame_tanZhu', 'tanZhuTai', '弹珠台', 'Pinball Table', 'mint') {
  Pinball: {
    scrittaPunti: '#Points',
    braccioSx: '#FlipperLeft',
    braccioDx: '#FlipperRight',
    potenzaAlzata: 1000,
    potenzaRitorno: -700,
    pallina: '#Ball',
    pallinaRigid: '#Ball',
    spawner: '#Launcher',
    lineaMorte: '#Drain',
    telecamera: '#Camera',
    potenzaShake: 0.12,
    obiettivo: '#Goal',
    posizioniObiettivo: ['#GoalPlace' + (i + 1) for i in std.range(0, std.length(at.goalPlaces) - 1)],
    particelle: '#Burst',
    suonoBumper: 'tanZhuTai/bumper',
    suonoMorte: 'tanZhuTai/drain',
    suonoLancio: 'tanZhuTai/launch',
    suonoShake: 'tanZhuTai/rattle',
    suonoObiettivo: 'tanZhuTai/goal',
    suonoBraccio: 'tanZhuTai/flipper',
  },
  ShakeTrigger: { callbackShake: [{ call: 'Pinball.Tilt' }] },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: kit.palette.lilac.light } },
    sprite('Room', 'room', [0, 0], [12, 26], -30, 8),
    sprite('Table', 'table', [0, at.fieldY], [10.8, at.fieldHeight], -20, 6),
    { name: 'Rail', EdgeCollider2D: { points: at.outline, friction: 0, bounciness: 0.35 } },
    { name: 'Floor', position: [0, at.bottom - 0.5], BoxCollider2D: { size: [10, 1] } },
    { name: 'LeftBlock', PolygonCollider2D: { points: at.block(-1), friction: 0, bounciness: 0.55 } },
    { name: 'RightBlock', PolygonCollider2D: { points: at.block(1), friction: 0, bounciness: 0.55 } },
    sprite('Launcher', 'launcher', at.launch, [1.1, 1.1], -5, 1) {
      children: [
        sprite('Flare', 'bumperFlash', [0, 0], [1.9, 1.9], -4) {
          SpriteRenderer+: { blend: 'Add', color: '#7fd8b600' },
          LuceLancio: { pallina: '#Ball', luce: '.' },
        },
      ],
    },
    { name: 'Drain', position: [0, at.drainY, 0] },
    [{ name: 'GoalPlace' + (i + 1), position: [at.goalPlaces[i][0], at.goalPlaces[i][1], 0] } for i in std.range(0, std.length(at.goalPlaces) - 1)],
    sprite('Goal', 'goal', at.goalPlaces[0], [1.2, 1.2], -4, 1) {
      CircleCollider2D: { radius: 0.45, isTrigger: true },
      Pinball_Obiettivo: { scriptPinball: '/' },
      children: [
        sprite('Halo', 'goalHalo', [0, 0], [1.45, 1.45], -5) { SpriteRenderer+: { blend: 'Add' }, ShineRotate: { zSpeed: -25 } },
      ],
    },
    std.mapWithIndex(bumper, at.bumpers),
    flipper('FlipperLeft', -1),
    flipper('FlipperRight', 1),
    sprite('Ball', 'ball', [at.launch[0], at.launch[1]], [0.78, 0.78], 10, -0.5) {
      Body2D: { gravityScale: 2.5, continuous: true, angularDrag: 0.2 },
      CircleCollider2D: { radius: at.ballRadius, friction: 0.05, bounciness: 0.3 },
      WorldTrail: effects.streak(0.5, 0.16) { color: '#fffaf0b0', sortingOrder: 9 },
      // Sparks where the ball takes the goal; they stay where they were thrown as the ball runs on.
      children: [effects.inWorld.sparkle('#ffcb52', effects.onDemand { burst: 26 }) { name: 'Burst', scale: 3, position: [0, 0, -0.5] }],
    },
    sprite('Glass', 'glass', [0, at.fieldY], [10.8, at.fieldHeight], 20, -1),
    sprite('ScorePlate', 'scorePlate', [0, at.scoreY], [4.0, 1.1], 21, -1),
    kit.canvas('GameCanvas', [
      kit.bilingual('ScoreLabel', '分数', 'SCORE', 30, [-120, at.scoreY * 100 + 2], '#ffd98a') { size: [140, 60] },
      kit.text('Points', '0', 64, [70, at.scoreY * 100 + 2], '#ffe7a8') { size: [200, 90] },
      kit.hint('Hint', '按住屏幕左边或右边，挡板就会抬起', 'Hold the left or right side to lift a flipper', 820, [0, -330])
      { UiGroup: {}, HintFade: {} },
      kit.motionHint(['摇一摇手机，桌子会晃一晃', 'Shake the phone to nudge the table'],
                     ['按 X 摇一摇桌子', 'Press X to nudge the table'],
                     width=820,
                     position=[0, -440]) { MotionHint+: { bouncesOnTouch: false }, UiGroup: {}, HintFade: { touches: 3 } },
    ]),
  ],
}
