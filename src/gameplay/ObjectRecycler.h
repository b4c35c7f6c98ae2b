#pragma once

#include "engine/scene/Component.h"

namespace calm {

/// A pool of copies of one object, in which the hidden ones are free. As a component's field it takes its three
/// settings from the template, and the component then calls Init().
class ObjectRecycler {
 public:
  struct Counts {
    int available, total;
  };

  ObjectRecycler() = default;
  ObjectRecycler(Ref<Object> go, int count) { Init(go, count, {}); }

  Ref<Object> objectToRecycle, parent;
  int totalObjectsAtStart = 0;
  CALM_RECORD(objectToRecycle, parent, totalObjectsAtStart);
  std::vector<Ref<Object>> objectList;
  Event<Counts> onObjectRecyclerChanged;

  void Init() { Init(parent); }
  void Init(Ref<Object> under) { Init(objectToRecycle, totalObjectsAtStart, under); }
  void Init(Ref<Object> go, int count, Ref<Object> under);
  /// The first free copy or a new one, shown.
  Ref<Object> nextFree();
  void freeObject(Ref<Object> objectToFree);
  /// Tells no listener.
  void freeAll();

 private:
  Ref<Object> addCopy();
  void fireRecycledEvent() const;
};

}  // namespace calm
