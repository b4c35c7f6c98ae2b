/*
 * Hands out copies from a list and takes them back by hiding them. A copy's own active flag is the
 * only record of its being free, so hiding one by other means frees it too, without an event.
 */
#include "gameplay/ObjectRecycler.h"

#include "engine/scene/Scene.h"

namespace calm {
namespace {

// An empty reference is not free, yet it stays in the list and counts in the total.
bool isFree(const Ref<Object>& copy) { return copy && !copy->activeSelf(); }

}  // namespace

void ObjectRecycler::Init(Ref<Object> go, int count, Ref<Object> under) {
  objectList.clear();
  objectToRecycle = go;
  parent = under;
  for (int i = 0; i < count; ++i) addCopy()->setActive(false);
}

Ref<Object> ObjectRecycler::addCopy() {
  return objectList.emplace_back(instantiate(objectToRecycle, {.parent = parent}));
}

Ref<Object> ObjectRecycler::nextFree() {
  const auto found = std::ranges::find_if(objectList, isFree);
  const Ref<Object> copy = found == objectList.end() ? addCopy() : *found;
  copy->setActive(true);
  fireRecycledEvent();
  return copy;
}

void ObjectRecycler::freeObject(Ref<Object> objectToFree) {
  objectToFree->setActive(false);
  fireRecycledEvent();
}

void ObjectRecycler::freeAll() {
  // Goes through a copy of the list, because hiding an object can run component code that calls
  // `nextFree` and grows the original.
  for (const Ref<Object>& copy : std::vector(objectList)) {
    if (copy) copy->setActive(false);
  }
}

void ObjectRecycler::fireRecycledEvent() const {
  if (onObjectRecyclerChanged.listenerCount() == 0) return;
  onObjectRecyclerChanged({int(std::ranges::count_if(objectList, isFree)), int(objectList.size())});
}

}  // namespace calm
