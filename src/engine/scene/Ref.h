#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <typeinfo>
#include <utility>

namespace calm {

using Action = std::function<void()>;

/// Identifies one life of one object or component. A slot is reused, its generation never.
struct Life {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;

  bool alive() const { return generation != 0 && generations[slot] == generation; }
  bool operator==(const Life&) const = default;

  static inline const std::uint32_t* generations = nullptr;
};

/// The base of everything a Ref can point at.
class Living {
 public:
  Living();
  Living(const Living&) = delete;
  Living& operator=(const Living&) = delete;
  virtual ~Living();

  Life life() const { return life_; }
  /// False from the moment it is destroyed, although its memory lasts to the end of the frame.
  bool alive() const { return life_.alive(); }

 protected:
  void endLife();

 private:
  Life life_;
};

[[noreturn]] void throwEmpty(const std::type_info& pointerType);

/// A weak handle to an object or component: false once the target is destroyed, and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : target_(target), life_(target ? target->life() : Life{}) {}
  /// For interfaces, which have no life of their own.
  Ref(T* target, Life life) : target_(target), life_(life) {}
  template <class U>
  requires std::convertible_to<U*, T*> Ref(const Ref<U>& other) : target_(other.get()), life_(other.life()) {}

  T* get() const { return life_.alive() ? target_ : nullptr; }
  T* operator->() const {
    if (!get()) throwEmpty(typeid(T*));
    return target_;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return get(); }
  Life life() const { return life_; }

  /// The same target as another type, or empty.
  template <class U>
  Ref<U> as() const {
    return {dynamic_cast<U*>(get()), life_};
  }

  /// Dead handles equal each other and nullptr.
  bool operator==(const Ref& other) const { return get() == other.get(); }
  /// For map keys; the order does not change when a target dies.
  bool operator<(const Ref& other) const {
    return life_.slot != other.life_.slot ? life_.slot < other.life_.slot : life_.generation < other.life_.generation;
  }

 private:
  T* target_ = nullptr;
  Life life_;
};

}  // namespace calm
