/*
 * Holds what an ad report says: the kind of ad, what happened to it, when, and optional details.
 */
#pragma once

#include "engine/io/Json.h"

namespace calm {

// Sent as its number, so a value inserted in the middle would renumber those after it. BANNER is 1
// and NATIVE_TEMPLATE_BANNER is 14.
enum class HqAdType {
  BANNER = 1,
  INTERSTITIAL,
  REWARD_VIDEO,
  SPLASH,
  NATIVE_BANNER,
  NATIVE_INTERSTITIAL,
  NATIVE_ICON,
  INTERSTITIAL_VIDEO,
  NATIVE,
  NATIVE_TEMPLATE,
  NATIVE_SPLASH,
  NATIVE_TEMPLATE_SPLASH,
  NATIVE_TEMPLATE_INTERSTITIAL,
  NATIVE_TEMPLATE_BANNER,
};

// Also sent as a number: REQUEST is 0, REWARD_FAIL is 7, and the last three are 10 to 12.
enum class HqAdStatus {
  REQUEST,
  REQUEST_SUCCESS,
  REQUEST_FAIL,
  SHOW_SUCCESS,
  SHOW_FAIL,
  CLICK,
  REWARD_SUCCESS,
  REWARD_FAIL,
  AD_ID_REQUEST = 10,
  AD_ID_REQUEST_SUCCESS,
  AD_ID_REQUEST_FAIL,
};

struct AdEventParameter {
  static constexpr int kNoCode = -999;

  int code = kNoCode;
  std::string msg, tag, adId;

  Json toJsonData() const;
};

struct EventAdInfo {
  /// Stamped with the time now.
  EventAdInfo(HqAdType adType, HqAdStatus adStatus, std::optional<AdEventParameter> parameter = {});

  HqAdType adType;
  HqAdStatus adStatus;
  std::optional<AdEventParameter> adEventParameter;
  /// Milliseconds since 1970.
  std::int64_t time;

  Json toJsonData() const;
};

struct EventAdData {
  Json::Array ad_data;
};

}  // namespace calm
