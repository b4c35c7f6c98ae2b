#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"

namespace calm {

/// Plays one animation at a time on a 2D skeleton (SkeletonData.h has the format). `get<Skeleton>()` finds either
/// kind. The pose always follows from the skin, the animation and its time, so every change shows at once.
/// Naming an animation, skin or bone that the data lacks throws DataError.
class Skeleton {
 public:
  Asset<SkeletonData> data;
  // What reset() starts with; both names may be empty.
  std::string startSkin, startAnimation;
  bool startLoop = true;
  float speed = 1;
  /// Holds the animation without forgetting `speed`.
  bool paused = false;
  bool unscaledTime = false;

  /// Drops the skin and animation set since loading and begins again with the three start values.
  void reset();
  /// Starts from the beginning, also when it is already playing; the bones glide over for `fadeSeconds`.
  void play(const std::string& name, bool loop = false, float fadeSeconds = 0);
  /// Empty when nothing was started. A finished animation keeps its name and its last pose.
  std::string animationName() const { return animation_ ? animation_->name : std::string(); }
  /// Seconds of the animation since it started, loops included.
  float animationTime() const { return float(time_); }
  bool finished() const;

  void setSkin(const std::string& name);
  /// Wears a copy of a skin that was composed at run time.
  void setSkin(Skin skin) { skin_ = std::move(skin); }
  /// The default skin when no other was set.
  const Skin& skin() const { return skin_; }
  /// What a slot shows now; null for nothing.
  std::shared_ptr<const Attachment> attachment(int slot) const;
  /// Where a bone is now, in the skeleton's pixels.
  Vec2 bonePosition(const std::string& name) const;

  /// The engine calls this once a frame.
  void advance();

 protected:
  virtual ~Skeleton() = default;
  void copyPlayback(const Skeleton& original);
  /// Checks the template's names and starts, unless playback was copied from an original.
  void load();
  /// In the skeleton's pixels.
  void paintSlots(Painter& painter, Color tint) const;
  Bounds extent() const;

 private:
  using Pose = SkeletonData::Pose;

  float timeInAnimation() const;
  std::vector<Pose> localPoses() const;
  std::vector<glm::mat3> boneMatrices() const;
  const SkeletonData::SlotKeys* keysOf(int slot) const;
  Color slotColor(int slot) const;
  void placeVertices(const Attachment& attachment, int bone, std::span<const glm::mat3> matrices,
                     std::vector<PaintVertex>& vertices) const;

  Skin skin_;
  /// Keeps `animation_` alive, and tells when `data` was replaced.
  Asset<SkeletonData> playedData_;
  const SkeletonData::Animation* animation_ = nullptr;
  double time_ = 0;
  bool loop_ = false;
  std::vector<Pose> fadeFrom_;
  float fadeSeconds_ = 0;
};

/// A skeleton on a canvas, with its origin at the object's pivot.
class UiSkeleton : public Graphic, public Skeleton {
 public:
  void paint(Painter& painter, Color tint) override { paintSlots(painter, tint); }

 protected:
  void onCopied(const Component& original) override { copyPlayback(static_cast<const UiSkeleton&>(original)); }
  void onLoaded() override { load(); }
  void onEnable() override;
};

/// A skeleton in the world, on the object's xy plane.
class WorldSkeleton : public Renderer, public Tintable, public Skeleton {
 public:
  Color color;
  float pixelsPerUnit = 100;

  Bounds bounds() const override { return extent().transformed(pixelsToWorld()); }
  void paint(Painter& painter) override;
  Color tint() const override { return color; }
  void setTint(Color tint) override { color = tint; }

 protected:
  void onCopied(const Component& original) override { copyPlayback(static_cast<const WorldSkeleton&>(original)); }
  void onLoaded() override { load(); }
  void onEnable() override;

 private:
  Mat4 pixelsToWorld() const;
};

}  // namespace calm
