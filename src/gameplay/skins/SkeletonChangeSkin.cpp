/*
 * Changes single pictures of a skeleton's skin without touching the stored skins.
 * SkeletonChangeSkin keeps a working copy in equipsSkin: ChangeShin edits that copy and puts it
 * on, ReSetSkin makes it afresh from the stored skin, and OptimizeSkin wears a packed version of
 * it. The free function in SkeletonChangeSkinTest keeps no such state and builds a new skin from
 * the worn one at each call.
 */
#include "gameplay/skins/SkeletonChangeSkin.h"

#include "engine/anim/Skeleton.h"
#include "engine/input/Input.h"
#include "shell/MyTool_animation.h"

namespace calm {

CALM_COMPONENT(SkeletonChangeSkin) {
  FIELDS(templateSkinName);
  HANDLERS(Init, ReSetSkin, OptimizeSkin);
}

namespace {

// A name without a stored skin gives an empty copy.
Skin workingCopy(const SkeletonData& data, const std::string& skinName) {
  Skin copy("Equips");
  if (const Skin* stored = data.skin(skinName)) copy.add(*stored);
  return copy;
}

std::shared_ptr<const Attachment> remapped(const Skin* skin, int slot, const std::string& name, Asset<Sprite> sprite) {
  const std::shared_ptr<const Attachment> source = skin ? skin->find(slot, name) : nullptr;
  return source ? source->withSprite(sprite) : nullptr;
}

}  // namespace

void SkeletonChangeSkin::Init() {
  skeletonAnimation = get<Skeleton>();
  ReSetSkin();
  // Set last, so that the first ReSetSkin takes the worn skin's name without asking whether it is
  // stored.
  hasInit = true;
}

void SkeletonChangeSkin::ReSetSkin() {
  // A skin that was made here has no stored one behind its name.
  const std::string& worn = skeletonAnimation->skin().name;
  // After a ChangeShin the worn skin is called "Equips", so the template's name is kept and the
  // copy below still starts from the stored skin. The name must be read before the refresh,
  // because worn refers into the skin that the refresh replaces.
  if (!hasInit || skeletonAnimation->data->skin(worn)) templateSkinName = worn;
  equipsSkin = workingCopy(*skeletonAnimation->data, templateSkinName);
  RefreshSkeletonAttachments();
}

void SkeletonChangeSkin::ChangeShin(const std::string& slot, const std::string& attachmentName, Asset<Sprite> sprite) {
  const int index = skeletonAnimation->data->slotIndex(slot);
  // The source is the stored template, not equipsSkin, so changing the same part twice starts from
  // the original attachment both times.
  const auto copy = GenerateAttachment(index, templateSkinName, attachmentName, sprite);
  if (!copy) return;
  equipsSkin.set(index, attachmentName, copy);
  RefreshSkeletonAttachments();
}

std::shared_ptr<const Attachment> SkeletonChangeSkin::GenerateAttachment(int slotIndex, const std::string& tSkinName,
                                                                         const std::string& attachmentName,
                                                                         Asset<Sprite> sprite) const {
  auto copy = remapped(skeletonAnimation->data->skin(tSkinName), slotIndex, attachmentName, sprite);
  if (!copy)
    Log::error("skin {} slotIndex {} attachmentName {} ==》attachment=null", tSkinName, slotIndex, attachmentName);
  return copy;
}

void SkeletonChangeSkin::RefreshSkeletonAttachments() { skeletonAnimation->setSkin(equipsSkin); }

void SkeletonChangeSkin::OptimizeSkin() {
  try {
    // The default skin goes in too, so that its pictures share the texture. equipsSkin itself
    // stays unpacked: a later ChangeShin or ReSetSkin puts it back on, and this must be called
    // again to wear a packed skin.
    Skin collectedSkin("Collected skin");
    collectedSkin.add(skeletonAnimation->data->defaultSkin());
    collectedSkin.add(equipsSkin);
    Skin repacked = collectedSkin.repacked("Repacked skin");
    // Read before the move below hands the skin over. If the packing throws, neither the atlas nor
    // the worn skin has been replaced.
    runtimeAtlas = repacked.atlas();
    skeletonAnimation->setSkin(std::move(repacked));
  } catch (const std::exception& error) {
    Log::error("OptimizeSkin 异常：{}", error.what());
  }
}

void SkeletonChangeSkinTest::Skeleton_World_ChangePartSkin(Ref<Object> skeletonObject, const std::string& slot,
                                                           const std::string& attachmentName, Asset<Sprite> sprite) {
  Skeleton& skeleton = *skeletonObject->get<Skeleton>();
  const int index = skeleton.data->slotIndex(slot);
  if (index < 0) return;
  Skin equips("Equips");
  equips.add(skeleton.skin());
  // Unlike ChangeShin, this starts from the worn skin, so earlier replacements are kept, and it
  // stores the result even when it is null.
  equips.set(index, attachmentName, remapped(&skeleton.skin(), index, attachmentName, sprite));
  skeleton.setSkin(std::move(equips));
}

/// Tries two mixtures of a warrior's three skins, on the keys T and K.
class DynamicChangeSkin : public Component {
 protected:
  void onUpdate() override {
    if (Input::keyPressed("T")) dress("1kul", "2lv", "3jin");
    if (Input::keyPressed("K")) dress("3jin", "1kul", "2lv");
  }

 private:
  // Both mixtures group the parts alike and differ only in the skin given to each group: "touk"
  // goes with "1kul" on T and with "3jin" on K.
  void dress(const char* helmet, const char* armour, const char* limbs) {
    MyTool::Skeleton_World_ChangePartSkin_SkinFun(object(), helmet, {"touk"});
    MyTool::Skeleton_World_ChangePartSkin_SkinFun(object(), armour, {"kaijia"});
    MyTool::Skeleton_World_ChangePartSkin_SkinFun(object(), limbs, {"zuojiao", "zuoq"});
  }
};
CALM_COMPONENT(DynamicChangeSkin) {}

}  // namespace calm
