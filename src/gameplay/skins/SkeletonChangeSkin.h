#pragma once

#include "engine/anim/SkeletonData.h"
#include "engine/scene/Component.h"

namespace calm {

class Skeleton;

/// Dresses the skeleton beside it part by part. Call Init() first.
class SkeletonChangeSkin : public Component {
 public:
  Ref<Skeleton> skeletonAnimation;
  /// The stored skin that the working one was copied from.
  std::string templateSkinName;
  Skin equipsSkin;
  /// Of the last repack.
  Asset<Texture> runtimeAtlas;
  bool hasInit = false;

  void Init();
  /// Drops every replaced picture.
  void ReSetSkin();
  /// An unknown slot or attachment is logged and changes nothing.
  void ChangeShin(const std::string& slot, const std::string& attachmentName, Asset<Sprite> sprite);
  /// A copy of a stored attachment that shows `sprite`; null, and logged, when there is none.
  std::shared_ptr<const Attachment> GenerateAttachment(int slotIndex, const std::string& tSkinName,
                                                       const std::string& attachmentName, Asset<Sprite> sprite) const;
  /// Wears the working skin.
  void RefreshSkeletonAttachments();
  /// Packs all that is worn into one texture. A failure is logged and changes nothing.
  void OptimizeSkin();
};

namespace SkeletonChangeSkinTest {

/// Replaces one picture of the skin that is worn. Where that skin lacks the attachment, the default one shows.
void Skeleton_World_ChangePartSkin(Ref<Object> skeletonObject, const std::string& slot,
                                   const std::string& attachmentName, Asset<Sprite> sprite);

}  // namespace SkeletonChangeSkinTest
}  // namespace calm
