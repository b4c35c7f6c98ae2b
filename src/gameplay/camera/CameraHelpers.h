#pragma once

#include "engine/render/PostEffect.h"

namespace calm {

struct Tocco;

/// Turns two pivots about the world's origin; bind a Touchable's drag to Gira.
class CameraOrbit : public Component {
 public:
  /// `asseX` turns about the world's up, by the drag's x and `velocitaRotazioneY`; `asseY` about its right.
  Ref<Object> asseY, asseX;
  float velocitaRotazioneY = 0, velocitaRotazioneX = 0;
  /// The screen's height over its width, rounded down.
  float ratio = 0;

  void Gira(const Tocco& tocco);

 protected:
  void onStart() override;
};

/// Switches the Camera beside it off, and takes pictures with it on demand.
class RenderTextureCamera : public Component {
 public:
  bool useFullScreen = false;
  int width = 256, height = 256;

  Asset<Texture> BuildTexture2D() const;
  /// Into the lower-left corner of the caller's texture.
  void BuildTexture2D(Texture& texture) const;
  /// Renders nothing but the background, and keeps nothing.
  void Clear();

 protected:
  void onWake() override;

 private:
  Bitmap render() const;
};

/// Beside a Camera: blends each frame with the last, so that moving things leave trails.
class ClearFlagsImageEffect : public PostEffect {
 public:
  /// From 0, no trail, to 1, the longest.
  float _maxTransparency = 1;

 protected:
  void onLoaded() override { prepare(); }
  void onEnable() override { prepare(); }
  void onLateUpdate() override { prepare(); }

 private:
  void prepare();
};

/// Shows one of four cameras, at first the third.
class DemoButtons : public Component {
 public:
  Ref<Object> CameraA, CameraB, CameraC, CameraD;

  void XenCamA() { show(CameraA); }
  void XenCamB() { show(CameraB); }
  void XenCamC() { show(CameraC); }
  void XenCamD() { show(CameraD); }

 protected:
  void onStart() override { XenCamC(); }

 private:
  void show(Ref<Object> chosen);
};

class SlowmoToggler : public Component {
 public:
  void Slowmo(bool slowmo) { Time::setScale(slowmo ? 0.25f : 1); }
};

/// Loads the device with copies of `original` that drift apart for ever.
class LowPerformanceSimulator : public Component {
 public:
  Ref<Object> original;
  int numObjects = 1000;
  float moveSpeed = 1, spawnRadius = 10;
  std::vector<Ref<Object>> objects;
  std::vector<Vec3> velocities;

 protected:
  void onStart() override;
  void onUpdate() override;
  void onDestroy() override;
};

}  // namespace calm
