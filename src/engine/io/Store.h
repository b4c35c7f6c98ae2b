#pragma once

#include <functional>
#include <map>

#include "engine/io/Json.h"

/// Saved values: one integer, float or text under each key, in the data folder. A value is on disk when its setter
/// returns. Nothing here fails: a damaged file is moved aside, and values that cannot be saved last for the run.
namespace calm::Store {

/// Takes the data folder for this process, until the run ends. While another process holds it, each would write its
/// own view of the values over the other's: then nothing is read or written there, values last for the run, and
/// `folderTaken` says so. A folder that cannot be opened is not refused; its values last for the run, as said below.
void claimFolder();
bool folderTaken();

// A getter gives the fallback when the key holds nothing, or a value of another type.
int getInt(const std::string& key, int fallback = 0);
float getFloat(const std::string& key, float fallback = 0);
std::string getText(const std::string& key, const std::string& fallback = "");

void setInt(const std::string& key, int value);
void setFloat(const std::string& key, float value);
void setText(const std::string& key, const std::string& value);
/// Saves the values in one go: after a failure or a kill, either all of them are on disk or none is. Throws DataError
/// as `set` does, before it saves any.
void setTogether(const std::map<std::string, Json>& values);
/// Forgets every value.
void clear();

/// Null when the key holds nothing.
Json get(const std::string& key);
/// Throws DataError for anything but a 32-bit integer, a float or a text.
void set(const std::string& key, const Json& value);
/// Is told, once a run, the first time that values cannot be put on disk; at once when that is known already.
void whenUnsaved(std::function<void(const std::string& why)> listener);
/// For tests: is told each key just before it is read.
void watchReads(std::function<void(const std::string& key)> watcher);

}  // namespace calm::Store
