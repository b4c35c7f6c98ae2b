/*
 * Turns a rendering mode into material settings through one table row for each mode, kept in the
 * order of the enum, and reads the mode back from what the material holds. Both directions first
 * reject a null material by throwing.
 */
#include "newbundle/chuiPaoPao/Drellik_Tool_Static.h"

#include <stdexcept>

namespace calm::Drellik_Tool_Static {
namespace {

struct ModeSettings {
  float srcBlend, dstBlend, zWrite;
  bool transparent;
  float cutoff;
};

// Source and destination factors: 0 zero, 1 one, 5 source alpha, 10 one minus source alpha.
constexpr std::array<ModeSettings, 4> kModes{{
    {1, 0, 1, false, 0},
    {1, 0, 1, false, 0.5f},
    {5, 10, 0, true, 0},
    {1, 10, 0, true, 0},
}};

void require(const Material* material) {
  if (!material) throw std::invalid_argument("material");
}

}  // namespace

RenderingMode GetRenderingMode(const Material* material) {
  require(material);
  if (material->transparent) {
    return material->getFloat("_Mode") == float(RenderingMode::Transparent) ? RenderingMode::Transparent
                                                                            : RenderingMode::Fade;
  }
  // Opaque and Cutout are told apart by the cut-off alone, so a cutout material lowered to 0 reads
  // back as Opaque.
  return material->cutoff > 0 ? RenderingMode::Cutout : RenderingMode::Opaque;
}

void SetRenderingMode(Material* material, RenderingMode mode) {
  require(material);
  const auto index = std::size_t(mode);
  // A negative mode becomes a huge index, so one comparison refuses both ends before anything is
  // written.
  if (index >= kModes.size()) return;
  const ModeSettings& settings = kModes[index];
  material->setFloat("_Mode", float(index));
  material->setFloat("_SrcBlend", settings.srcBlend);
  material->setFloat("_DstBlend", settings.dstBlend);
  material->setFloat("_ZWrite", settings.zWrite);
  material->transparent = settings.transparent;
  material->blend = Blend::Normal;
  material->cutoff = settings.cutoff;
}

}  // namespace calm::Drellik_Tool_Static
