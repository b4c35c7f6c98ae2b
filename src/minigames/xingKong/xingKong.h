#pragma once

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "gameplay/MiniGame.h"

namespace calm {

/// Looking round the night sky by dragging a finger. It works where the device has no motion sensor to turn the
/// camera with: the web player, and a desktop, where the arrow keys turn it too.
class enterGame_xingKong : public MiniGame {
 public:
  bool canExecute = false;
  Ref<Object> teachHand;
  Tween teachTween;
  Vec2 lastMousePos;
  /// Under the pivot, with a child of its own that is reset with it.
  Ref<Object> cameraTrans;
  bool canCheckUpdate = false;

  static float ClampAngle(float angle, float min, float max);
  /// Holds a pitch of 0 to 360 degrees between 20 below the horizon and 60 above it.
  static float ClampPitch(float pitch);

 private:
  void onStart() override;
  void onUpdate() override;

  void turn(Vec2 signs);
};

/// Looking round the night sky by turning the phone: its gyroscope, once the compass has settled, or its
/// accelerometer alone. A hint hangs in the sky where the player first looked until it leaves the view.
class CameraGyroController : public Component {
 public:
  float sensibilita = 60;
  Ref<Object> pernoCamera, telecameraTrans;
  bool useOnlyAccelerometer = false;
  Vec3 accelerazione;
  float smoothnessAccelerazione = 5;
  float rotazioneYaw = 0;
  Vec3 accelerazioneSmooth;
  bool useCompass = true, hasBussola = false;
  float bussola = -999;
  bool bussolaOttenuta = false;
  float timerStabilizzazioneBussola = 0, secondiStabilizzazioneBussola = 1.5f, erroreGradiAllowed = 45;
  bool hasGyro = false;
  float deltaTime = 0;
  std::int32_t initialOrientationX = 0, initialOrientationY = 0, initialOrientationZ = 0;
  Ref<Object> txt, txtOriginPar;
  TweenList allTweens{this};
  Ref<Camera> mainCamera;
  Ref<Renderer> objectRenderer;
  bool canCheck = false, canCheckCamIsMoving = true, camIsMoving = false;

  void CheckCameraMove();

 private:
  void onStart() override;
  void onUpdate() override;

  /// The start, one step a frame; false when it is over.
  bool initialStep();
  bool sensorsTurnTheCamera() const;

  int step_ = 0;
  bool started_ = false;
};

}  // namespace calm
