#pragma once

#include "engine/anim/Track.h"
#include "engine/render/Painter.h"

// A 2D skeleton, in pixels, y up, turning anticlockwise. Absent members take their defaults.
//
//   {
//     bones: [                                       // parents first
//       {name: "body"},
//       {name: "head", parent: "body", position: [0, 120], rotation: 0, scale: 1},
//     ],
//     slots: [                                       // back to front
//       {name: "body", picture: "cat/body"},         // on the bone of its own name, unless `bone` says otherwise
//       {name: "eyes", bone: "head", color: "#ffffff", blend: "Normal",
//        picture: {sprite: "cat/eyes", position: [0, 40]},    // the attachment "eyes", shown at rest
//        pictures: {shut: "cat/eyesShut"}},                   // further attachments
//       {name: "tear", bone: "head", picture: "cat/tear", attachment: null},   // what shows at rest: here, nothing
//     ],
//     skins: {tabby: {body: "cat/tabbyBody", "eyes/shut": "cat/tabbyShut"}},   // by "slot" or "slot/attachment"
//     animations: {
//       nod: {
//         length: 1,                                 // by default, up to the last key
//         bones: {head: {rotation: [[0, 0], [0.3, -15], [1, 0]], position: ..., scale: ...}},
//         slots: {eyes: {attachment: [[0.2, "shut"], [0.4, "eyes"]], color: ..., alpha: ...}},
//       },
//     },
//   }
//
// The slots' own pictures make up the skin "default", which shows wherever the worn skin has nothing. A picture is
// written as an Attachment; a bare sprite path is placed like the slot's `picture`. Track.h explains the keys. A
// bone's keys are added to its rest pose (scale multiplies), a slot's replace its own; what is not keyed is at rest.
namespace calm {

/// A picture on a slot. With `grid` or `vertices` it is a mesh that bends with `bones`.
struct Attachment {
  Asset<Sprite> sprite;
  /// Of the sprite's pivot, in the space of the slot's bone.
  Vec2 position;
  float rotation = 0;
  Vec2 scale{1};
  /// Zero for the sprite's own.
  Vec2 size;
  Color color;

  /// Columns and rows of cells.
  Int2 grid{1};
  /// In place of a grid: points as fractions of the picture, and three indices for each triangle.
  std::vector<Vec2> vertices;
  std::vector<int> triangles;
  /// Each vertex follows the nearest of these.
  std::vector<std::string> bones;
  CALM_RECORD(sprite, position, rotation, scale, size, color, grid, vertices, triangles, bones);

  /// Filled in by the skeleton: the bones' numbers, and for each vertex one weight per bone.
  std::vector<int> boneIndices;
  std::vector<float> weights;

  /// A copy that shows another picture, at that picture's own size. A mesh keeps its triangles and weights.
  std::shared_ptr<const Attachment> withSprite(Asset<Sprite> picture) const;
  /// From fractions of the picture to the space of the slot's bone.
  glm::mat3 placement() const;
};

/// Attachments by slot number and name. It is a value: copy one and change it to compose another.
class Skin {
 public:
  explicit Skin(std::string name = {}) : name(std::move(name)) {}

  /// Null when there is none.
  std::shared_ptr<const Attachment> find(int slot, const std::string& attachment) const;
  /// Null removes the entry.
  void set(int slot, const std::string& attachment, std::shared_ptr<const Attachment> value);
  /// Takes over every attachment of `other`, which wins where both have one.
  void add(const Skin& other);
  int size() const { return int(entries_.size()); }

  /// The same skin with all its pictures in one new texture, which lives as long as the skin or a copy of it.
  /// Throws DataError when they do not fit into `maxSide` texels squared.
  Skin repacked(std::string newName, int maxSide = 1024, int padding = 2) const;
  /// The texture of a repacked skin.
  const Asset<Texture>& atlas() const { return atlas_; }

  std::string name;

 private:
  std::map<std::pair<int, std::string>, std::shared_ptr<const Attachment>> entries_;
  Asset<Texture> atlas_;
};

class SkeletonData : public Resource {
 public:
  struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1};

    glm::mat3 matrix() const;
  };
  struct Bone {
    std::string name;
    int parent = -1;
    Pose rest;
    /// From the bone's space to the skeleton's, at rest.
    glm::mat3 restMatrix{1};
  };
  struct Slot {
    std::string name;
    int bone = 0;
    /// Empty for none.
    std::string attachment;
    Color color;
    Blend blend = Blend::Normal;
  };
  struct BoneKeys {
    int bone = 0;
    Track position, rotation, scale;
  };
  struct SlotKeys {
    int slot = 0;
    Track color, alpha;
    std::vector<std::pair<float, std::string>> attachments;
  };
  struct Animation {
    std::string name;
    float length = 0;
    std::vector<BoneKeys> bones;
    std::vector<SlotKeys> slots;
  };

  static std::shared_ptr<SkeletonData> fromJson(const Json& json);

  // -1 or null for an unknown name.
  int boneIndex(std::string_view name) const;
  int slotIndex(std::string_view name) const;
  const Skin* skin(std::string_view name) const;
  const Animation* animation(std::string_view name) const;
  /// Named "default".
  const Skin& defaultSkin() const { return skins.front(); }

  std::vector<Bone> bones;
  std::vector<Slot> slots;
  std::vector<Skin> skins;
  std::vector<Animation> animations;
};

inline Vec2 transformPoint(const glm::mat3& m, Vec2 p) { return Vec2(m * Vec3(p, 1)); }

}  // namespace calm
