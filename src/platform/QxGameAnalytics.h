#pragma once

#include "platform/analytics/AdEvent.h"
#include "platform/native/QxTool.h"

/// Reports play: on Android to the native library, elsewhere to the analytics server. Failures are only logged.
namespace calm::QxGameAnalytics {

void GameStart(int level, const std::string& gameName = "");
// The end of a level may also show an ad.
void GameWin(int level, const std::string& gameName = "");
void GameFail(int level, const std::string& gameName = "");

void EventWithName(const std::string& name);
void EventWithNameAndstringValue(const std::string& name, const std::string& value);
void EventWithNameAndIntValue(const std::string& name, float value);
void EventWithNameAndJsonValue(const std::string& name, const Json& value);

// Ad events wait in a queue, which is sent every ten seconds after a login until the server accepts it.
void EventAd(HqAdType adType, HqAdStatus adStatus);
void EventAdWithObj(HqAdType adType, HqAdStatus adStatus, const AdEventParameter& parameter);

/// A reply that accepts the login stores the user's id and may replace the configuration.
void login(const QxAnswer& callback);
/// Whether reports may go out.
bool checkSwitch();
/// An interstitial or, at the levels that the configuration names, a video.
void showGameOverAd(const std::string& levelStatus, int level);

}  // namespace calm::QxGameAnalytics
