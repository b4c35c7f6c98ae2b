// What a shot leaves: a puddle of paint and a shower of drops. The game gives both the cannon's colour.
local anim = import 'anim.libsonnet';
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

local blob(radius, distance, turn) = m.group([m.lathe([[radius, 0], [radius * 0.8, 0.35], [0, 0.45]]) { sides: if radius > 3 then 18 else 10, position: [0, 0, distance] }]) { rotation: [0, turn, 0] };
local puddle = m.group([blob(b[0], b[1], b[2]) for b in [[7.5, 0, 0], [3.8, 7, 20], [3.2, 7.6, 130], [4.2, 6.4, 235], [2.2, 8.4, 305], [1.6, 13, 28], [1.3, 12.5, 85], [1.8, 13.5, 190], [1, 13, 290]]]);

{
  name: 'BloodstainPrefab',
  resource: 'squid_assetbundle/TQ/BloodstainPrefab',
  package: 'squid_assetbundle',
  Animator: { clips: { spread: { objects: { Puddle: { scale: anim.fromTo([0.1, 1, 0.1], 1, 0.4, 'OutBack') } } } }, startState: 'spread' },
  children: [
    stage.backdrop('Puddle', puddle, stage.plastic(), [0, 0.25, 0]),
    effects.inWorld.splash('#ffffff', effects.once { gravity: [0, -95, 0], spread: 70 }) { position: [0, 12, 0], scale: 12 },
  ],
}
