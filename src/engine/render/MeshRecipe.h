#pragma once

#include "engine/render/Mesh.h"

// A recipe describes a mesh; content/mesh.libsonnet has a function for each shape. Shapes are centred on their origin
// with y as their axis, and come with smooth normals and UVs. Defaults are in brackets.
//
//   shape: "box"       size [1], radius of its edges [0], cells [1] across the flat of each axis,
//                      net: true shares the texture out as 3 by 2 faces (-x, +x, -y below; +y, -z, +z above)
//   shape: "sphere"    radius [0.5]; from [-90] and to [90] are latitudes, for a dome or a bowl
//   shape: "capsule"   radius, topRadius [radius], height [2] from tip to tip
//   shape: "cylinder"  radius, topRadius [radius; 0 for a cone], height [1], bevel [0]
//   shape: "torus"     radius of the ring, thickness [0.1]: the radius of its tube
//   shape: "lathe"     profile: [[radius, y], ...], up the outside (and then down the inside, for a cup)
//                      These five take sides [24] and arc [360], the degrees they sweep from +z towards +x.
//   shape: "extrusion" outline: [[x, y], ...], holes: [outline, ...], depth [0.2] along z, bevel [0]
//   shape: "tube"      path: [[x, y, z], ...], radius (a track from 0 to 1 along it, see Track.h), closed, sides [12]
//                      A profile, outline or path takes smooth (that many steps of a curve through each pair of
//                      points) or round (the radius of its corners). Otherwise sharp corners stay sharp.
//   shape: "plane"     size: [x, z], facing up; cells [1]. As a height field: heights (rows from -z, each from -x;
//                      interpolated over the cells) and hills: [{at: [x, z], radius, height}]
//   shape: "group"     pieces: a list of recipes; nested lists are flattened and nulls skipped
//
// Any recipe also takes, applied in this order:
//
//   detail      multiplies the number of sides and steps, here and below. Triangles are dear without a GPU.
//   scale       one number or [x, y, z]
//   rough       {height, size, seed}: lumps, for stones and foliage
//   faceted     true for flat faces          inside    true turns the faces inwards
//   color       multiplies the vertex colours; a track from 0 to 1 is a gradient along the axis `along` ["y"]
//   project     "x", "y" or "z": UVs as seen along that axis        uv    [x, y, width, height] to map them into
//   part        added to the number of the material
//   bone        the name of the object that this piece follows. At rest that object stands where the piece's
//               origin does, turned like it, so groups nest just as the bone objects do.
//   bones       {name: [x, y, z], ...}: unturned bones at these points; each vertex follows the nearest smoothly
//   rotation, position
//   mirror      true adds a copy reflected in x
//   repeat      {count, position, rotation}: copies, each one such step beyond the last
//
// The outermost recipe takes blendShapes, a list of either
//   {name, to: recipe}    a recipe that differs only in its measures, or
//   {name, center, reach, move, scale, push}    which moves, scales about `center` and pushes along the normals,
//                         fading out at `reach` ([x, y, z] or one number; 0 is no limit on that axis). Shapes that
//                         lie one reach apart add up evenly.
namespace calm {

/// Throws DataError.
Mesh buildMesh(const Json& recipe);

}  // namespace calm
