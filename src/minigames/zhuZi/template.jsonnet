local kit = import 'kit.libsonnet';
local layout = import 'layout.libsonnet';

local capY = layout.capY, capBottom = layout.capY - layout.capHalfHeight;
local tubeTop = capBottom - layout.tubeString;

local sprite(name, picture, position, order, size=null) = {
  name: name,
  position: position,
  SpriteRenderer: { sprite: 'zhuZi/' + picture, sortingOrder: order } + (if size == null then {} else { size: size }),
};
// A string from the top of its object's picture up to the point that it hangs from, `length` above.
local string(top, length) = sprite('String', 'string', [0, top + length / 2], 6, [0.05, length]);

local tube(index, it) = sprite('Tube' + (index + 1), 'tube' + (index + 1), [it.x, tubeTop - it.length / 2], 10 + index) {
  Body2D: { mass: 0.5, drag: 0.05, angularDrag: 0.25 },
  BoxCollider2D: { size: [layout.tubeWidth, it.length], cornerRadius: 0.06, friction: 0.2, bounciness: 0.35 },
  HingeJoint2D: { connectedBody: '/Chime/FengLing', anchor: [0, it.length / 2 + layout.tubeString], limits: [-35, 35] },
  zhuZi_Tube: { notes: kit.numbered('zhuZi/' + it.note + '-', 3) },
  children: [string(it.length / 2, layout.tubeString)],
};

local sailY = layout.sailTop - layout.sailSize[1] / 2;
local clapperString = capBottom - layout.clapperY;
local sailString = layout.clapperY - layout.sailTop;

kit.game('ab1_', 'enterGame_zhuZi') {
  enterGame_zhuZi: {
    fengLing: 'Chime/FengLing',
    fengLing_rb: 'Chime/FengLing',
    zhongWuRb: 'Chime/Sail',
    forceStandVal: 90,
    huaClip: 'zhuZi/whoosh',
    fengLingClip: 'zhuZi/brush',
  },
  children: [
    { name: 'Camera', position: [0, 0, -10], Camera: { orthographic: true, orthographicSize: 9.6, background: '#d3ecfd' } },
    kit.canvas('Garden', [kit.image('Backdrop', 'zhuZi/backdrop', [0, 0]) + kit.bottom { pivot: [0.5, 0] }], -10) {
      Canvas+: { space: 'Camera', camera: '/Camera' },
    },
    sprite('Eave', 'eave', [0, layout.hook[1]], 4),
    kit.group('Chime', [
      sprite('FengLing', 'cap', [0, capY], 20) {
        Body2D: { mass: 1.5, angularDrag: 2.5 },
        BoxCollider2D: { size: [2 * layout.capHalfWidth, 2 * layout.capHalfHeight], cornerRadius: 0.1, collidesWith: [] },
        HingeJoint2D: { anchor: [0, layout.hook[1] - capY], limits: [-22, 22] },
        children: [string(layout.capHalfHeight, layout.hook[1] - capY - layout.capHalfHeight)],
      },
      std.mapWithIndex(tube, layout.tubes),
      sprite('Clapper', 'clapper', [0, layout.clapperY], 18) {
        Body2D: { mass: 0.3, angularDrag: 0.5 },
        CircleCollider2D: { radius: layout.clapperRadius, bounciness: 0.3, friction: 0.2 },
        HingeJoint2D: { connectedBody: '/Chime/FengLing', anchor: [0, clapperString] },
        children: [string(layout.clapperRadius, clapperString - layout.clapperRadius)],
      },
      sprite('Sail', 'sail', [0, sailY], 17) {
        Body2D: { mass: 0.4, drag: 0.3, angularDrag: 1.5 },
        BoxCollider2D: { size: layout.sailSize, cornerRadius: 0.3, bounciness: 0.2 },
        HingeJoint2D: { connectedBody: '/Chime/Clapper', anchor: [0, layout.sailSize[1] / 2 + sailString] },
        children: [string(layout.sailSize[1] / 2, sailString)],
      },
    ]),
    {
      name: 'Trails',
      fengLing_TrailEffect: { trailTemplate: 'TrailTemplate', trailSpawnInterval: 0.25, camera: '/Camera' },
      children: [{
        name: 'TrailTemplate',
        active: false,
        WorldTrail: {
          sprite: 'zhuZi/glow',
          color: '#ffe39a',
          width: 0.42,
          seconds: 0.4,
          spacing: 0.05,
          widthAlong: [[0, 1], [1, 0.15, 'InQuad']],
          alphaAlong: [[0, 1], [1, 0]],
          sortingOrder: 40,
        },
        fengLing_TrailLife: { seconds: 0.25 + 0.4 + 0.1 },
      }],
    },
    kit.canvas('GameCanvas', [
      kit.hint('Hint', '左右划一下屏幕，推风铃摆起来', 'Swipe left or right to swing the chime', 800, [0, 150]) + kit.bottom + { UiGroup: {}, HintFade: {} },
    ]),
  ],
}
