#pragma once

#include <map>
#include <string>

/// The game's saved values. Every write is on disk when it returns, except on OPPO, which stores nothing.
namespace calm::QXLocalStorage {

void setIntItem(const std::string& key, int value);
void setStringItem(const std::string& key, const std::string& value);
void setFloatItem(const std::string& key, float value);
/// Values that belong together: a kill leaves all of them on disk or none.
void setIntItems(const std::map<std::string, int>& values);

int getIntItem(const std::string& key, int default_value = 0);
std::string getStringItem(const std::string& key, const std::string& default_value = "");
float getFloatItem(const std::string& key, float default_value = 0);

}  // namespace calm::QXLocalStorage
