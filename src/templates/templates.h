// What an editor would hold: the scenes, object templates, meshes, materials, sprites and sounds.
// The game never includes them; it loads them by path.
#pragma once

namespace pellow::templates {

struct TemplateOptions {
  bool developerTools = false;  ///< The scenes carry the developer menu and the touch recorder.
};

/// Makes every asset and scene loadable. Nothing is built until it is loaded.
void RegisterAll(const TemplateOptions& options);

}  // namespace pellow::templates
