// Templates are functions: a builder that wires a tree of objects below a fresh root.
// They are assets, registered and loaded by path (see Resources), and shared by their users.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/object.h"

namespace engine {

using Builder = std::function<void(Object& root)>;

struct Template {
  std::string name;  ///< What each root is called.
  Builder build;
};

using TemplatePtr = std::shared_ptr<const Template>;

/// Builds a copy below `parent`, or in the scene, and then runs its creation hooks.
/// Throws when there is no template.
Object& Instantiate(const TemplatePtr& source, Object* parent = nullptr);

/// The same, returning the T on the root of the copy.
template <class T>
T& Instantiate(const TemplatePtr& source, Object* parent = nullptr) {
  return Instantiate(source, parent).Get<T>();
}

}  // namespace engine
