// The built-in assets, by path. Process-wide.
//
// An asset is registered as a function that makes it. It is made when it is first loaded, and then
// shared by everyone who loads it, so a change to it shows everywhere.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>

#include "engine/core/template.h"

namespace engine {

class Resources {
 public:
  /// `make` returns a std::shared_ptr<T>. A path that is registered again is replaced.
  template <class T, class Make>
  static void Register(std::string_view path, Make make) {
    Add(path, typeid(T), [make = std::move(make)]() -> std::shared_ptr<const void> {
      return std::shared_ptr<const T>(make());
    });
  }

  /// The root of each copy is named after the last segment of the path.
  static void RegisterTemplate(std::string_view path, Builder build);

  /// Null when there is no such asset, or it is of another type.
  template <class T>
  static std::shared_ptr<T> Load(std::string_view path) {
    return std::static_pointer_cast<T>(std::const_pointer_cast<void>(Find(path, typeid(T))));
  }

  static TemplatePtr LoadTemplate(std::string_view path) { return Load<Template>(path); }

  /// Frees the assets that have been out of use for a while. Those that the next scene is likely to
  /// ask for again stay, so that calling this at every scene change costs nothing.
  static void ReleaseUnused();

 private:
  static void Add(std::string_view path, std::type_index type,
                  std::function<std::shared_ptr<const void>()> make);
  static std::shared_ptr<const void> Find(std::string_view path, std::type_index type);
};

}  // namespace engine
