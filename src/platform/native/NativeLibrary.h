#pragma once

#include <set>

#include "engine/io/Json.h"

/// Stands in for the Java side of the Android edition. It checks and records each call, hands out the section
/// "android" of the configuration, and answers rewarded videos: under the driver when told to, in the window as
/// watched after a moment.
namespace calm::NativeLibrary {

bool hasClass(const std::string& className);
/// A static method of the ad and analytics class. Throws when there is none of that name and those argument types.
Json callStatic(const std::string& method, const Json::Array& args);
/// Notes a call to some other Java object, such as the vibrator.
void record(const std::string& method, const Json::Array& args = {});

/// Whether an instance of the class can be made: the tools class, on Android.
bool canCreate(const std::string& className);
/// A method of an instance of a class that `canCreate` accepts; recorded like the rest. Throws when the class has
/// no method of that name and those argument types.
void callInstance(const std::string& className, const std::string& method, const Json::Array& args);
/// Classes, or methods written "class.method", that are to be missing from now on, as in an edition built without
/// them. Empty brings everything back.
void withhold(std::set<std::string> names);

/// The calls since last asked, oldest first: [{"method": ..., "args": [...]}, ...].
Json takeCalls();
/// Ends the video that is playing; the game hears of it in the next frame. False when none is.
bool answerVideo(int code, const std::string& msg);

}  // namespace calm::NativeLibrary
