/*
 * Keeps the scene tree: who owns whom, and which objects are active. Moving an object carries its
 * unique_ptr from one child list to another, so it has one owner throughout. Changes of activity
 * run down the tree and reach the components through RefreshLive(). Destroy() only marks the
 * object and tells the world.
 */
#include "engine/core/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/world.h"

namespace engine {
namespace {

// The item must be in the list, since the search result is used unchecked. Ownership moves out
// before the erase, which would otherwise delete the item.
template <class T>
std::unique_ptr<T> TakeOut(std::vector<std::unique_ptr<T>>& owned, const T& item) {
  const auto place = std::ranges::find(owned, &item, &std::unique_ptr<T>::get);
  std::unique_ptr<T> taken = std::move(*place);
  owned.erase(place);
  return taken;
}

}  // namespace

void Object::SetActive(bool active) {
  _active = active;
  RefreshActive();
}

void Object::Destroy() {
  if (!std::exchange(_destroyed, true)) World::Doom(*this);
}

Object& Object::AddChild(std::string name) {
  Object& child = *_children.emplace_back(std::make_unique<Object>(std::move(name)));
  child._parent = this;
  child._layer = _layer;
  // Copied without RefreshActive(), because a new child has no components or children to notify.
  child._activeInTree = _activeInTree;
  child.SetParentTransform(this, false);
  return child;
}

void Object::SetParent(Object& parent, bool keepWorldPlacement) {
  // Starts at the new parent itself, so an object cannot become its own child either. The check
  // comes before Detach(), so a refusal leaves the tree unchanged.
  for (const Object* above = &parent; above; above = above->_parent) {
    if (above == this) throw std::logic_error(_name + " cannot be put below itself");
  }
  // Detaching comes first; with the same parent again, the object simply becomes the last child.
  parent._children.push_back(Detach());
  _parent = &parent;
  SetParentTransform(&parent, keepWorldPlacement);
  for (const auto& component : _components) component->OnParentChanged(keepWorldPlacement);
  RefreshActive();
}

void Object::MoveToFirstSibling() {
  std::unique_ptr<Object> self = Detach();
  _parent->_children.insert(_parent->_children.begin(), std::move(self));
}

std::vector<Object*> Object::Children() const {
  std::vector<Object*> children;
  for (const auto& child : _children) children.push_back(child.get());
  return children;
}

// Searches a child's whole subtree before its next sibling, so a deep match under the first child
// beats a direct second child. This object's own name is not tested.
Object* Object::FindChild(std::string_view name) const {
  for (const auto& child : _children) {
    if (child->_name == name) return child.get();
    if (Object* found = child->FindChild(name)) return found;
  }
  return nullptr;
}

void Object::Adopt(std::unique_ptr<Component> component) {
  // Set before registration, because OnCreate may run there and can call GetObject().
  component->_object = this;
  World::Register(*_components.emplace_back(std::move(component)));
}

std::unique_ptr<Object> Object::Detach() { return TakeOut(_parent->_children, *this); }

std::unique_ptr<Component> Object::Detach(Component& component) {
  return TakeOut(_components, component);
}

void Object::RefreshActive() {
  const bool active = _active && (!_parent || _parent->_activeInTree);
  // If the state in the tree stays the same, nothing below can change, so the walk ends.
  // Activating a child of an inactive parent only sets its flag; the child wakes when the parent
  // does. The new state is stored first because components and children read it.
  if (active == std::exchange(_activeInTree, active)) return;
  // By index, because the hooks may add components and children.
  for (size_t i = 0; i < _components.size(); ++i) _components[i]->RefreshLive();
  for (size_t i = 0; i < _children.size(); ++i) _children[i]->RefreshActive();
}

// Makes every Ref to this subtree read as null and every Owner taken from it expire, while the
// objects themselves still exist.
void Object::EndLifetimes() {
  EndLifetime();
  for (const auto& component : _components) component->EndLifetime();
  for (const auto& child : _children) child->EndLifetimes();
}

std::vector<Component*> Object::ComponentsBelow() const {
  std::vector<Component*> components;
  const auto collect = [&](const auto& self, const Object& object) -> void {
    for (const auto& component : object._components) components.push_back(component.get());
    for (const auto& child : object._children) self(self, *child);
  };
  collect(collect, *this);
  return components;
}

void Object::ThrowMissingComponent() const {
  throw std::logic_error(_name + " lacks a component that it needs");
}

}  // namespace engine
