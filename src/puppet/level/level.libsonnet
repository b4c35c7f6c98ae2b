// What a puppet level is made of. A level's folder, levels/puppetNN/, holds its template, level.template.jsonnet, whose
// root is one object; the stage of the campaign that the level belongs to finds it there by its number:
//
//   level.root(8, { standHeight: 16.1 },                 fields of its controller, the class Puppet_Level_8
//              level.camera(from, at, sky), level.walls(...), level.puppet([x, y, z]),
//              scenery=[...], tools=[...])
//
// The puppet is 9 units tall and plays in a thin slice around one z, which the walls keep it in.
local effects = import 'effects.libsonnet';
local figure = import 'figure.libsonnet';
local stages = import 'puppet/campaign/stages.libsonnet';
local ragdoll = import 'ragdoll.libsonnet';
local stage = import 'stage.libsonnet';

// The kit's effects are sized for things of about a unit.
local effectScale = 7;

local wall(name, position, size) =
  { name: name, layer: 'NoRays', position: position, BoxCollider: { size: size, friction: 0, bounciness: 0.2 } };

{
  local level = self,

  // The top of the ground on which a head stands just above that height.
  groundUnder(standHeight):: standHeight - 5.72,

  camera(position, at, sky, fieldOfView=42):: stage.camera(position, at, fieldOfView) {
    Camera+: { nearPlane: 1, farPlane: 600 },
    Sky+: sky,
  },
  light(turn=0, fields={}):: stage.light(turn - 12, softness=0.35, distance=100, height=42) { Light+: fields },

  // Unseen walls at the edges of the picture, above it, and in front of and behind the puppet.
  walls(halfWidth, top, center=[0, 0, 0], halfDepth=3.6):: {
    name: 'sides',
    position: center,
    halfWidth:: halfWidth + 5,
    children: [
      wall('left', [-halfWidth - 5, 0, 0], [10, 200, 60]),
      wall('right', [halfWidth + 5, 0, 0], [10, 200, 60]),
      wall('top', [0, top + 5, 0], [80, 10, 60]),
      if halfDepth != null then [wall('forward', [0, 0, -halfDepth - 5], [80, 200, 10]), wall('back', [0, 0, halfDepth + 5], [80, 200, 10])],
    ],
  },

  // A mannequin whose bones get the members of `perBone`.
  mannequin(perBone):: ragdoll.figure(figure.mannequin, perBone) { name: 'Puppet', layer: 'puppet' },

  // It faces -z unless it is turned. `perBone` adds to a bone's object, as a prop strapped to its chest:
  // function(bone) if bone.kind == 'chest' then { children+: [...] } else {}. A bone's space is a fifth of the world's.
  puppet(position, turn=0, perBone=function(bone) {}):: self.mannequin(function(bone) {
    Body+: { drag: 0.3, angularDrag: 1 },
    PuppetPlayerMode_Part: { puppetPlayerMode_Sum: '^', groundLayer: ['Default'], footShootDis: ragdoll.ankleHeight() + 0.7 },
    [if bone.kind == 'head' then 'Animator']: { clips: 'puppet/face', startState: 'calm' },
  } + perBone(bone)) {
    position: position,
    rotation: [0, 180 + turn, 0],
    PuppetPlayerMode_Sum: { enterGame_Puppet: '^', looseGravityScale: 2.4, face: '#Bip001 Head', knockClips: ['puppet/knock' + n for n in std.range(1, 5)] },
  },

  // An unseen box, by the middle of its top.
  ground(name, top, size):: {
    name: name,
    position: top,
    BoxCollider: { center: [0, -size[1] / 2, 0], size: size, friction: 0.8 },
  },
  tool: { tag: 'puppet_breakPlayerTool' },

  // Scenery of vertex-coloured pieces: glossy and casting shadows, or matte and cheap, or shining.
  prop(name, mesh, position=null, rotation=null):: stage.solid(name, mesh, stage.rubber(), position, rotation),
  backdrop(name, mesh, position=null):: stage.backdrop(name, mesh, position=position),
  distant(name, mesh, position=null):: self.backdrop(name, mesh, position) { MeshRenderer+: { receivesShadows: false } },
  glowing(name, mesh, position=null):: self.distant(name, mesh, position) { MeshRenderer+: { material: stage.glowing('#ffffff') } },
  picture(name, sprite, position, size, fields={}):: { name: name, position: position, SpriteRenderer: { sprite: sprite, size: size } + fields },
  glow(position, size, color):: self.picture('Glow', 'kit/fxGlow', position, size, { color: color, blend: 'Add' }),

  // Members for an object that moves for ever; `objects` are the tracks of a clip.
  looping(seconds, objects):: { Animator: { startState: 'loop', clips: { loop: { length: seconds, loop: true, objects: objects } } } },

  sound(name, clip, volume=1):: { name: name, AudioPlayer: { clip: clip, loop: true, volume: volume } },

  // Kit effects that go off together, with their sound, whenever the object is shown.
  effect(name, parts, clip=null, scale=1):: {
    name: name,
    active: false,
    scale: effectScale * scale,
    [if clip != null then 'AudioPlayer']: { clip: clip, playOnEnable: true, volume: 0.7 },
    children: parts,
  },
  pool(name, count, effect):: [effect { name: name + n } for n in std.range(1, count)],
  links(name, count):: ['#' + name + n for n in std.range(1, count)],

  // `paint` is the colour that the puppet takes when it breaks.
  root(number, fields, camera, walls, puppet, scenery, tools, paint='#82c4f2', light=level.light()):: {
    local package = 'puppet_assetbundle_' + stages.stageOf(number),
    name: stages.levelName(number),
    package: package,
    resource: 'puppet/%s/%s' % [package, self.name],
    ['Puppet_Level_' + number]: {
      gameScene: 'GameScene',
      gameTools: 'GameScene/gameTools',
      breakMaterial: stage.plastic(paint),
      breakEffects: ['#Paint', '#Chips'],
      winEffect: '#Cheer',
      rayLayers: ['puppet'],
      dragObj: 'dragObj',
      SpringRenderer: 'spares/String',
      Spring: 1800,
      Damper: 130,
      grabClips: ['puppet/grab' + n for n in std.range(1, 3)],
    } + (if puppet == null then {} else {
           puppetPlayerMode_Sums: ['#Puppet'],
           headRbs: ['#Bip001 Head'],
         }) + (if walls == null then {} else {
                 sides: '#sides',
                 leftSide: '#sides/left',
                 rightSide: '#sides/right',
                 // The camera shows the same width on every screen.
                 leftSideX1: -walls.halfWidth,
                 leftSideX2: -walls.halfWidth,
                 rightSideX1: walls.halfWidth,
                 rightSideX2: walls.halfWidth,
               }) + fields,
    children: [
      camera {
        children+: [
          level.effect('Cheer', [
            effects.inWorld.confetti(fields={ burst: 30, rate: 120, spread: 24 }) { position: [side * 2.2, 0, 0], rotation: side * 22 }
            for side in [-1, 1]
          ], 'puppet/won', 0.22) { position: [0, -2.5, 4.2 / std.tan(camera.Camera.fieldOfView / 114.6)] },
        ],
      },
      light,
      { name: 'GameScene', children: [walls, { name: 'needBreakModels', children: [puppet] }, { name: 'gameTools', children: tools }] + scenery },
      { name: 'dragObj' },
      effects.inWorld.splash(paint, effects.onDemand { spread: 110 }) { name: 'Paint', scale: effectScale * 0.8 },
      effects.inWorld.confetti(['#f6d9a8', '#dfab6b'], effects.onDemand {
        sprites: ['puppet/shaving'],
        spread: 180,
        speed: [1, 4.5],
        lifetime: [0.6, 1.2],
      }) { name: 'Chips', scale: effectScale },
      {
        name: 'spares',
        active: false,
        children: [{
          name: 'String',
          WorldLine: { worldSpace: true, width: 0.22, color: '#fffaf0' },
          children: [level.picture('Ring', 'puppet/grip', [0, 0, -1.2], [2.4, 2.4])],
        }],
      },
    ],
  },
}
