// The two bases of the game's process-wide objects: plain services, and scene objects.
#pragma once

#include "engine/core/world.h"
#include "foundation/prelude.h"

namespace pellow {

/// One instance for each T, made on first use and kept until the process ends.
template <class T>
class Singleton {
 public:
  Singleton(const Singleton&) = delete;
  Singleton& operator=(const Singleton&) = delete;

  static T* I() {
    static T _instance;
    return &_instance;
  }

 protected:
  Singleton() = default;
  ~Singleton() = default;
};

/// A component of which one counts. Its scene, or the world once it is kept, owns it.
template <class T>
class QXSingletonBehaviour : public Component {
 public:
  /// Empty when no scene holds one; it is never made on demand.
  static Ref<T> Instance() {
    if (!instance) instance = World::FindFirst<T>();
    return instance;
  }
  static Ref<T> I() { return Instance(); }

  /// Whether the first one survives scene loads, and later ones destroy their objects.
  bool IsDontDestroy = true;

 protected:
  void OnCreate() override {
    if (!IsDontDestroy) return;
    const T* first = Instance();
    if (first && first != this) return GetObject().Destroy();
    World::KeepAcrossScenes(GetObject());
  }

 private:
  static inline Ref<T> instance;
};

}  // namespace pellow
