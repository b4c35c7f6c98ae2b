/*
 * Writes an ad's placement out as a line of text for reading and as JSON for the native library.
 */
#include "platform/ads/QxAdParame.h"

#include "engine/io/Log.h"

namespace calm {

std::string QxAdParame::toString() const {
  return format("adParame: #location={}  #parent={} #left={} #top={} #right={} #bottom={} #scale={}", location,
                parent ? parent->name : "", left, top, right, bottom, scale);
}

Json QxAdParame::toJson() const {
  // "parent" stays as a key with a null value, so the keys are the same for every placement. Unset
  // margins go out as -1.
  return Json::object({{"location", location},
                       {"isTimeRefresh", isTimeRefresh},
                       {"parent", Json()},
                       {"left", left},
                       {"top", top},
                       {"right", right},
                       {"bottom", bottom},
                       {"scale", scale},
                       {"winSizeWidth", winSizeWidth},
                       {"winSizeHeight", winSizeHeight}});
}

}  // namespace calm
