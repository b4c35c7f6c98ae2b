// What the wooden toys share: their pieces' components, and the making of blocks from outlines.
local m = import 'mesh.libsonnet';
local stage = import 'stage.libsonnet';

local minus(a, b) = [a[0] - b[0], a[1] - b[1]];
local unit(v) = local length = std.sqrt(v[0] * v[0] + v[1] * v[1]); [v[0] / length, v[1] / length];

{
  // Sprites are drawn one to one for a camera that shows ten units of a 1920-pixel screen.
  pixelsPerUnit: 192,
  sprite(name, sprite, pixels=[0, 0], order=0):: {
    name: name,
    position: [pixels[0] / $.pixelsPerUnit, pixels[1] / $.pixelsPerUnit],
    SpriteRenderer: { sprite: sprite, pixelsPerUnit: $.pixelsPerUnit, sortingOrder: order },
  },

  // The members of a piece that knocks and rustles. It needs a Body2D, a collider and a child called Picture.
  sounding(knock, slide):: {
    CubettoLegno: { rigid: '.', suonoCubetto: knock, suonoSlide: slide, sogliaRumore: 0.7, sogliaSlide: 0.14 },
    PieceTouch: { picture: 'Picture', clip: 'wood/fingertip' },
  },

  // Lets two fingers pull pieces about, firmly enough to place them.
  // The spring damps only along itself, so it takes a heavy drag to keep a piece from circling the finger.
  fingers:: {
    name: 'Fingers',
    MultiDragRigidbody2D: { distance: 0.01, frequency: 6, dampingRatio: 0.5, linearDrag: 32, angularDrag: 7 },
  },

  // A picture that needs no light, which is much the cheapest way to fill the screen.
  printed(texture):: stage.glowing('#ffffff') { texture: texture },

  // The shadow that a tray of this size throws on the table. Painted, since a real one would have the whole table and
  // the tray's floor looking for shadows.
  trayShadow(size):: {
    name: 'TrayShadow',
    SpriteRenderer: { sprite: 'wood/trayShadow', pixelsPerUnit: $.pixelsPerUnit / 2, size: [size[0] + 0.7, size[1] + 0.7] },
  },

  // The frame of a tray whose floor is `inner` wide and long: its mesh, and the shadow that it throws on the table.
  trayRim(inner, rim, height, bevel, round):: {
    local outer = [inner[0] + 2 * rim, inner[1] + 2 * rim],
    mesh: m.extrusion(m.rectangle(outer[0], outer[1]), height, bevel) { holes: [m.rectangle(inner[0], inner[1])], round: round },
    shadow: $.trayShadow(outer),
  },

  // Stain through which the grain still shows.
  stain(color='#ffffff'):: stage.wood(color, 9) { grain: 0.3, gloss: 0.45, rim: 0.15 },

  // A block whose face lies at z = 0, where the fingers take hold of it.
  block(outline, depth, bevel=0.05, round=0.07)::
    m.extrusion(outline, depth, bevel) { round: round, position: [0, 0, depth / 2] },

  // A convex, anticlockwise outline with every edge moved inwards.
  inset(outline, by)::
    local count = std.length(outline);
    std.makeArray(count, function(i)
      local here = outline[i];
      local a = unit(minus(outline[(i + count - 1) % count], here)), b = unit(minus(outline[(i + 1) % count], here));
      local reach = by / (b[0] * a[1] - b[1] * a[0]);
      [here[0] + (a[0] + b[0]) * reach, here[1] + (a[1] + b[1]) * reach]),

  middle(outline):: [std.foldl(function(sum, point) sum + point[axis], outline, 0) / std.length(outline) for axis in [0, 1]],
  around(outline, origin):: [minus(point, origin) for point in outline],
}
