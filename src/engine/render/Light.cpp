/*
 * Keeps the enabled lights in the order of their enabling, so that when the newest is disabled,
 * current() falls back to the one enabled before it.
 */
#include "engine/render/Light.h"

namespace calm {
namespace {

std::vector<Ref<Light>> activeLights;

}  // namespace

CALM_COMPONENT(Light) {
  FIELDS(color, intensity, sky, ground, ambient, shadowStrength, shadowDistance, shadowSoftness);
}

CALM_COMPONENT(Sky) { FIELDS(top, horizon, bottom, horizonHeight, fogStart, fogEnd); }

Ref<Light> Light::current() { return activeLights.empty() ? nullptr : activeLights.back(); }

void Light::onEnable() { activeLights.push_back(this); }

void Light::onDisable() { std::erase(activeLights, Ref<Light>(this)); }

}  // namespace calm
