// Sole ownership of something that a C library has made and that one of its functions releases:
// Held<SDL_Window, SDL_DestroyWindow>.
#pragma once

#include <memory>

namespace engine {

template <auto Release>
struct Releaser {
  void operator()(auto* resource) const { Release(resource); }
};

template <class T, auto Release>
using Held = std::unique_ptr<T, Releaser<Release>>;

}  // namespace engine
