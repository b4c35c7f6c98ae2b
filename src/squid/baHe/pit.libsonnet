// The ground: two raised decks of planks with a deep pool between them, a fence of posts, and a sky of flags.
local effects = import 'effects.libsonnet';
local m = import 'mesh.libsonnet';
local palette = import 'palette.libsonnet';
local stage = import 'stage.libsonnet';

local pitX = -85, pitHalf = 2, pitDepth = 4, deckLength = 26, deckWidth = 9;
local water = -3.2;

local deck(name, side) =
  local inner = pitX + side * pitHalf, outer = inner + side * deckLength, middle = (inner + outer) / 2;
  {
    name: name,
    children: [
      stage.solid('Planks', m.group([
        m.box([deckLength / 10 - 0.06, 0.3, deckWidth], 0.04) { position: [(i - 4.5) * deckLength / 10, -0.15, 0] }
        for i in std.range(0, 9)
      ]), stage.wood(if side > 0 then '#f0c88c' else '#e8b97e'), [middle, 0, 0]),
      stage.backdrop('Wall', m.box([deckLength, pitDepth + 2, deckWidth], 0.1), stage.clay(if side > 0 then palette.coral.mid else palette.sky.mid), [middle, -(pitDepth + 2) / 2 - 0.3, 0]),
      stage.solid('Lip', m.box([0.3, 0.36, deckWidth + 0.2], 0.08), stage.plastic(palette.honey.mid), [inner + side * 0.12, 0.02, 0]),
      { name: 'Floor', position: [middle, -0.5, 0], BoxCollider: { size: [deckLength, 1, deckWidth] } },
    ] + [
      stage.solid('Post' + i, m.group([m.cylinder(0.12, 1.3) { position: [0, 0.65, 0] }, m.sphere(0.2) { position: [0, 1.38, 0] }]), stage.plastic(palette.cream.light), [inner + side * (2.5 + i * 4.5), 0, z])
      for i in std.range(0, 4)
      for z in [-deckWidth / 2 + 0.4, deckWidth / 2 - 0.4]
    ],
  };

local pit = {
  name: 'Pit',
  children: [
    stage.backdrop('EndFar', m.box([2 * pitHalf, pitDepth, 0.4], 0.05), stage.clay(palette.sky.mid), [pitX, -pitDepth / 2 - 0.3, deckWidth / 2 + 0.2]),
    stage.backdrop('EndNear', m.box([2 * pitHalf, pitDepth, 0.4], 0.05), stage.clay(palette.sky.mid), [pitX, -pitDepth / 2 - 0.3, -deckWidth / 2 - 0.2]),
    stage.backdrop('Bottom', m.box([2 * pitHalf, 0.4, deckWidth], 0.05), stage.clay(palette.sky.dark), [pitX, -pitDepth - 0.2, 0]),
    { name: 'PitFloor', tag: 'Ground', position: [pitX, -pitDepth - 0.5, 0], BoxCollider: { size: [2 * pitHalf + 0.4, 1, deckWidth] } },
    stage.solid('Water', m.box([2 * pitHalf, pitDepth + water, deckWidth], 0.02), stage.glass('#58b8f060'), [pitX, -pitDepth + (pitDepth + water) / 2, 0]),
    stage.backdrop('Surface', m.box([2 * pitHalf, 0.05, deckWidth], 0.01), stage.glass('#bfe9ffa0'), [pitX, water, 0]),
    { name: 'GroundTriger', position: [pitX, water + 0.2, 0], BoxCollider: { size: [2 * pitHalf, 0.4, deckWidth], isTrigger: true } },
    effects.inWorld.splash('#a8dcff', effects.onDemand { burst: 70, spread: 40, speed: [5, 11], gravity: [0, -22, 0] }) { name: 'Splash', position: [pitX, water, 0], scale: 1.4 },
  ],
};

local flags = stage.backdrop('Bunting', m.group([
  m.cone(0.34, 0.7) { sides: 3, position: [pitX - 16 + i * 1.6, 7.2 - 0.05 * std.abs(i - 10), 6], rotation: [180, 0, 0], color: [palette.coral.mid, palette.honey.mid, palette.leaf.mid, palette.sky.mid, palette.lilac.mid][i % 5] }
  for i in std.range(0, 20)
] + [m.cylinder(0.03, 32) { position: [pitX, 7.55, 6], rotation: [0, 0, 90], color: palette.ink }]), stage.matte());

{
  pitX: pitX,
  scenery: [
    // The lawn leaves the pit open.
    stage.backdrop('Lawn', m.plane([220, 100]), stage.matte(palette.leaf.light) { rim: 0 }, [pitX, -0.32, deckWidth / 2 + 50]),
    stage.backdrop('LawnNear', m.plane([220, 60]), stage.matte(palette.leaf.light) { rim: 0 }, [pitX, -0.32, -deckWidth / 2 - 30]),
    stage.backdrop('LawnLeft', m.plane([100, deckWidth]), stage.matte(palette.leaf.light) { rim: 0 }, [pitX - pitHalf - 50, -0.32, 0]),
    stage.backdrop('LawnRight', m.plane([100, deckWidth]), stage.matte(palette.leaf.light) { rim: 0 }, [pitX + pitHalf + 50, -0.32, 0]),
    deck('DeckSelf', 1),
    deck('DeckEnemy', -1),
    pit,
    flags,
  ],
}
