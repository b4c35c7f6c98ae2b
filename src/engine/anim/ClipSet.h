#pragma once

#include "engine/anim/Track.h"
#include "engine/assets/Resources.h"

// Named animations for a tree of objects, which an Animator plays:
//
//   {
//     include: ["kit/figureClips"],            // other sets, whose clips this one has too
//     Running: "run",                          // another name for a clip
//     stroll: {like: "walk", length: 2},       // a clip stretched to a length; other members replace or add
//     open: {
//       length: 1,                             // by default, up to the last key or event
//       loop: false,
//       next: "idle", fade: 0.15,              // follows by itself, with a cross-fade
//       events: [[0.4, "Creak"], [1, "Opened", 3]],   // [time, handler, argument], on the object or above it
//       objects: {
//         Lid: {rotation: [[0, 0], [1, [70, 0, 0], "OutBack"]], position: ..., scale: ...},
//         "Box/Glow": {active: [[0, false], [0.4, true]], color: ..., alpha: ...},
//         ".": {blend: {bulge: [[0, 0], [0.2, 100], [1, 0]]}},
//       },
//     },
//   }
//
// An object is "." (the animator's own), a path from there, or the name of any object below. Track.h explains the
// keys. Position, rotation and scale are relative to the pose that the object has in its template: added, turned
// about its own axes, multiplied. The others are plain values.
namespace calm {

class ClipSet : public Resource {
 public:
  enum class Property { Position, Rotation, Scale, Active, Color, Alpha, BlendWeight };

  /// One property of one object.
  struct Channel {
    std::string object;
    Property property;
    std::string blendShape;

    bool operator==(const Channel&) const = default;
  };
  struct Cue {
    float time = 0;
    std::string handler;
    Json argument;
  };
  struct Keys {
    Track track;
    /// The seconds of the track that fill the clip.
    float length = 0;
  };
  struct Clip {
    std::string name;
    float length = 0;
    bool loop = false;
    std::string next;
    float fade = 0;
    /// In rising time.
    std::vector<Cue> events;
    /// By the number of the channel.
    std::map<int, Keys> keys;
  };

  static std::shared_ptr<ClipSet> fromJson(const Json& json);
  /// Null for an unknown name.
  const Clip* find(std::string_view name) const;

  /// Whatever any clip keys.
  std::vector<Channel> channels;
  std::vector<Clip> clips;

 private:
  int channelNumber(const Channel& channel);
  void add(Clip clip);
  void include(const ClipSet& other);
  void readClip(const std::string& name, const Json& all, int depth);
  std::map<int, Keys> readKeys(const Json& objects);
};

}  // namespace calm
