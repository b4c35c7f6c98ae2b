local kit = import 'kit.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

// A room seen from the side, `half` wide each way. The ball stays in the plane z = 0.
local half = 3.3, floorY = -6, ceiling = 5.2;
local places = [[-1.9, floorY, 0], [1.9, floorY, 0], [0, floorY, 0], [-2.2, floorY, 0], [2.2, floorY, 0]];

// Up the outside, over a rolled lip, and down the inside to the floor of the cup.
local profile = [[0, 0], [0.8, 0], [0.9, 0.08], [0.96, 0.8], [1.02, 1.5], [1.08, 1.6], [1.0, 1.66], [0.92, 1.56], [0.86, 0.8], [0.78, 0.18], [0, 0.18]];

local wall(name, position, size) = { name: name, position: position, BoxCollider: { size: size, friction: 0.3, bounciness: 0.45 } };

kit.olderToy('enterGame_touBei', 'touBei', '投杯', 'Ball in the Cup', 'sky') {
  children: [
    stage.camera([0, 0, -19], at=[0, -0.4, 0], fieldOfView=40, hue='sky'),
    stage.light(softness=0.2) { Light+: { intensity: 0.95, shadowStrength: 0.25 } },
    stage.backdrop('Wall', m.plane([40, 50]), stage.matte(kit.palette.sky.light) { rim: 0 }, [0, 0, 1.6], [-90, 0, 0]),
    stage.solid('Floor', m.box([2 * half + 2, 1.2, 4], 0.2), stage.wood('#dfab6b'), [0, floorY - 0.6, 0.6]),
    [stage.solid('Post', m.box([0.5, ceiling - floorY + 1, 1.2], 0.2), stage.wood('#d39a5c'), [x * (half + 0.25), (ceiling + floorY) / 2, 0]) for x in [-1, 1]],
    stage.solid('Beam', m.box([2 * half + 1, 0.5, 1.2], 0.2), stage.wood('#d39a5c'), [0, ceiling + 0.25, 0]),
    wall('FloorWall', [0, floorY - 1, 0], [20, 2, 6]),
    wall('Ceiling', [0, ceiling + 1, 0], [20, 2, 6]),
    [wall('Side', [x * (half + 1), 0, 0], [2, 30, 6]) for x in [-1, 1]],
    [{ name: 'Place' + (i + 1), position: places[i] } for i in std.range(0, std.length(places) - 1)],
    { name: 'Start', position: [0, 3.4, 0] },
    {
      name: 'Cup',
      position: places[0],
      children: [
        stage.solid('Body', m.lathe(profile) { sides: 36 }, stage.plastic(kit.palette.coral.mid)),
        wall('Bottom', [0, 0.09, 0], [1.6, 0.18, 1.6]),
        [wall('Side', [x * 0.95, 0.83, 0], [0.16, 1.66, 1.8]) for x in [-1, 1]],
        {
          name: 'Hole',
          position: [0, 0.62, 0],
          BoxCollider: { size: [1.5, 0.5, 1.4], isTrigger: true },
          GestoreCestinismo: {
            scritta: '/GameCanvas/Score/Count',
            suonoVittoria: 'touBei/victory',
            posizioni: ['/Place' + (i + 1) for i in std.range(0, std.length(places) - 1)],
            bicchiere: '/Cup',
            pallina: '/Ball',
            posPallinaIniziale: '/Start',
            potenzaShake: 6.5,
          },
        },
      ],
    },
    stage.solid('Ball', m.sphere(0.42) { detail: 1.2 }, stage.plastic(kit.palette.honey.mid), [0, 3.4, 0]) {
      tag: 'Player',
      Body: { mass: 1, freezePosition: 'z', drag: 0.1, angularDrag: 0.4, continuous: true },
      SphereCollider: { radius: 0.42, bounciness: 0.55, friction: 0.4 },
      SuonoSuCollisione: { suoni: kit.numbered('touBei/bounce', 3), sogliaRumore: 1.2 },
    },
    kit.canvas('GameCanvas', [
      kit.panel('Score', [360, 140], position=[0, -300], children=[
        kit.bilingual('Title', '进杯', 'In the cup', 42, [-60, 6]),
        kit.text('Count', '0', 76, [110, 6], kit.palette.coral.dark),
      ]) + kit.top,
      kit.motionHint(['摇一摇手机，把球颠进杯子', 'Shake your phone to pop the ball into the cup'],
                     ['按 X 摇一摇，把球颠进杯子', 'Press X to pop the ball into the cup'],
                     width=820) + kit.bottom { position: [0, 110] },
    ]),
  ],
}
