#include "Atlas.h"

#include "engine/io/Log.h"
#include "engine/render/TextureLevels.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb/stb_rect_pack.h>

namespace calm {
namespace {

constexpr int kLargestPage = 2048;
constexpr int kLargestSharedSide = 1200;
constexpr int kLargestSharedArea = 512 * 512;
/// Each picture's edge is repeated this far, and pictures lie on a grid of this size, so that neither filtering nor
/// drawing at a quarter of the size brings in a neighbour.
constexpr int kPadding = 4;

struct Placed {
  const std::string* path;
  const Picture* picture;
  Int2 corner;
};

struct Page {
  Int2 size;
  std::vector<Placed> pictures;
};

/// A picture rasterised smaller than it is drawn, as a soft glow is, keeps a texture of its own: in an atlas it would
/// have the whole atlas kept at full resolution where a small window needs only half of it.
bool sharesTexture(const Picture& picture) {
  const bool isEnlarged = float(picture.texels.x) < picture.size.x * 0.9f;
  return picture.mayShareTexture && !isEnlarged && picture.texels.x * picture.texels.y <= kLargestSharedArea &&
         std::max(picture.texels.x, picture.texels.y) <= kLargestSharedSide;
}

/// Moves from `waiting` onto a new page as many as fit.
Page fillPage(std::vector<Placed>& waiting) {
  std::vector<stbrp_rect> cells;
  int area = 0, widest = 0;
  for (const Placed& placed : waiting) {
    const Int2 size = (placed.picture->texels + kPadding - 1) / kPadding + 2;
    cells.push_back({.w = size.x, .h = size.y});
    area += size.x * size.y;
    widest = std::max(widest, size.x);
  }
  const int width = std::clamp(int(std::sqrt(area) * 1.15), widest, kLargestPage / kPadding);
  std::vector<stbrp_node> nodes(width);
  stbrp_context packer;
  stbrp_init_target(&packer, width, kLargestPage / kPadding, nodes.data(), width);
  stbrp_pack_rects(&packer, cells.data(), int(cells.size()));

  Page page;
  std::vector<Placed> left;
  for (std::size_t i = 0; i < cells.size(); ++i) {
    const stbrp_rect& cell = cells[i];
    if (cell.was_packed) {
      page.pictures.push_back({waiting[i].path, waiting[i].picture, Int2(cell.x + 1, cell.y + 1) * kPadding});
      page.size = glm::max(page.size, Int2(cell.x + cell.w, cell.y + cell.h) * kPadding);
    } else {
      left.push_back(waiting[i]);
    }
  }
  waiting = std::move(left);
  return page;
}

std::string drawPage(const Page& page) {
  Bitmap sheet(page.size.x, page.size.y);
  for (const Placed& placed : page.pictures) {
    const Bitmap bitmap = Bitmap::decodePng(placed.picture->png);
    for (int y = -kPadding; y < bitmap.height + kPadding; ++y) {
      for (int x = -kPadding; x < bitmap.width + kPadding; ++x) {
        sheet.at(placed.corner.x + x, placed.corner.y + y) =
            bitmap.at(std::clamp(x, 0, bitmap.width - 1), std::clamp(y, 0, bitmap.height - 1));
      }
    }
  }
  return sheet.encodePng();
}

std::string keyOf(const Page& page) {
  std::string layout;
  for (const Placed& placed : page.pictures) {
    layout += format("{} {} {};", placed.picture->key, placed.corner.x, placed.corner.y);
  }
  return hashOf({SOURCE_HASH, layout});
}

std::string spriteFile(const Picture& picture, const std::string& texture, Int2 corner) {
  const Vec4 border = picture.border;
  return Json::object({{"texture", texture},
                       {"region", Json::array({corner.x, corner.y, picture.texels.x, picture.texels.y})},
                       {"size", Json::array({picture.size.x, picture.size.y})},
                       {"pivot", Json::array({picture.pivot.x, picture.pivot.y})},
                       {"border", Json::array({border.x, border.y, border.z, border.w})}})
      .dump();
}

/// The GPU's levels of a picture, premultiplied, so that the game need not make them before its first picture.
std::string levelsOf(const std::string& png, const Cache& cache) {
  return cache.remember(hashOf({SOURCE_HASH, "levels from 1", png}),
                        [&] { return encodeLevels(Bitmap::decodePng(png)); });
}

}  // namespace

std::map<std::string, std::string> spriteFiles(const std::map<std::string, Picture>& pictures,
                                               const std::string& atlasPath, const Cache& cache) {
  std::map<std::string, std::string> files;
  std::vector<Placed> waiting;
  for (const auto& [path, picture] : pictures) {
    // The menu shows a game's icon long before the game is played, so the icon keeps a texture of its own: the
    // menu should not decode and hold the game's whole atlas to show one card.
    const bool isMenuIcon = path.starts_with("icons/");
    if (!atlasPath.empty() && sharesTexture(picture) && !isMenuIcon) {
      waiting.push_back({&path, &picture});
    } else {
      files[path + ".png"] = picture.png;
      files[path + kLevelsExtension] = levelsOf(picture.png, cache);
      files[path + ".sprite"] = spriteFile(picture, path, {});
    }
  }
  for (int number = 1; !waiting.empty(); ++number) {
    const Page page = fillPage(waiting);
    const std::string texture = format("{}-{}", atlasPath, number);
    files[texture + ".png"] = cache.remember(keyOf(page), [&] { return drawPage(page); });
    files[texture + kLevelsExtension] = levelsOf(files[texture + ".png"], cache);
    for (const Placed& placed : page.pictures) {
      files[*placed.path + ".sprite"] = spriteFile(*placed.picture, texture, placed.corner);
    }
  }
  return files;
}

}  // namespace calm
