/*
 * Camera tools for the scenes: pivots turned by a drag, pictures taken on demand, a trail effect,
 * a switch between four cameras, and a load generator. RenderTextureCamera keeps its Camera
 * disabled, and its public methods all draw through render. LowPerformanceSimulator keeps copies
 * and their velocities in two lists that are matched by index.
 */
#include "gameplay/camera/CameraHelpers.h"

#include "engine/host/Options.h"
#include "engine/math/Random.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scene.h"
#include "gameplay/touch/Touchable.h"

namespace calm {

CALM_COMPONENT(CameraOrbit) {
  FIELDS(asseY, asseX, velocitaRotazioneY, velocitaRotazioneX, ratio);
  HANDLERS(Gira);
}
CALM_COMPONENT(RenderTextureCamera) {
  FIELDS(useFullScreen, width, height);
  HANDLERS(Clear);
}
CALM_COMPONENT(ClearFlagsImageEffect) { FIELDS(_maxTransparency); }
CALM_COMPONENT(DemoButtons) {
  FIELDS(CameraA, CameraB, CameraC, CameraD);
  HANDLERS(XenCamA, XenCamB, XenCamC, XenCamD);
}
CALM_COMPONENT(SlowmoToggler) { HANDLERS(Slowmo); }
CALM_COMPONENT(LowPerformanceSimulator) { FIELDS(original, numObjects, moveSpeed, spawnRadius); }

// Replaces any value from the template. A screen of 1080 by 2400 gives 2, from 2.22.
void CameraOrbit::onStart() { ratio = std::floor(Screen::size().y / Screen::size().x); }

void CameraOrbit::Gira(const Tocco& tocco) {
  asseX->orbit({}, kUp, tocco.delta.x * ratio * velocitaRotazioneY * Time::delta());
  asseY->orbit({}, kRight, tocco.delta.y * velocitaRotazioneX * Time::delta());
}

void RenderTextureCamera::onWake() {
  // The size is read once, on waking, and does not follow later changes of the screen.
  if (useFullScreen) {
    width = Screen::width();
    height = Screen::height();
  }
  // Disabled, the camera no longer draws by itself, yet render can still capture with it.
  get<Camera>()->setEnabled(false);
}

Bitmap RenderTextureCamera::render() const { return Graphics::capture(*get<Camera>(), {width, height}); }

Asset<Texture> RenderTextureCamera::BuildTexture2D() const { return Texture::create(render()); }

void RenderTextureCamera::BuildTexture2D(Texture& texture) const {
  Bitmap picture = render();
  // Only the part common to both is copied: a picture of 256 by 256 and a texture of 100 by 300
  // share 100 by 256. The rest of the texture stays as it is.
  const Int2 size = glm::min(Int2(width, height), Int2(texture.width(), texture.height()));
  Bitmap& into = texture.edit(0, 0, size.x, size.y);
  // Goes row by row because the two bitmaps may differ in width.
  for (int y = 0; y < size.y; ++y) std::copy_n(&picture.at(0, y), size.x, &into.at(0, y));
  texture.apply();
}

void RenderTextureCamera::Clear() {
  Camera& camera = *get<Camera>();
  // With no layers the camera draws its background alone. The mask is put back afterwards, or
  // later pictures would be empty as well.
  const LayerMask layers = std::exchange(camera.layers, LayerMask{0});
  dispatch(this, "clearing", [this] { render(); });
  camera.layers = layers;
}

void ClearFlagsImageEffect::prepare() {
  // Runs again in every late update, so the shader is fetched only once, while a changed
  // _maxTransparency takes effect in the same frame.
  if (!shader) shader = Resources::require<Shader>("Hidden/ClearFlagsImageEffect");
  floats["_MaxTransparency"] = clamp01(_maxTransparency);
}

void DemoButtons::show(Ref<Object> chosen) {
  // Goes through all four, so the one shown before is switched off whichever it was. All four
  // references must be set.
  for (const Ref<Object>& camera : {CameraA, CameraB, CameraC, CameraD}) camera->setActive(camera == chosen);
}

void LowPerformanceSimulator::onStart() {
  for (int i = 0; i < numObjects; ++i) {
    objects.push_back(instantiate(original, {.position = rng().inSphere() * spawnRadius, .rotation = fromEuler({})}));
    // Lets the original itself stay inactive as a mere pattern.
    objects.back()->setActive(true);
    velocities.push_back(rng().direction() * moveSpeed);
  }
}

void LowPerformanceSimulator::onUpdate() {
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // A copy destroyed elsewhere keeps its empty slot, so that the other indices still fit their
    // velocities.
    if (objects[i]) objects[i]->translateWorld(velocities[i] * Time::delta());
  }
}

// The copies are owned by this component and go when it does.
void LowPerformanceSimulator::onDestroy() {
  for (const Ref<Object>& copy : objects) {
    if (copy) copy->destroy();
  }
}

}  // namespace calm
