#pragma once

namespace calm::QxConstant {

inline constexpr const char* JniClassName = "aa.b.c.a";
/// The Android edition's class of small device tools (the phone's shake).
inline constexpr const char* ToolsClassName = "app.calmbox.Tools";
inline constexpr const char* JniEmptyPackClassName = "app.calmbox.MainActivity";

// Storage keys
inline constexpr const char* ST_KEY_UID = "st_key_uid";
inline constexpr const char* ST_KEY_UUID = "st_key_uuid";
inline constexpr const char* ST_KEY_PRIVACY_PANEL = "st_key_privacy_panel";

}  // namespace calm::QxConstant
