/*
 * Builds the JSON of an ad event, with the parameter's object nested inside it as "ad_info".
 */
#include "platform/analytics/AdEvent.h"

#include "engine/scene/Time.h"

namespace calm {

Json AdEventParameter::toJsonData() const {
  // The id is written even when empty; the other fields appear just when set.
  Json json = Json::object({{"adId", adId}});
  if (code != kNoCode) json.set("code", code);
  if (!msg.empty()) json.set("msg", msg);
  if (!tag.empty()) json.set("tag", tag);
  return json;
}

EventAdInfo::EventAdInfo(HqAdType adType, HqAdStatus adStatus, std::optional<AdEventParameter> parameter)
    : adType(adType), adStatus(adStatus), adEventParameter(std::move(parameter)), time(Time::wallMilliseconds()) {}

Json EventAdInfo::toJsonData() const {
  Json json = Json::object({{"ad_type", int(adType)}, {"ad_status", int(adStatus)}});
  if (adEventParameter) {
    // A set id appears twice, here and inside "ad_info"; an empty one appears just there.
    if (!adEventParameter->adId.empty()) json.set("ad_id", adEventParameter->adId);
    json.set("ad_info", adEventParameter->toJsonData());
  }
  json.set("time", time);
  return json;
}

}  // namespace calm
