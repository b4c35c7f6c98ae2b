local kit = import 'kit.libsonnet';

// In the table's space: 800 wide between the rails, from 640 below its middle to an arch 540 above it.
local archPoints = [[400 * std.cos(t * 3.14159265 / 24), 380 + 160 * std.sin(t * 3.14159265 / 24)] for t in std.range(0, 24)];
local edge(name, points) = { name: name, EdgeCollider2D: { points: points, friction: 0 } };
// A guide rail that is seen and felt, from one point to another.
local guide(from, to) =
  local d = [to[0] - from[0], to[1] - from[1]], length = std.sqrt(d[0] * d[0] + d[1] * d[1]);
  kit.image('Guide', 'tanZhu/wall', [(from[0] + to[0]) / 2, (from[1] + to[1]) / 2], [length + 28, 40]) {
    // The rail is the same both ways round, so the half turn that atan leaves out does not show.
    rotation: [0, 0, std.atan(d[1] / d[0]) * 180 / 3.14159265],
    children: [edge('Wall', [[-length / 2, 0], [length / 2, 0]])],
  };
local box(name, position, size) = { name: name, position: position, size: size, BoxCollider2D: { friction: 0 } };

local flipperAt = 215, flipperY = -390, restSlant = 28;
// The blade reaches 186 along its +x from the pivot, 54 thick there and 22 at the tip.
local blade = [[-26, 0], [-18, -20], [0, -27], [176, -11], [186, 0], [176, 11], [0, 27], [-18, 20]];
local flipper(name, side, target) = {
  name: name,
  position: [side * flipperAt, flipperY],
  tanZhu_taiGang_iPointButton: { targetAngle: target, turnAngleSpeed: 7, tanZhu_Qiu_1: '#qiu' },
  children: [{
    name: 'tanGangSprCollider',
    rotation: [0, 0, if side < 0 then -restSlant else 180 + restSlant],
    PolygonCollider2D: { points: blade, friction: 0.2 },
    children: [kit.image('Blade', 'tanZhu/flipper', [0, 0], [220, 64])],
  }],
};

local bumper(name, position, hue) = kit.image(name, 'tanZhu/bumper' + hue, position, [120, 120]) {
  CircleCollider2D: { radius: 50, friction: 0 },
};
// A rubber-lined triangle against the rail; the collider is named for the corner.
local triangle = [[-65, 95], [-65, -85], [65, -85]];
local sling(side, name) = kit.group(name + 'Sling', [
  kit.image('Look', 'tanZhu/sling', [0, 0], [170, 230]) { scale: [-side, 1, 1] },
  { name: name, PolygonCollider2D: { points: [[-side * p[0], p[1]] for p in triangle], friction: 0 } },
], [side * 318, -90]);

local pad(name, anchor, flipperName) = kit.touchArea(name) {
  anchor: anchor,
  size: [0, -kit.overlayHeight],
  position: [0, -kit.overlayHeight / 2],
  tanZhu_pad: { flipper: '#' + flipperName },
};

kit.game('ab3_', 'enterGame_tanZhu') {
  PhysicsScale2D: { unitsPerMeter: 100 },
  enterGame_tanZhu: { gameSpace: '#gameSpace' },
  children: [
    kit.canvas('GameCanvas', [
      kit.image('Room', 'tanZhu/room'),
      pad('LeftPad', [0, 0, 0.5, 1], 'left_taiGang'),
      pad('RightPad', [0.5, 0, 1, 1], 'right_taiGang'),
      kit.group('gameSpace', [
        kit.image('Field', 'tanZhu/field'),
        box('Wall', [-415, -130], [30, 1020]),
        box('Wall', [415, -130], [30, 1020]),
        edge('Wall', archPoints),
        guide([-400, -240], [-225, -378]),
        guide([400, -240], [225, -378]),
        guide([-232, -404], [-150, -600]),
        guide([232, -404], [150, -600]),
        box('Wall', [0, -652], [860, 30]),
        kit.image('Booster', 'tanZhu/booster', [0, -610], [280, 90]) {
          children: [box('downFuLiCollider', [0, 0], [240, 40])],
        },
        bumper('luYuanZhangAi_1', [-170, 180], 'Coral'),
        bumper('luYuanZhangAi_2', [170, 180], 'Sky'),
        bumper('luYuanZhangAi_1', [0, 340], 'Sky'),
        sling(-1, 'left_jiao'),
        sling(1, 'right_jiao'),
        kit.image('hua', 'tanZhu/flower', [0, 60], [100, 100]) { CircleCollider2D: { radius: 40, friction: 0, bounciness: 0.6 } },
        kit.hint('Hint', '按住左边或右边，挡板就会抬起', 'Hold the left or right side to lift a flipper', 600, [0, 455]) { UiGroup: {}, HintFade: {} },
        flipper('left_taiGang', -1, 56),
        flipper('right_taiGang', 1, -56),
        {
          name: 'qiu',
          position: [0, -560],
          Body2D: { gravityScale: 150, continuous: true, angularDrag: 0.5 },
          CircleCollider2D: { radius: 28, friction: 0.1 },
          tanZhu_qiu: {
            fuQiClip: 'tanZhu/booster',
            taiGangClip: kit.numbered('tanZhu/flipper', 3),
            qiuTouchClip: kit.numbered('tanZhu/knock', 4),
            finishClip: 'tanZhu/flower',
            bounceForce: 900,
            impulseUnit: 170,
          },
          children: [kit.image('Look', 'tanZhu/marble', [0, 0], [80, 80])],
        },
      ], [0, -20]),
    ]),
  ],
}
