#pragma once

#include "engine/render/Texture.h"

// The levels of detail of a stored picture, premultiplied, as the bake writes them beside the picture and the GPU
// takes them.
namespace calm {

/// A stored picture `path`.png may have `path` + kLevelsExtension beside it.
inline constexpr const char* kLevelsExtension = ".levels";

/// Each colour times its alpha, rounded.
void premultiply(Bitmap& bitmap);
/// Averages each square of four; a side of one stays one.
Bitmap halve(const Bitmap& whole);
/// The size of each level of a picture of `size`, halved down to a texel.
Int2 levelSize(Int2 size, int level);
int levelCount(Int2 size);

/// The file of the levels of a straight picture below the picture itself, premultiplied, down to a texel: a line of
/// JSON that gives each level's width, height and number of bytes, then the levels' PNGs, finest first. Level 0 is
/// the picture, which is sent only to a window of about the screen's size.
std::string encodeLevels(const Bitmap& straight);
/// Throws DataError when the file is damaged or has no such level; level 0 is never in it. Only that level is
/// decoded.
Bitmap decodeLevel(std::string_view file, int level);

}  // namespace calm
