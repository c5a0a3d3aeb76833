/*
 * Adds a root named after the template first, then wires it inside World::Build, so that creation
 * hooks wait until the outermost build is done.
 */
#include "engine/core/template.h"

#include <stdexcept>

#include "engine/core/world.h"

namespace engine {

Object& Instantiate(const TemplatePtr& source, Object* parent) {
  if (!source) throw std::invalid_argument("there is no template to instantiate");
  Object& root = (parent ? *parent : World::SceneRoot()).AddChild(source->name);
  try {
    World::Build([&] { source->build(root); });
  } catch (...) {
    // The root already hangs in the tree, so a builder that throws must not leave it there half
    // wired.
    root.Destroy();
    throw;
  }
  return root;
}

}  // namespace engine
