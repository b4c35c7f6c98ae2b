/*
 * Reads skeletons from JSON, resolving names to indices so that playback can work on plain arrays.
 * SkeletonReader goes through bones, slots, skins and animations in that order, as each stage
 * looks up names from earlier ones. Pictures become shared, constant attachments whose mesh and
 * bone weights are worked out once, here. Skins map a slot and a name to such attachments, so that
 * composing a skin copies pointers, while repacking makes new attachments on one common texture.
 */
#include "engine/anim/SkeletonData.h"

#include "engine/io/Log.h"
#include "engine/io/Within.h"

namespace calm {
namespace {

constexpr int kFinestGrid = 64;

// Returns the first match, or -1. Bones and slots reject repeated names when read, so for them the
// match is unique.
template <class List>
int indexByName(const List& list, std::string_view name) {
  const auto found = std::ranges::find_if(list, [&](const auto& item) { return item.name == name; });
  return found == list.end() ? -1 : int(found - list.begin());
}

template <class List>
int requireIndex(const List& list, const char* kind, std::string_view name) {
  const int index = indexByName(list, name);
  if (index < 0) throw DataError(format("there is no {} \"{}\"", kind, name));
  return index;
}

// Adds points row by row as fractions from 0 to 1, and two triangles per cell. A grid of 2 by 1
// has three points in a row, so its first cell gets 0, 3, 4 and 0, 4, 1.
void makeGrid(Attachment& attachment) {
  const Int2 cells = attachment.grid;
  if (std::min(cells.x, cells.y) < 1 || std::max(cells.x, cells.y) > kFinestGrid) {
    throw DataError(format("a grid has 1 to {} cells each way", kFinestGrid));
  }
  for (int y = 0; y <= cells.y; ++y) {
    for (int x = 0; x <= cells.x; ++x) {
      const int here = int(attachment.vertices.size()), above = here + cells.x + 1;
      attachment.vertices.push_back(Vec2(x, y) / Vec2(cells));
      // Points on the last column or row close a cell but do not begin one.
      if (x == cells.x || y == cells.y) continue;
      attachment.triangles.insert(attachment.triangles.end(), {here, above, above + 1, here, above + 1, here + 1});
    }
  }
}

class SkeletonReader {
 public:
  // "default" has to be the first skin, because defaultSkin() and the reading of slots take the
  // front one.
  explicit SkeletonReader(SkeletonData& data) : data_(data) { data.skins.emplace_back("default"); }

  void readBone(const Json& json) {
    requireKnownMembers(json, "name, parent, position, rotation, scale");
    SkeletonData::Bone bone{json["name"].asText()};
    if (data_.boneIndex(bone.name) >= 0) throw DataError("the name is used twice");
    bone.rest = {decode(json, "position", Vec2()), decode(json, "rotation", 0.f), decode(json, "scale", Vec2(1))};
    bone.restMatrix = bone.rest.matrix();
    if (!json["parent"].isNull()) {
      // The bone itself is not in the list yet, so it can be neither its own parent nor part of a
      // cycle. Skeleton::boneMatrices() relies on this order to finish in one pass.
      bone.parent = requireIndex(data_.bones, "earlier bone", json["parent"].asText());
      // Chains the rest poses: a bone at [0, 120] under an unturned, unscaled parent at [0, 100]
      // rests at [0, 220] in the skeleton.
      bone.restMatrix = data_.bones[bone.parent].restMatrix * bone.restMatrix;
    }
    data_.bones.push_back(bone);
  }

  void readSlot(const Json& json) {
    requireKnownMembers(json, "name, bone, attachment, color, blend, picture, pictures");
    const std::string& name = json["name"].asText();
    if (data_.slotIndex(name) >= 0) throw DataError("the name is used twice");
    const int index = int(data_.slots.size());
    // The slot is added before its pictures are read, since readAttachment() looks up its bone and
    // its written picture by number. An absent `attachment` means the slot's own name, whereas a
    // null one means nothing is shown.
    data_.slots.push_back({name, requireIndex(data_.bones, "bone", decode(json, "bone", name)),
                           json.has("attachment") ? decode(json, "attachment", std::string()) : name,
                           decode(json, "color", Color()), decode(json, "blend", Blend::Normal)});
    slotPictures_.push_back(json["picture"]);
    Skin& skin = data_.skins.front();
    if (!json["picture"].isNull()) skin.set(index, name, readAttachment(index, json["picture"]));
    readMembers(json["pictures"],
                [&](auto& key, auto& picture) { skin.set(index, key, readAttachment(index, picture)); });
  }

