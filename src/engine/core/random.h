// Random numbers. Each thread has a generator of its own, seeded by chance until Seed() is called;
// from one seed it gives the same numbers on every machine.
#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "engine/core/math.h"

namespace engine {

namespace Random {

void Seed(uint64_t seed);

/// From 0 up to, but without, 1.
float Value();

/// From `min` up to, but without, `max`; `min` when that leaves nothing.
int Range(int min, int max);
float Range(float min, float max);

Vec3 OnUnitSphere();

}  // namespace Random

/// A 128-bit random identifier.
struct Guid {
  uint64_t high = 0, low = 0;

  static Guid New();

  /// The hyphenated form of 36 characters.
  std::string ToString() const;
  auto operator<=>(const Guid&) const = default;
};

}  // namespace engine
