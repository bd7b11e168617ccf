// AnimationEventMethods: the methods an animation event may call, registered by name per
// component type. An event calls the method of that name on every component of the animated
// object that has one.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/anim/AnimatorController.h"
#include "engine/core/Component.h"

namespace engine {

class GameObject;

class AnimationEventMethods {
 public:
  // A method taking nothing, a string, an int, a float or the whole event.
  template <class T, class Arg = void>
  static void Register(std::string name, void (T::*method)(Arg));
  template <class T>
  static void Register(std::string name, void (T::*method)());

  // Calls the method on each component that has it; the number of calls made.
  static int Dispatch(GameObject& target, const AnimationEvent& event);

 private:
  using Invoker = std::function<bool(Component*, const AnimationEvent&)>;
  static void Add(std::string name, Invoker invoker);
};

template <class T, class Arg>
void AnimationEventMethods::Register(std::string name, void (T::*method)(Arg)) {
  using Plain = std::remove_cvref_t<Arg>;
  Add(std::move(name), [method](Component* c, const AnimationEvent& e) {
    T* t = dynamic_cast<T*>(c);
    if (!t) return false;
    if constexpr (std::is_same_v<Plain, std::string> || std::is_same_v<Plain, std::string_view>) {
      (t->*method)(e.stringParameter);
    } else if constexpr (std::is_same_v<Plain, int>) {
      (t->*method)(e.intParameter);
    } else if constexpr (std::is_same_v<Plain, float>) {
      (t->*method)(e.floatParameter);
    } else {
      static_assert(std::is_same_v<Plain, AnimationEvent>, "unsupported animation event parameter");
      (t->*method)(e);
    }
    return true;
  });
}

template <class T>
void AnimationEventMethods::Register(std::string name, void (T::*method)()) {
  Add(std::move(name), [method](Component* c, const AnimationEvent&) {
    T* t = dynamic_cast<T*>(c);
    if (!t) return false;
    (t->*method)();
    return true;
  });
}

}  // namespace engine
