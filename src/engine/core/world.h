// The tree of all objects and the calling of their hooks. Process-wide; the App drives it.
//
// The root has two branches: the objects of the current scene, and those kept across scene loads.
#pragma once

#include <functional>
#include <span>

#include "engine/core/object.h"

namespace engine {

class World {
 public:
  static Object& Root();
  static Object& SceneRoot();

  /// Moves `object` out of its scene, so that it survives scene loads.
  static void KeepAcrossScenes(Object& object);

  /// The oldest component of type T on an active object that is not being destroyed.
  template <class T>
  static T* FindFirst() {
    for (Component* component : Components()) {
      auto* found = dynamic_cast<T*>(component);
      if (found && IsPresent(*component)) return found;
    }
    return nullptr;
  }

  /// Runs `wire`, then the creation hooks of the components it added. Within another Build() the
  /// hooks wait for the outermost one.
  static void Build(const std::function<void()>& wire);

  // The phases of a frame.
  static void CallStartHooks();
  static void CallFrameHooks();
  static void CallLateFrameHooks();
  static void CallPauseHooks(bool paused);
  static void CallFocusHooks(bool focused);
  static void FinishDestruction();

  /// Destroys the objects of the scene, or all objects, now. Only for the end of a frame.
  static void ClearScene();
  static void Clear();

 private:
  friend class Component;
  friend class Object;

  static std::span<Component* const> Components();
  static bool IsPresent(const Component& component);
  static void Register(Component& component);
  static void CallCreateHooks();
  static void CallDestroyHooks(Component& component);
  static void Doom(Object& object);
  static void Doom(Component& component);
};

}  // namespace engine