  void readSkin(const std::string& name, const Json& json) {
    // A skin written as "default" adds to the slots' own pictures, or replaces them, instead of
    // making a second skin of that name.
    Skin& skin = name == "default" ? data_.skins.front() : data_.skins.emplace_back(name);
    readMembers(json, [&](const std::string& key, const Json& picture) {
      // "eyes/shut" is the attachment "shut" on the slot "eyes". Without a slash the key serves as
      // both names.
      const std::size_t slash = key.find('/');
      const int slot = requireIndex(data_.slots, "slot", key.substr(0, slash));
      skin.set(slot, slash == key.npos ? key : key.substr(slash + 1), readAttachment(slot, picture));
    });
  }

  void readAnimation(const std::string& name, const Json& json) {
    requireKnownMembers(json, "length, bones, slots");
    SkeletonData::Animation animation{name};
    readMembers(json["bones"], [&](auto& bone, auto& keys) { animation.bones.push_back(readBoneKeys(bone, keys)); });
    readMembers(json["slots"], [&](auto& slot, auto& keys) { animation.slots.push_back(readSlotKeys(slot, keys)); });
    // Finds the last key of any track or attachment, which is the length unless one is written.
    // Tracks ending at 0.3 and 1 give 1; no keys at all give 0.
    float end = 0;
    for (const auto& keys : animation.bones)
      end = std::max({end, keys.position.end(), keys.rotation.end(), keys.scale.end()});
    for (const auto& keys : animation.slots) {
      end = std::max(
          {end, keys.color.end(), keys.alpha.end(), keys.attachments.empty() ? 0 : keys.attachments.back().first});
    }
    animation.length = decode(json, "length", end);
    data_.animations.push_back(std::move(animation));
  }

 private:
  std::shared_ptr<const Attachment> readAttachment(int slot, const Json& json) const {
    Json written = json;
    // A bare path borrows everything but the sprite from the slot's `picture`, if that is an
    // object. With a picture at [0, 40], "cat/eyesShut" also lands at [0, 40] and keeps its grid
    // and bones.
    if (json.isText()) {
      written = slotPictures_[slot].isObject() ? slotPictures_[slot] : Json::object();
      written.set("sprite", json);
    }
    auto attachment = std::make_shared<Attachment>(decode<Attachment>(written));
    // The default grid of one cell turns a plain picture into a rectangle of two triangles.
    if (attachment->vertices.empty()) makeGrid(*attachment);
    // A negative index becomes huge in the cast, so one comparison catches both ends.
    const auto outside = [&](int index) { return std::size_t(index) >= attachment->vertices.size(); };
    if (attachment->triangles.size() % 3 || std::ranges::any_of(attachment->triangles, outside)) {
      throw DataError("triangles are threes of indices into vertices");
    }
    // Comes last because it needs the final list of vertices.
    weigh(*attachment, data_.bones[data_.slots[slot].bone]);
    return attachment;
  }

  // A steep fall with distance lets each bone own its neighbourhood and blends only between neighbours.
  void weigh(Attachment& attachment, const SkeletonData::Bone& carrier) const {
    for (const std::string& name : attachment.bones)
      attachment.boneIndices.push_back(requireIndex(data_.bones, "bone", name));
    // Distances are measured in the skeleton's pixels with everything at rest, so bones and
    // vertices must share that space.
    const glm::mat3 toSkeleton = carrier.restMatrix * attachment.placement();
    for (Vec2 vertex : attachment.vertices) {
      const std::size_t first = attachment.weights.size();
      float total = 0;
      for (int bone : attachment.boneIndices) {
        const float distance = glm::distance(transformPoint(toSkeleton, vertex), Vec2(data_.bones[bone].restMatrix[2]));
        // Adding 1 avoids a division by zero for a vertex right on the bone. Distances 0 and 9
        // give 1 and 0.001, which become about 0.999 and 0.001 once divided by the total.
        total += attachment.weights.emplace_back(1 / std::pow(distance + 1, 3.f));
      }
      // Skeleton::placeVertices() sums the weighted points without dividing, so a vertex's weights
      // have to add up to 1 or it would drift towards or away from the origin.
      for (float& weight : std::span(attachment.weights).subspan(first)) weight /= total;
    }
  }

