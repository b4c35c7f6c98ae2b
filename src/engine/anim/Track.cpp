/*
 * Turns written JSON into keys or a sine wave and evaluates them at a given time. The constructor
 * picks the form and passes each value through a Reader, which spreads it over a Vec4. A constant
 * becomes a single key and a wave keeps its centre in one, so empty keys_ mean that nothing was
 * written. Slopes are worked out once, after the keys are read, and at() uses them for keys
 * without an ease.
 */
#include "engine/anim/Track.h"

namespace calm {

Vec4 Track::number(const Json& json) { return {json.asFloat(), 0, 0, 0}; }
Vec4 Track::flag(const Json& json) { return {json.asBool() ? 1 : 0, 0, 0, 0}; }

Vec4 Track::offset(const Json& json) {
  if (!json.isArray()) throw DataError("expected [x, y] or [x, y, z]");
  return {decode<Vec3>(json), 0};
}

Vec4 Track::angles(const Json& json) { return json.isNumber() ? Vec4(0, 0, json.asFloat(), 0) : offset(json); }

Vec4 Track::factors(const Json& json) {
  Vec3 value(1);
  Codec<Vec3>::read(value, json, {});
  return {value, 1};
}

Vec4 Track::color(const Json& json) {
  const Color value = decode<Color>(json);
  return {value.r, value.g, value.b, value.a};
}

Track::Track(const Json& json, Reader read, Vec4 rest) : rest_(rest) {
  if (json.isObject()) {
    readWave(json, read);
  } else if (json.isArray() && json.size() > 0 && json.items().front().isArray()) {
    readKeys(json, read);
  } else if (!json.isNull()) {
    keys_.push_back({0, read(json)});
  }
}

void Track::readWave(const Json& json, Reader read) {
  requireKnownMembers(json, "wave, around, cycles, phase");
  swing_ = read(json["wave"]);
  // factors fills a missing z with 1, which suits a scale but not a swing: [0.1, 0.1] would also
  // swing z by 1.
  if (read == factors && json["wave"].size() == 2) swing_.z = 0;
  cycles_ = decode(json, "cycles", 1.f);
  phase_ = decode(json, "phase", 0.f);
  keys_.push_back({0, json.has("around") ? read(json["around"]) : rest_});
}

void Track::readKeys(const Json& json, Reader read) {
  for (const Json& item : json.items()) {
    const Json::Array& parts = item.items();
    if (parts.size() < 2 || parts.size() > 3) throw DataError("a key is [time, value] or [time, value, ease]");
    Key key{parts[0].asFloat(), read(parts[1])};
    // end() is 0 while there are no keys, which refuses a negative first time. Equal times pass
    // and make a jump.
    if (key.time < end()) throw DataError("keys must come in rising time, from 0");
    if (parts.size() == 3) key.way = parts[2].asText() == "Step" ? Way::Step : Way::Eased;
    if (key.way == Way::Eased) key.ease = decode<Ease>(parts[2]);
    keys_.push_back(key);
  }
  findSlopes();
}

// The harmonic mean of the slopes on either side keeps each span between its two keys.
void Track::findSlopes() {
  for (std::size_t i = 1; i + 1 < keys_.size(); ++i) {
    const Key &before = keys_[i - 1], &after = keys_[i + 1];
    Key& key = keys_[i];
    if (key.time == before.time || key.time == after.time) continue;
    const Vec4 in = (key.value - before.value) / (key.time - before.time);
    const Vec4 out = (after.value - key.value) / (after.time - key.time);
    for (int axis = 0; axis < 4; ++axis) {
      // Slopes of 10 and 30 give 2 * 300 / 40 = 15. Opposite signs or a flat side leave 0.
      if (in[axis] * out[axis] > 0) key.slope[axis] = 2 * in[axis] * out[axis] / (in[axis] + out[axis]);
    }
  }
}

Vec4 Track::at(float time, float length) const {
  if (keys_.empty()) return rest_;
  if (cycles_ != 0) {
    // With 2 cycles in a length of 4 and no phase, time 0.5 is a quarter turn, the wave's peak. A
    // length of 0 leaves only the phase.
    const float turns = (length > 0 ? time / length * cycles_ : 0) + phase_;
    return keys_[0].value + swing_ * std::sin(2 * kPi * turns);
  }
  // Finds the first key strictly later than time, so the last of several keys at one time counts
  // and the span below is never 0.
  const auto to = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  if (to == keys_.begin()) return to->value;
  const Key& from = to[-1];
  if (to == keys_.end() || to->way == Way::Step) return from.value;

  const float span = to->time - from.time, t = (time - from.time) / span;
  if (to->way == Way::Eased) return glm::mix(from.value, to->value, eased(to->ease, t));
  // A cubic Hermite curve, split into a smooth step and a bend that is 0 at both ends. From 0 to
  // 10 in one second with both slopes 10, t = 0.25 gives 1.5625 + 0.9375 = 2.5, a straight line.
  const Vec4 bend = (from.slope * (1 - t) - to->slope * t) * (span * t * (1 - t));
  return glm::mix(from.value, to->value, t * t * (3 - 2 * t)) + bend;
}

Vec4 Track::heldAt(float time) const {
  if (keys_.empty()) return rest_;
  const auto next = std::ranges::upper_bound(keys_, time, {}, &Key::time);
  return (next == keys_.begin() ? next : next - 1)->value;
}

Color Track::colorAt(float time, float length) const {
  const Vec4 value = at(time, length);
  return {value.r, value.g, value.b, value.a};
}

}  // namespace calm
