/*
 * Fits a depth map to the part of the scene whose shadows can reach the view, and works out which
 * pixels those shadows can touch. Area::around() picks the box, in the light's space, and a texel
 * size; begin() then clears the map and draws into just the corner that the box needs.
 * pixelsReached() goes the other way, from the map's corners along the light onto a receiver and
 * into the picture.
 */
#include "engine/render/gl/ShadowMap.h"

#include <glm/gtc/matrix_transform.hpp>

namespace calm::gl {
namespace {

/// How many texels the filter spreads an edge over, and the room that it needs around the casters.
constexpr float kEdgeTexels = 3.5f;
constexpr float kMarginTexels = 5;
constexpr float kGrazing = 0.05f;
constexpr float kFinestTexel = 1e-4f;
constexpr float kTexelSizesPerOctave = 4;

/// The box around what the view sees up to `distance`, in the light's space.
Bounds seenFromLight(const View& view, float distance, const Mat4& worldToLight) {
  const Camera& camera = *view.camera;
  Bounds seen{Vec3(INFINITY), Vec3(-INFINITY)};
  for (const float depth : {camera.nearPlane, std::min(distance, camera.farPlane)}) {
    // Half of what the picture spans at this depth, in world units: 800 by 600 pixels at 100
    // pixels a unit give 4 by 3.
    const Vec2 half = Vec2(view.pixels) / (2 * view.pixelsPerUnit(depth));
    for (const Vec2& corner : {half, -half, Vec2(half.x, -half.y), Vec2(-half.x, half.y)}) {
      seen.include(transformPoint(worldToLight, view.eye + view.rotation * Vec3(corner, depth)));
    }
  }
  return seen;
}

}  // namespace

std::optional<ShadowMap::Area> ShadowMap::Area::around(std::span<const Bounds> casters, const View& view,
                                                       const Light& light, Quat lightRotation) {
  const Mat4 worldToLight = viewFrom({}, lightRotation);
  Bounds seen = seenFromLight(view, light.shadowDistance, worldToLight);
  // A caster nearer to the light than anything in view still throws its shadow into it, so the box
  // is open on that side.
  seen.min.z = -INFINITY;
  Bounds box{Vec3(INFINITY), Vec3(-INFINITY)};
  for (const Bounds& caster : casters) {
    const Bounds lit = caster.transformed(worldToLight);
    if (!lit.overlaps(seen)) continue;
    box.include(glm::max(lit.min, seen.min));
    box.include(glm::min(lit.max, seen.max));
  }
  // With no caster taken in, the box is still inside out and its size infinite.
  if (!isFinite(box.size())) return {};

  // Texels keep their size and their place in the world while things move, or the edges of shadows would crawl.
  const float finest = std::max(light.shadowSoftness / kEdgeTexels, kFinestTexel);
  // The 2 is for the rounding outwards below, which can add up to a texel on either side; without
  // it the area could outgrow kSide.
  const float needed = std::max(box.size().x, box.size().y) / (kSide - 2 * kMarginTexels - 2);
  // Sizes go up in steps of a quarter octave: a need of 3 times the finest gives log2(3) * 4 =
  // 6.34, so 7 steps and a texel of 3.36 times the finest.
  const float steps = std::ceil(std::log2(std::max(needed / finest, 1.f)) * kTexelSizesPerOctave);
  const float texel = finest * std::exp2(steps / kTexelSizesPerOctave);
  const Vec3 low = glm::floor(box.min / texel) - kMarginTexels, high = glm::ceil(box.max / texel) + kMarginTexels;
  const Mat4 projection =
      glm::orthoLH_NO(low.x * texel, high.x * texel, low.y * texel, high.y * texel, low.z * texel, high.z * texel);
  return Area{projection * worldToLight, Int2(high - low), texel};
}

PixelBox ShadowMap::Area::pixelsReached(const Bounds& receiver, const View& view) const {
  const PixelBox whole{{}, view.pixels};
  const Vec3 size = receiver.size();
  const int thinAxis = size.y <= std::min(size.x, size.z) ? 1 : size.x < size.z ? 0 : 2;
  const Mat4 toWorld = glm::inverse(worldToClip);
  const Vec3 ray = normalized(Vec3(toWorld[2]));
  // Light almost along the slab would mean dividing by nearly nothing, and its rays would land
  // very far away.
  if (std::abs(ray[thinAxis]) < kGrazing) return whole;

  // The rays through the map's corners, where they enter and leave the receiver's thickness.
  Vec2 low(INFINITY), high(-INFINITY);
  for (int corner = 0; corner < 8; ++corner) {
    const Vec3 start = transformPoint(toWorld, {corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, 0});
    const float level = (corner & 4 ? receiver.max : receiver.min)[thinAxis];
    const Vec4 clip = view.worldToClip * Vec4(start + ray * (level - start[thinAxis]) / ray[thinAxis], 1);
    if (!(clip.w > 0)) return whole;
    const Vec2 pixel = glm::clamp(Vec2(clip) / clip.w * 0.5f + 0.5f, 0.f, 1.f) * Vec2(view.pixels);
    low = glm::min(low, pixel);
    high = glm::max(high, pixel);
  }
  return {glm::floor(low), glm::ceil(high)};
}

ShadowMap::ShadowMap() : depth_(makeTexture(GL_DEPTH_COMPONENT16, Int2(kSide))) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth_, 0);
  glSamplerParameteri(comparing_, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glSamplerParameteri(comparing_, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glSamplerParameteri(comparing_, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glSamplerParameteri(comparing_, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void ShadowMap::begin(const Area& area) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glViewport(0, 0, area.texels.x, area.texels.y);
  // glClear() leaves the depth alone while the mask is off.
  glDepthMask(true);
  glClear(GL_DEPTH_BUFFER_BIT);
}

}  // namespace calm::gl
