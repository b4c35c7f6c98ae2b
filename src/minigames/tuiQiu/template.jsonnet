local effects = import 'effects.libsonnet';
local kit = import 'kit.libsonnet';

// The felt is 920 by 1280 around the canvas's middle, and the ball waits low on it.
local feltHalf = [460, 640];
local start = [0, -406];
local rail(name, position, size) = { name: name, position: position, size: size, BoxCollider2D: { friction: 0 } };

// A hand shows the first shot: it takes the ball, pulls back and lets go, while the arrow grows.
local hintSeconds = 2.6;
local hint = kit.group('ani', [
  kit.image('Ghost', 'tuiQiu/arrow', [start[0], start[1] + 70], [92, 184]) {
    pivot: [0.5, 0],
    Image+: { color: '#ffffffa0' },
    Animator: { startState: 'show', clips: { show: {
      length: hintSeconds,
      loop: true,
      objects: { '.': {
        scale: [[0, [1, 0.5, 1]], [0.35, [1, 0.5, 1]], [1.35, [1, 1.4, 1], 'InOutSine'], [1.7, [1, 1.4, 1]], [1.8, [1, 0, 1]], [2.6, [1, 0, 1]]],
      } },
    } } },
  },
  kit.image('Hand', 'tuiQiu/hand', null, [130, 154]) {
    Animator: { startState: 'show', clips: { show: {
      length: hintSeconds,
      loop: true,
      objects: { '.': {
        position: [[0, start], [0.35, start], [1.35, [start[0], start[1] - 230], 'InOutSine'], [1.8, [start[0], start[1] - 230]], [2.6, start, 'InOutSine']],
        scale: [[0, 1], [0.25, 0.86, 'OutQuad'], [1.7, 0.86], [1.85, 1.08, 'OutBack'], [2.1, 1]],
        alpha: [[0, 1], [1.8, 1], [2.1, 0.35], [2.6, 1]],
      } },
    } } },
  },
  kit.hint('Advice', '往后拉，松手把球推进洞', 'Pull back, let go, and sink the ball', 800, [0, -830]),
]);

kit.game('ab3_', 'enterGame_tuiQiu') {
  PhysicsScale2D: { unitsPerMeter: 100 },
  tuiQiu_IPointButton: {
    addForceStandVal: 100000,
    zhiShiObj: '#zhiShi',
    jianTouObj: '#jianTou',
    qiu: '#qiu',
    qiu_rb: '#qiu',
    tuiQiu_Qiu_1: '#qiu',
    dong: '#dong',
    ani: '#ani',
  },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Room', 'tuiQiu/room'),
      kit.group('Table', [
        kit.image('Felt', 'tuiQiu/table'),
        rail('Wall', [-feltHalf[0] - 40, 0], [80, 2 * feltHalf[1] + 160]),
        rail('Wall', [feltHalf[0] + 40, 0], [80, 2 * feltHalf[1] + 160]),
        rail('Wall', [0, feltHalf[1] + 40], [2 * feltHalf[0] + 160, 80]),
        rail('Wall', [0, -feltHalf[1] - 40], [2 * feltHalf[0] + 160, 80]),
        kit.group('dong', [
          kit.image('Glow', 'tuiQiu/glow', size=[160, 160]) {
            Animator: { startState: 'breathe', clips: { breathe: {
              length: 1.8,
              loop: true,
              objects: { '.': { scale: [[0, 0.85], [0.9, 1.08, 'InOutSine'], [1.8, 0.85, 'InOutSine']], alpha: [[0, 0.9], [0.9, 0.35, 'InOutSine'], [1.8, 0.9, 'InOutSine']] } },
            } } },
          },
          kit.image('Pit', 'tuiQiu/hole', size=[110, 110]),
          { name: 'dong_collider', CircleCollider2D: { radius: 16, isTrigger: true } },
        ], [60, 330]),
        kit.group('zhiShi', [
          kit.image('Ring', 'tuiQiu/ring', size=[150, 150]),
          kit.image('jianTou', 'tuiQiu/arrow', [-66, 0], [92, 184]) { pivot: [0.5, 0], rotation: [0, 0, 90] },
        ], start) { active: false },
        {
          name: 'qiu',
          position: start,
          Body2D: { useGravity: false, drag: 1, angularDrag: 0, freezeRotation: 'z', continuous: true },
          CircleCollider2D: { radius: 44, friction: 0 },
          tuiQiu_qiu: {
            force: 10.5,
            qiuTouchClip: kit.numbered('tuiQiu/knock', 4),
            winClip: 'tuiQiu/win',
            rb: '.',
            winTx: '#winTx',
            tuiQiu_IPointButton_1: '/',
            sparkle: '#Sparkle',
          },
          children: [kit.image('qiuSpr', 'tuiQiu/ball', size=[56, 56]) { scale: 2 }],
        },
        hint,
        effects.onCanvas.sparkle('#ffcb52', effects.onDemand),
        kit.bilingual('winTx', '进洞啦！', 'In the hole!', 120, [0, -60], kit.palette.honey.dark) {
          active: false,
          Text+: { outlineWidth: 10, outlineColor: '#fffaf0', shadowOffset: [0, -8] },
        },
      ]),
    ]),
  ],
}
