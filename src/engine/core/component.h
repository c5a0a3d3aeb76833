// A component gives an object a behaviour or a look. Its object owns it; see Object::Add().
//
// The hooks, in the order of a life:
//   OnCreate     once the whole template or scene it belongs to is wired, active or not
//   OnEnable     whenever it becomes live: enabled, on an object that is active in the tree
//   OnStart      once, before the first frame in which it is live
//   OnFrame      every frame while it is live; OnLateFrame after the routines and tweens
//   OnDisable    whenever it stops being live
//   OnDestroy    at the end of the frame in which it, or its object, was destroyed
// Hooks of one kind run in the order in which the components were added.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

class Object;

class Component : public Lifetime {
 public:
  virtual ~Component() = default;

  /// Not yet available in a constructor: what needs the object belongs in OnCreate().
  Object& GetObject() const { return *_object; }

  bool IsEnabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsLive() const { return _live; }

  /// Takes this component off its object at the end of the frame.
  void Remove();
  bool IsRemoved() const { return _removed; }

 protected:
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  virtual void OnStart() {}
  virtual void OnFrame() {}
  virtual void OnLateFrame() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  virtual void OnParentChanged(bool /*keptWorldPlacement*/) {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

 private:
  friend class Object;
  friend class World;

  void RefreshLive();

  Object* _object = nullptr;
  bool _enabled = true;
  bool _created = false, _started = false, _live = false, _removed = false;
};

/// A second base for components that a system visits every frame: it lists all T, live or not, in
/// the order of their construction.
template <class T>
class Roster {
 public:
  template <class Visit>
  static void ForEach(Visit visit) {
    for (size_t i = 0; i < _members.size(); ++i) visit(*static_cast<T*>(_members[i]));
  }

 protected:
  Roster() { _members.push_back(this); }
  ~Roster() { std::erase(_members, this); }

 private:
  static inline std::vector<Roster*> _members;
};

}  // namespace engine