  SkeletonData::BoneKeys readBoneKeys(const std::string& bone, const Json& json) const {
    requireKnownMembers(json, "position, rotation, scale");
    // Scale falls back to 1 because it is multiplied onto the rest pose, while position and
    // rotation are added.
    return {requireIndex(data_.bones, "bone", bone), Track(json["position"], Track::offset),
            Track(json["rotation"], Track::number), Track(json["scale"], Track::factors, Vec4(1))};
  }

  SkeletonData::SlotKeys readSlotKeys(const std::string& slot, const Json& json) const {
    requireKnownMembers(json, "color, alpha, attachment");
    SkeletonData::SlotKeys keys{requireIndex(data_.slots, "slot", slot), Track(json["color"], Track::color, Vec4(1)),
                                Track(json["alpha"], Track::number, Vec4(1))};
    // An absent member leaves the slot's own attachment in place. A written null is a key like
    // others, which hides the slot from time 0.
    const Json* shown = json.find("attachment");
    if (shown && !shown->isArray()) addAttachmentKey(keys, 0, *shown);
    if (shown && shown->isArray()) {
      for (const Json& key : shown->items()) {
        if (!key.isArray() || key.size() != 2) throw DataError("an attachment key is [time, name or null]");
        addAttachmentKey(keys, key.items()[0].asFloat(), key.items()[1]);
      }
    }
    return keys;
  }

  // One skin that has the name is enough, since which skin will be worn is not known here. Equal
  // times are accepted, and the later key then wins in playback.
  void addAttachmentKey(SkeletonData::SlotKeys& keys, float time, const Json& json) const {
    const std::string name = json.isNull() ? "" : json.asText();
    const auto has = [&](const Skin& skin) { return bool(skin.find(keys.slot, name)); };
    if (!name.empty() && std::ranges::none_of(data_.skins, has))
      throw DataError(format("no skin has the attachment \"{}\"", name));
    if (!keys.attachments.empty() && time < keys.attachments.back().first)
      throw DataError("keys must come in rising time");
    keys.attachments.emplace_back(time, name);
  }

