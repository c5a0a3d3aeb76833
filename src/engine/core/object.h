// A node of the scene tree: a name, a place, a layer, components and children.
//
// An object is owned by its parent, and in the end by its scene; it owns its components and its
// children. References and plain pointers to it are good until the end of the frame. Whoever keeps
// one for longer keeps a Ref.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/layers.h"
#include "engine/core/lifetime.h"
#include "engine/core/transform.h"

namespace engine {

class Object final : public Lifetime, public Transform {
 public:
  /// Objects come from AddChild() or Instantiate(); only the world makes one directly.
  explicit Object(std::string name) : _name(std::move(name)) {}

  const std::string& Name() const { return _name; }
  void SetName(std::string name) { _name = std::move(name); }

  Layer GetLayer() const { return _layer; }
  void SetLayer(Layer layer) { _layer = layer; }

  /// An inactive object is neither drawn nor called each frame, and nor is anything below it.
  /// Routines, tweens and subscriptions that it owns go on.
  bool IsActive() const { return _active; }
  bool IsActiveInTree() const { return _activeInTree; }
  void SetActive(bool active);

  /// Destroys this object and all below it at the end of the frame.
  void Destroy();
  /// Whether this object or one above it goes at the end of the frame.
  bool IsDestroyed() const { return _destroyed || (_parent && _parent->IsDestroyed()); }

  // The tree.

  /// The child begins on its parent's layer.
  Object& AddChild(std::string name);
  Object* Parent() const { return _parent; }
  /// Makes this the last child of `parent`.
  void SetParent(Object& parent, bool keepWorldPlacement = false);
  void MoveToFirstSibling();

  size_t ChildCount() const { return _children.size(); }
  Object& Child(size_t index) const { return *_children.at(index); }
  /// The children as they are now; the tree may change while the list is walked.
  std::vector<Object*> Children() const;
  /// The first object of that name below this one, depth first.
  Object* FindChild(std::string_view name) const;

  // Components. T may also be an interface that a component implements.

  /// Outside a template's builder, the component's creation hook has run when this returns.
  template <class T, class... Arguments>
  T& Add(Arguments&&... arguments) {
    auto component = std::make_unique<T>(std::forward<Arguments>(arguments)...);
    T& added = *component;
    Adopt(std::move(component));
    return added;
  }

  template <class T>
  T* Find() const {
    for (const auto& component : _components) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  /// Like Find(), for a component that has to be there.
  template <class T>
  T& Get() const {
    if (T* found = Find<T>()) return *found;
    ThrowMissingComponent();
  }

  /// On this object or the nearest one above it.
  template <class T>
  T* FindAbove() const {
    T* found = Find<T>();
    return found || !_parent ? found : _parent->FindAbove<T>();
  }

  /// On this object or the first one below it, depth first, inactive ones included.
  template <class T>
  T* FindBelow() const {
    T* found = Find<T>();
    for (size_t i = 0; !found && i < _children.size(); ++i) found = _children[i]->FindBelow<T>();
    return found;
  }

  template <class T>
  std::vector<T*> FindAllBelow() const {
    std::vector<T*> found;
    for (Component* component : ComponentsBelow()) {
      if (auto* match = dynamic_cast<T*>(component)) found.push_back(match);
    }
    return found;
  }

 private:
  friend class World;

  void Adopt(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  std::unique_ptr<Component> Detach(Component& component);
  void RefreshActive();
  void EndLifetimes();
  std::vector<Component*> ComponentsBelow() const;
  [[noreturn]] void ThrowMissingComponent() const;

  std::string _name;
  Layer _layer = Layer::Default;
  bool _active = true, _activeInTree = true, _destroyed = false;
  Object* _parent = nullptr;
  std::vector<std::unique_ptr<Component>> _components;
  std::vector<std::unique_ptr<Object>> _children;
};

}  // namespace engine
