#pragma once

#include "engine/host/Options.h"

/// Which edition is running; `--host` chooses.
namespace calm::PlatUtils {

inline bool isWechat() { return options().host == Host::Wechat; }
inline bool isOppoKyx() { return options().host == Host::Oppo; }
inline bool isKwaiKyx() { return options().host == Host::Kwai; }
inline bool isAndroid() { return options().host == Host::Android; }
/// The authoring editor.
inline bool isDebug() { return options().host == Host::Editor; }
inline bool isWebPlayer() { return isWechat(); }
/// An edition that runs inside another firm's app, where there is neither a native tool nor an ad agent.
inline bool isHostedGame() { return isWechat() || isOppoKyx() || isKwaiKyx(); }

/// The store channel named by the Android configuration.
inline std::string native_channel;

}  // namespace calm::PlatUtils