  SkeletonData& data_;
  // As written, by slot number, for bare paths to borrow from.
  std::vector<Json> slotPictures_;
};

struct PackedPicture {
  // Borrowed: the attachments of the skin being repacked keep it alive. It also identifies the
  // picture after sorting.
  const Sprite* source;
  Bitmap pixels;
  Int2 corner;
};

/// Lays the pictures out in rows, tallest first, and returns the size that they cover.
Int2 arrangeInRows(std::vector<PackedPicture>& pictures, int maxSide, int padding) {
  // With the tallest first, no picture reaches below the first one of its row. The stable sort
  // keeps equal heights in their given order, so the layout is repeatable.
  std::ranges::stable_sort(pictures, std::greater(),
                           [](const PackedPicture& picture) { return picture.pixels.height; });
  // Starting at 1 gives a skin without pictures a texture of one texel instead of none.
  Int2 next(0), covered(1);
  for (PackedPicture& picture : pictures) {
    const Int2 size(picture.pixels.width, picture.pixels.height);
    // With maxSide 100 and padding 2, a picture of 60 x 50 followed by one of 50 x 40 would reach
    // 112, so the second goes to [0, 52] and the covered size becomes 60 x 92.
    if (next.x + size.x > maxSide) next = {0, covered.y + padding};
    picture.corner = next;
    covered = glm::max(covered, next + size);
    next.x += size.x + padding;
  }
  // Also catches a single picture wider than maxSide, which a new row cannot help.
  if (std::max(covered.x, covered.y) > maxSide)
    throw DataError(format("the pictures do not fit into {0} by {0} texels", maxSide));
  return covered;
}

}  // namespace

// Clearing the size makes placement() use the new sprite's own. The vertices are fractions, so the
// mesh stretches to fit, and the weights stay as measured for the earlier picture.
std::shared_ptr<const Attachment> Attachment::withSprite(Asset<Sprite> picture) const {
  auto copy = std::make_shared<Attachment>(*this);
  copy->sprite = std::move(picture);
  copy->size = {};
  return copy;
}

// The right-hand matrix scales fractions to pixels and puts the pivot at the origin; the left one
// scales, turns and moves the result. At 100 x 50 with a central pivot, fraction [0, 0] starts out
// at [-50, -25].
glm::mat3 Attachment::placement() const {
  const Vec2 extent = size == Vec2() && sprite ? sprite->size : size;
  const Vec2 pivot = sprite ? sprite->pivot : Vec2(0.5f);
  return SkeletonData::Pose{position, rotation, scale}.matrix() *
         SkeletonData::Pose{-pivot * extent, 0, extent}.matrix();
}

std::shared_ptr<const Attachment> Skin::find(int slot, const std::string& attachment) const {
  const auto found = entries_.find({slot, attachment});
  return found == entries_.end() ? nullptr : found->second;
}

void Skin::set(int slot, const std::string& attachment, std::shared_ptr<const Attachment> value) {
  if (value) {
    entries_[{slot, attachment}] = std::move(value);
  } else {
    entries_.erase({slot, attachment});
  }
}

// The attachments are shared, not copied, which works because they are constant.
void Skin::add(const Skin& other) {
  for (const auto& [key, attachment] : other.entries_) entries_[key] = attachment;
}

Skin Skin::repacked(std::string newName, int maxSide, int padding) const {
  std::vector<PackedPicture> pictures;
  // Searching by sprite packs a picture once even if several attachments use it, and still finds
  // it after arrangeInRows() has changed the order.
  const auto packed = [&](const Sprite* sprite) { return std::ranges::find(pictures, sprite, &PackedPicture::source); };
  for (const auto& [key, attachment] : entries_) {
    const Sprite* sprite = attachment->sprite.get();
    if (sprite && packed(sprite) == pictures.end()) pictures.push_back({sprite, sprite->copyPixels()});
  }
  const Int2 size = arrangeInRows(pictures, maxSide, padding);
  Bitmap sheet(size.x, size.y);
  for (auto& [source, pixels, corner] : pictures) {
    // Goes row by row, since a row of the sheet can be longer than one of the picture.
    for (int y = 0; y < pixels.height; ++y)
      std::copy_n(&pixels.at(0, y), pixels.width, &sheet.at(corner.x, corner.y + y));
  }

  Skin result(std::move(newName));
  result.atlas_ = Texture::create(std::move(sheet));
  for (const auto& [key, attachment] : entries_) {
    // Other skins may share the original, so the new sprite goes into a copy.
    auto copy = std::make_shared<Attachment>(*attachment);
    if (attachment->sprite) {
      const auto& [source, pixels, corner] = *packed(attachment->sprite.get());
      const Rect region{float(corner.x), float(corner.y), float(pixels.width), float(pixels.height)};
      copy->sprite = Sprite::create(result.atlas_, region, source->pivot);
      // Keeps the drawn size, and with it placement(), independent of how many texels the region
      // has.
      copy->sprite->size = source->size;
    }
    result.entries_[key] = copy;
  }
  return result;
}

// Scales, then turns, then moves. With rotation 90 and scale [2, 1], the point [1, 0] goes to [0,
// 2] plus the position.
glm::mat3 SkeletonData::Pose::matrix() const {
  const float cosine = std::cos(rotation * kToRadians), sine = std::sin(rotation * kToRadians);
  return {Vec3(cosine, sine, 0) * scale.x, Vec3(-sine, cosine, 0) * scale.y, Vec3(position, 1)};
}

std::shared_ptr<SkeletonData> SkeletonData::fromJson(const Json& json) {
  requireKnownMembers(json, "bones, slots, skins, animations");
  auto data = std::make_shared<SkeletonData>();
  SkeletonReader reader(*data);
  // Bones must be complete before the slots, since a picture may be pulled by any of them. Skins
  // need the slots, and attachment keys are checked against the finished skins.
  for (const Json& bone : itemsOf(json["bones"])) within("bone " + bone["name"].dump(), [&] { reader.readBone(bone); });
  for (const Json& slot : itemsOf(json["slots"])) within("slot " + slot["name"].dump(), [&] { reader.readSlot(slot); });
  readMembers(json["skins"], [&](auto& name, auto& skin) { reader.readSkin(name, skin); });
  readMembers(json["animations"], [&](auto& name, auto& animation) { reader.readAnimation(name, animation); });
  return data;
}

int SkeletonData::boneIndex(std::string_view name) const { return indexByName(bones, name); }
int SkeletonData::slotIndex(std::string_view name) const { return indexByName(slots, name); }

// Points into the vector, so it holds only until `skins` changes.
const Skin* SkeletonData::skin(std::string_view name) const {
  const int index = indexByName(skins, name);
  return index < 0 ? nullptr : &skins[index];
}

// Skeleton keeps this pointer while playing, so `animations` must not change after loading.
const SkeletonData::Animation* SkeletonData::animation(std::string_view name) const {
  const int index = indexByName(animations, name);
  return index < 0 ? nullptr : &animations[index];
}

}  // namespace calm
