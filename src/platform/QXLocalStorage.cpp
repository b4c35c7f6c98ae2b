/*
 * Saves and loads values by key through Store, but on the Oppo host each setter silently does
 * nothing while the getters still ask Store, so a value just set cannot be counted on to read back
 * there.
 */
#include "platform/QXLocalStorage.h"

#include "engine/io/Store.h"
#include "platform/PlatUtils.h"

namespace calm::QXLocalStorage {

void setIntItem(const std::string& key, int value) {
  if (!PlatUtils::isOppoKyx()) Store::setInt(key, value);
}

void setStringItem(const std::string& key, const std::string& value) {
  if (!PlatUtils::isOppoKyx()) Store::setText(key, value);
}

void setFloatItem(const std::string& key, float value) {
  if (!PlatUtils::isOppoKyx()) Store::setFloat(key, value);
}

// Hands the whole map over in one call instead of one per key.
void setIntItems(const std::map<std::string, int>& values) {
  if (!PlatUtils::isOppoKyx()) Store::setTogether({values.begin(), values.end()});
}

int getIntItem(const std::string& key, int default_value) { return Store::getInt(key, default_value); }

std::string getStringItem(const std::string& key, const std::string& default_value) {
  return Store::getText(key, default_value);
}

float getFloatItem(const std::string& key, float default_value) { return Store::getFloat(key, default_value); }

}  // namespace calm::QXLocalStorage
