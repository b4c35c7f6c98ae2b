/*
 * Turns one line of text into calls on the Driver and one JSON reply. Commands register themselves
 * while static objects are constructed, filling a map from command name to usage and function.
 * Driver::run then splits a line into Words, finds the entry, checks the number of words against
 * the usage and lets the function add to the reply. A failure at one of these steps travels as an
 * exception to run, which turns it into an error reply, so the next line can still be run.
 */
#include "driver/Command.h"

#include <charconv>

#include "engine/audio/Audio.h"
#include "engine/ui/Text.h"

namespace calm {
namespace {

// One day, 86400 seconds. The limit also bounds the frame count that Driver works out from the
// seconds as an int.
constexpr float kLongestCommandSeconds = 24 * 3600;

struct Entry {
  std::string usage;
  std::function<void(Driver&, const Words&, Json&)> run;

  // The usage text is the only record of how many words are allowed: a space stands before each
  // word and a bracket marks an optional one. "tap X|PATTERN [Y]" has two spaces and one bracket,
  // so it takes one or two words. A stray space in a usage would change the count.
  bool accepts(int wordCount) const {
    const auto most = std::ranges::count(usage, ' ');
    return wordCount <= most && wordCount >= most - std::ranges::count(usage, '[');
  }
};

// The map is made at the first call, because Command objects in other source files may be
// constructed before this file's own statics.
std::map<std::string, Entry>& commands() {
  static std::map<std::string, Entry> all;
  return all;
}

template <class T>
T parse(const std::string& word, const char* expected) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The end is compared because from_chars reads "1.5" as the int 1 and stops at the point without
  // an error. It also accepts "nan" and "inf" for a float, which the finite check refuses.
  if (error != std::errc() || end != word.data() + word.size() || !std::isfinite(double(value))) {
    throw std::runtime_error(format("\"{}\" is not {}", word, expected));
  }
  return value;
}

Json describe(Driver& driver, Ref<Object> object) {
  const Vec2 point = driver.pointOf(object);
  Json node =
      Json::object({{"path", object->path()}, {"active", object->activeInHierarchy()}, {"x", point.x}, {"y", point.y}});
  if (const Ref<Text> label = object->get<Text>()) node.set("text", label->text);
  return node;
}

Json list(const std::vector<std::string>& texts) { return Codec<std::vector<std::string>>::write(texts); }

const Command basics[] = {
    {"frames N",
     [](Driver& d, const Words& w, Json&) {
       // Driver::frames would do nothing for a negative count, and the reply would still be ok.
       if (w.integer(0) < 0) throw std::runtime_error("time runs forwards only");
       d.frames(w.integer(0));
     }},
    {"wait SECONDS", [](Driver& d, const Words& w, Json&) { d.wait(w.seconds(0)); }},
    {"down ID X Y", [](Driver& d, const Words& w, Json&) { d.down(w.integer(0), w.point(1)); }},
    {"move ID X Y", [](Driver& d, const Words& w, Json&) { d.move(w.integer(0), w.point(1)); }},
    {"up ID", [](Driver& d, const Words& w, Json&) { d.up(w.integer(0)); }},
    {"tap X|PATTERN [Y]",
     [](Driver& d, const Words& w, Json&) { w.count() == 1 ? d.tap(w.text(0)) : d.tap(w.point(0)); }},
    {"drag X1 Y1 X2 Y2 SECONDS",
     [](Driver& d, const Words& w, Json&) { d.drag(w.point(0), w.point(2), w.seconds(4)); }},
    {"key NAME", [](Driver& d, const Words& w, Json&) { d.key(w.text(0)); }},
    {"tilt X Y Z",
     [](Driver& d, const Words& w, Json&) {
       d.tilt({w.point(0), w.number(2)});
     }},
    {"shake", [](Driver& d, const Words&, Json&) { d.shake(); }},
    {"find PATTERN",
     [](Driver& d, const Words& w, Json& reply) {
       Json nodes = Json::array();
       for (Ref<Object> object : d.findAll(w.text(0))) nodes.push(describe(d, object));
       reply.set("nodes", std::move(nodes));
     }},
    {"field PATTERN COMPONENT NAME",
     [](Driver& d, const Words& w, Json& reply) { reply.set("value", d.field(w.text(0), w.text(1), w.text(2))); }},
    {"hash", [](Driver& d, const Words&, Json& reply) { reply.set("hash", d.hash()); }},
    {"shot FILE", [](Driver& d, const Words& w, Json&) { d.shot(w.text(0)); }},
    {"sounds", [](Driver&, const Words&,
                  Json& reply) { reply.set("clips", list(Audio::takeStarted())).set("peak", Audio::takePeak()); }},
    {"wav FILE",
     [](Driver&, const Words& w, Json&) {
       if (!Audio::writeRecentMix(w.text(0))) throw std::runtime_error("cannot write " + w.text(0));
     }},
    {"log", [](Driver&, const Words&, Json& reply) { reply.set("lines", list(Log::take())); }},
};

}  // namespace

Words::Words(const std::string& line) {
  bool inWord = false;
  char quote = 0;
  for (std::size_t i = 0; i < line.size(); ++i) {
    char c = line[i];
    if (!quote && std::isspace(static_cast<unsigned char>(c))) {
      inWord = false;
      continue;
    }
    // A quotation mark starts a word too, so "" gives an empty word rather than none.
    if (!std::exchange(inWord, true)) words_.emplace_back();
    if (quote ? c == quote : c == '"' || c == '\'') {
      quote = quote ? 0 : c;
      continue;
    }
    // At the last character this reads the terminating zero, which std::string permits, so a
    // backslash at the end of a line is kept as it is.
    const char next = line[i + 1];
    if (c == '\\' && next && (!quote || (quote == '"' && (next == '"' || next == '\\')))) c = line[++i];
    words_.back() += c;
  }
  if (quote) throw std::runtime_error("a quotation is not closed");
  if (words_.empty()) throw std::runtime_error("the line is empty");
}

// Skips the command's name. A missing word makes at() throw, which run answers as an error.
const std::string& Words::text(int index) const { return words_.at(index + 1); }
float Words::number(int index) const { return parse<float>(text(index), "a number"); }
int Words::integer(int index) const { return parse<int>(text(index), "a whole number"); }

// NaN would pass both comparisons, but number() has already refused it.
float Words::seconds(int index) const {
  const float value = number(index);
  if (value < 0 || value > kLongestCommandSeconds) throw std::runtime_error(text(index) + " is not a length of time");
  return value;
}

Command::Command(std::string usage, std::function<void(Driver&, const Words&, Json&)> run) {
  commands()[usage.substr(0, usage.find(' '))] = {usage, std::move(run)};
}

Json Driver::run(const std::string& line) {
  try {
    const Words words(line);
    const auto found = commands().find(words.command());
    if (found == commands().end()) throw std::runtime_error("unknown command " + words.command());
    if (!found->second.accepts(words.count())) throw std::runtime_error("usage: " + found->second.usage);
    Json reply = Json::object({{"ok", true}});
    found->second.run(*this, words, reply);
    return reply;
  } catch (const std::exception& error) {
    // Whatever the command had put in its reply is dropped, but what it did to the game stays
    // done.
    return Json::object({{"ok", false}, {"error", error.what()}});
  }
}

}  // namespace calm
