local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A shallow box standing on its edge, glass in front. Inside it is `width` by `height` and `depth` deep.
local width = 7.4, height = 12.4, depth = 2.2, floorY = -6.9;
local colours = [kit.palette.coral.mid, kit.palette.honey.mid, kit.palette.mint.mid, kit.palette.sky.mid, kit.palette.lilac.mid, kit.palette.leaf.mid];
local sizes = [0.8, 0.62, 0.72, 0.55, 0.66, 0.5, 0.76, 0.58];

local wall(name, position, size) = { name: name, position: position, BoxCollider: { size: size, friction: 0.4, bounciness: 0.2 } };

local ball(i, radius) = stage.solid('Ball' + (i + 1), m.sphere(radius) { detail: 1.4 }, stage.rubber(), [-2.6 + 0.75 * i, 2 + (i % 3) * 1.1, 0]) {
  Body: { mass: radius * 2, freezePosition: 'z', drag: 0.05, angularDrag: 0.3 },
  SphereCollider: { radius: radius, bounciness: 0.82, friction: 0.5 },
  PallaGommosa: { suoni: kit.numbered('tanLiQiu/boing', 4), sogliaRumore: 1.2, colori: colours },
};

kit.olderToy('enterGame_tanLiQiu', 'tanLiQiu', '弹力球', 'Bouncy Balls', 'coral') {
  ControllerStickyBall: {
    modificatoreGravita: 30,
    potenzaInclinazione: 1,
    potenzaShake: 7,
    palleRigid: ['#Ball' + (i + 1) for i in std.range(0, std.length(sizes) - 1)],
  },
  children: [
    stage.camera([0, 0.6, -21], at=[0, -0.6, 0], fieldOfView=40, hue='coral'),
    stage.light(softness=0.2) { Light+: { intensity: 0.95, shadowStrength: 0.22 } },
    stage.backdrop('Back', m.box([width + 0.2, height + 0.2, 0.3], 0.1), stage.matte(kit.palette.cream.light) { rim: 0 }, [0, floorY + height / 2, depth / 2 + 0.15]),
    stage.backdrop('Wall', m.plane([40, 50]), stage.matte(kit.palette.coral.light) { rim: 0 }, [0, 0, 3], [-90, 0, 0]),
    stage.solid('Floor', m.box([width + 1.4, 0.7, depth + 0.6], 0.18), stage.wood('#dfab6b'), [0, floorY - 0.35, 0]),
    stage.solid('Lid', m.box([width + 1.4, 0.7, depth + 0.6], 0.18), stage.wood('#dfab6b'), [0, floorY + height + 0.35, 0]),
    [stage.solid('Side', m.box([0.7, height + 1.4, depth + 0.6], 0.18), stage.wood('#d39a5c'), [x * (width / 2 + 0.35), floorY + height / 2, 0]) for x in [-1, 1]],
    wall('FloorWall', [0, floorY - 1, 0], [20, 2, 10]),
    wall('LidWall', [0, floorY + height + 1, 0], [20, 2, 10]),
    [wall('SideWall', [x * (width / 2 + 1), 0, 0], [2, 40, 10]) for x in [-1, 1]],
    wall('BackWall', [0, 0, depth / 2 + 1], [20, 40, 2]),
    wall('FrontWall', [0, 0, -depth / 2 - 1], [20, 40, 2]),
    std.mapWithIndex(ball, sizes),
    kit.canvas('GameCanvas', [
      kit.motionHint(['倾斜手机，小球跟着滚；摇一摇让它们弹起来', 'Tilt to roll the balls, shake to bounce them'],
                     ['按 X 摇一摇，方向键倾斜', 'Press X to shake, arrows to tilt'],
                     width=780) + kit.bottom { position: [0, 110] },
    ]),
  ],
}
