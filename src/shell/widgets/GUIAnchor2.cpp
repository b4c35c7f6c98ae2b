/*
 * Compares the camera's aspect with a design aspect of 3:2 or 2:3 and shifts or stretches the
 * object by the difference. RecalcLayout() settles the camera and the design, then runs the pass
 * for the width and after it the one for the height. Both start from the position stored at the
 * wake.
 */
#include "shell/widgets/GUIAnchor2.h"

#include "platform/PlatUtils.h"

namespace calm {
namespace {

constexpr float kLandscapeAspect = 1.5f, kPortraitAspect = 0.6666667f;

}  // namespace

CALM_COMPONENT(GUIAnchor2) { FIELDS(viewCamera, range, anchor, scale, rate); }

void GUIAnchor2::onWake() {
  position = object()->position();
  localScale = object()->localScale();
  RecalcLayout();
}

bool GUIAnchor2::IsPortrate() const { return Screen::height() >= Screen::width(); }

void GUIAnchor2::RecalcLayout() {
  if (!viewCamera) {
    if ((anchor.left && anchor.right) || (anchor.top && anchor.bottom)) Log::warning("Invalid Camera !!!");
    viewCamera = Camera::main();
  }
  float aspect = viewCamera->aspect();
  const bool portrait = PlatUtils::isDebug() ? aspect <= 1 : IsPortrate();
  _aspect = portrait ? kPortraitAspect : kLandscapeAspect;
  // Turns the aspect to match the chosen orientation: 2 on a portrait screen becomes 0.5.
  if (portrait ? aspect > 1 : aspect < 1) aspect = 1 / aspect;
  if (aspect == _aspect || aspect <= range.min || aspect >= range.max) return;
  RecalcLayoutNormal(aspect);
  RecalcLayoutOrthgraphic(aspect);
}

void GUIAnchor2::RecalcLayoutNormal(float cameraAspect) {
  const float stretch = rate * cameraAspect / _aspect;
  // Half the view's width is orthographicSize times the aspect. With size 5, design 1.5 and a real
  // 1.3, an object at the left edge moves 1 unit to the right; on a wider screen the sign flips.
  const float inwards = rate * viewCamera->orthographicSize * (_aspect - cameraAspect);
  const float centre = viewCamera->object()->position().x;
  if (anchor.left && anchor.right) {
    object()->setPosition({centre + (position.x - centre) * stretch, position.y, position.z});
  } else if (anchor.left || anchor.right) {
    object()->setPosition(position + kRight * (anchor.left ? inwards : -inwards));
  }
  if (scale == eScaleType::ALL) object()->setLocalScale(object()->localScale() * stretch);
  if (scale == eScaleType::HORIZON) object()->setLocalScale(localScale * Vec3(stretch, 1, 1));
}

void GUIAnchor2::RecalcLayoutOrthgraphic(float cameraAspect) {
  if (cameraAspect >= _aspect) return;
  const float stretch = rate * _aspect / cameraAspect;
  // With size 5, design 1.5 and a real 1.25 this is 5 * 0.2, so an object at the top moves up by 1
  // unit.
  const float outwards = rate * viewCamera->orthographicSize * (_aspect / cameraAspect - 1);
  const float centre = viewCamera->object()->position().y;
  if (anchor.top && anchor.bottom) {
    object()->setPosition({position.x, centre + (position.y - centre) * stretch, position.z});
  } else if (anchor.top || anchor.bottom) {
    object()->setPosition(position + kUp * (anchor.top ? outwards : -outwards));
  }
  if (scale == eScaleType::ORTH_ALL) object()->setLocalScale(object()->localScale() * stretch);
  if (scale == eScaleType::ORTH_HORIZON) object()->setLocalScale(localScale * Vec3(1, stretch, 1));
}

}  // namespace calm
