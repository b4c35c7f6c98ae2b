/*
 * Turns JSON into a set of named clips that share one list of channels, each clip holding its
 * tracks by channel number. fromJson() takes in the included sets first, then reads its own clips,
 * and checks the links between clips last. readClip() first reads the clip that another is like,
 * copies it and lays the clip's own keys, events and settings over the copy. Every finished clip
 * goes through add(), which keeps names unique.
 */
#include "engine/anim/ClipSet.h"

#include <utility>

#include "engine/io/Log.h"
#include "engine/io/Within.h"

namespace calm {
namespace {

// Bounds the recursion of readClip(), which clips that are like each other would never end.
constexpr int kLongestChain = 16;

struct PropertyFormat {
  const char* name;
  ClipSet::Property property;
  Track::Reader read;
  // For offsets, angles and factors this is the value that leaves an object as it is: 0 where the
  // animator adds or turns, 1 where it multiplies.
  float rest;
};

constexpr PropertyFormat kProperties[] = {
    {"position", ClipSet::Property::Position, Track::offset, 0},
    {"rotation", ClipSet::Property::Rotation, Track::angles, 0},
    {"scale", ClipSet::Property::Scale, Track::factors, 1},
    {"active", ClipSet::Property::Active, Track::flag, 1},
    {"color", ClipSet::Property::Color, Track::color, 1},
    {"alpha", ClipSet::Property::Alpha, Track::number, 1},
};

ClipSet::Cue readCue(const Json& json) {
  const Json::Array& parts = json.items();
  if (parts.size() < 2 || parts.size() > 3) throw DataError("an event is [time, handler] or [time, handler, argument]");
  return {parts[0].asFloat(), parts[1].asText(), parts.size() == 3 ? parts[2] : Json()};
}

}  // namespace

std::shared_ptr<ClipSet> ClipSet::fromJson(const Json& json) {
  auto set = std::make_shared<ClipSet>();
  // Included clips come first, so that the set's own can be like them or replace them by name.
  for (const Json& path : itemsOf(json["include"])) set->include(*Resources::require<ClipSet>(path.asText()));
  readMembers(json, [&](const std::string& name, const Json&) {
    if (name != "include") set->readClip(name, json, 0);
  });
  // Checked once all clips are there, since `next` may name one that is read later.
  for (const Clip& clip : set->clips) {
    if (!clip.next.empty() && !set->find(clip.next))
      throw DataError(format("{}: there is no clip \"{}\"", clip.name, clip.next));
  }
  return set;
}

// The pointer leads into the vector, so adding a clip may invalidate it.
const ClipSet::Clip* ClipSet::find(std::string_view name) const {
  const auto found = std::ranges::find(clips, name, &Clip::name);
  return found == clips.end() ? nullptr : &*found;
}

// Equal channels share a number. Channels are only appended, so numbers already stored in clips
// stay valid.
int ClipSet::channelNumber(const Channel& channel) {
  const std::size_t number = std::ranges::find(channels, channel) - channels.begin();
  if (number == channels.size()) channels.push_back(channel);
  return int(number);
}

void ClipSet::add(Clip clip) {
  std::erase_if(clips, [&](const Clip& other) { return other.name == clip.name; });
  clips.push_back(std::move(clip));
}

void ClipSet::include(const ClipSet& other) {
  for (Clip clip : other.clips) {
    // Numbers count within their own set, so the copy's keys are taken out and filed again under
    // this set's numbers.
    for (const auto& [number, keys] : std::exchange(clip.keys, {}))
      clip.keys[channelNumber(other.channels[number])] = keys;
    add(std::move(clip));
  }
}

// Fills in the tracks only; readClip() sets the length of the keys once the clip's length is
// known.
std::map<int, ClipSet::Keys> ClipSet::readKeys(const Json& objects) {
  std::map<int, Keys> keys;
  readMembers(objects, [&](const std::string& object, const Json& json) {
    requireKnownMembers(json, "position, rotation, scale, active, color, alpha, blend");
    for (const PropertyFormat& written : kProperties) {
      Track track = within(written.name, [&] { return Track(json[written.name], written.read, Vec4(written.rest)); });
      if (track) keys[channelNumber({object, written.property})].track = std::move(track);
    }
    // Blend shapes are keyed by shape name, one channel for each, and so do not fit the table.
    readMembers(json["blend"], [&](const std::string& shape, const Json& track) {
      keys[channelNumber({object, Property::BlendWeight, shape})].track = Track(track, Track::number);
    });
  });
  return keys;
}

void ClipSet::readClip(const std::string& name, const Json& all, int depth) {
  const Json json = all[name].isText() ? Json::object({{"like", all[name]}}) : all[name];
  requireKnownMembers(json, "like, length, loop, next, fade, events, objects");
  Clip clip;
  if (json.has("like")) {
    const std::string& model = json["like"].asText();
    if (depth > kLongestChain) throw DataError("clips are like each other in a circle");
    // The model may stand later in the JSON, so it is read now. A clip like its own name builds on
    // the included clip of that name instead.
    if (model != name && all.has(model)) readClip(model, all, depth + 1);
    if (!find(model)) throw DataError(format("there is no clip \"{}\"", model));
    clip = *find(model);
  }
  const float modelLength = clip.length;
  const std::map<int, Keys> ownKeys = readKeys(json["objects"]);
  std::vector<Cue> ownEvents;
  for (const Json& event : itemsOf(json["events"])) ownEvents.push_back(readCue(event));

  for (const auto& [number, keys] : ownKeys) clip.length = std::max(clip.length, keys.track.end());
  for (const Cue& event : ownEvents) clip.length = std::max(clip.length, event.time);
  // A written length wins over the one derived from the model and from the clip's own last key or
  // event.
  clip.length = decode(json, "length", clip.length);
  // Inherited keys keep their former length and so stretch with the clip; the clip's own are in
  // its seconds already.
  for (const auto& [number, keys] : ownKeys) clip.keys[number] = {keys.track, clip.length};
  // Only the model's events are in the list at this point, and they move in proportion: 0.25 of a
  // length of 0.5 becomes 0.5 of a length of 1. The clip's own are added afterwards, unscaled.
  for (Cue& event : clip.events) event.time = inverseLerp(0, modelLength, event.time) * clip.length;
  clip.events.insert(clip.events.end(), ownEvents.begin(), ownEvents.end());
  // Events of the same time keep their order, the model's before the clip's own.
  std::ranges::stable_sort(clip.events, {}, &Cue::time);
  // Relies on the sorting to find the last event. Without events the bound is 0, which refuses a
  // negative length.
  if (clip.length < (clip.events.empty() ? 0 : clip.events.back().time)) throw DataError("the length is too short");

  // The copy still bears the model's name. The settings below keep the model's values unless the
  // JSON gives others.
  clip.name = name;
  clip.loop = decode(json, "loop", clip.loop);
  clip.next = decode(json, "next", clip.next);
  clip.fade = decode(json, "fade", clip.fade);
  add(std::move(clip));
}

}  // namespace calm
