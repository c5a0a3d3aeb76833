// OKLab of a colour as the screen shows it, for the tests that measure what is drawn. It is written
// apart from the game's own conversion (the studio's and the shaders'), so that no test measures a
// picture with the code that made it.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/core/math.h"

namespace pellow::test {

/// `shown` from 0 to 1 a channel, as the screen shows it.
inline engine::Vec3 OkLab(engine::Vec3 shown) {
  const engine::Vec3 c =
      glm::mix(shown / 12.92f, glm::pow((shown + 0.055f) / 1.055f, engine::Vec3(2.4f)),
               glm::step(engine::Vec3(0.04045f), shown));
  const float l = std::cbrt(0.4122214708f * c.r + 0.5363325363f * c.g + 0.0514459929f * c.b);
  const float m = std::cbrt(0.2119034982f * c.r + 0.6806995451f * c.g + 0.1073969566f * c.b);
  const float s = std::cbrt(0.0883024619f * c.r + 0.2817188376f * c.g + 0.6299787005f * c.b);
  return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
          1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
          0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

/// The same of a pixel of 8 bits a channel.
inline engine::Vec3 OkLab(glm::ivec3 rgb) { return OkLab(engine::Vec3(rgb) / 255.f); }

}  // namespace pellow::test
