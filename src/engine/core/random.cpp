#include "engine/core/random.h"

#include <fmt/core.h>

#include <cmath>
#include <random>

namespace engine {
namespace {

std::mt19937_64 SeededByChance() {
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device()};
  return std::mt19937_64(seed);
}

std::mt19937_64& Generator() {
  thread_local std::mt19937_64 generator = SeededByChance();
  return generator;
}

}  // namespace

// The standard distributions are avoided: their results differ between standard libraries.

void Random::Seed(uint64_t seed) { Generator().seed(seed); }

float Random::Value() { return static_cast<float>(Generator()() >> 40) / (1 << 24); }

int Random::Range(int min, int max) {
  if (max <= min) return min;
  return static_cast<int>(min + static_cast<int64_t>(Generator()() % (int64_t{max} - min)));
}

float Random::Range(float min, float max) { return min + (max - min) * Value(); }

Vec3 Random::OnUnitSphere() {
  const float z = Range(-1.f, 1.f);
  const float angle = Range(0.f, 2 * kPi);
  const float radius = std::sqrt(1 - z * z);
  return {radius * std::cos(angle), radius * std::sin(angle), z};
}

Guid Guid::New() {
  // Identifiers stay unique under a fixed seed, and drawing one does not shift a seeded run.
  thread_local std::mt19937_64 generator = SeededByChance();
  constexpr uint64_t kVersion4 = 0x4000, kVariant1 = uint64_t{1} << 63;
  return {(generator() & ~uint64_t{0xF000}) | kVersion4, generator() >> 2 | kVariant1};
}

std::string Guid::ToString() const {
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:012x}", high >> 32, high >> 16 & 0xFFFF,
                     high & 0xFFFF, low >> 48, low & 0xFFFF'FFFF'FFFF);
}

}  // namespace engine
