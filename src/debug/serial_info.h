// Test data: a plain value with one field of each of the engine's types, most of them random.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "foundation/prelude.h"

namespace pellow {

struct SerialInfo {
  Vec2 vector2{Random::OnUnitSphere()};
  Vec3 vector3 = Random::OnUnitSphere();
  Vec4 vector4{Random::OnUnitSphere(), 0};
  Bounds bounds{Random::OnUnitSphere(), Random::OnUnitSphere() / 2.f};
  Color color{Random::Value(), Random::Value(), Random::Value(), 1};
  Color32 color32;
  Rect rect{Random::Value(), Random::Value(), Random::Value(), Random::Value()};
  Ray ray{Random::OnUnitSphere(), UnitOrZero(Random::OnUnitSphere())};
  /// Not normalised.
  Quat quaternion{Random::Value(), Random::Value(), Random::Value(), Random::Value()};
  std::vector<float> listFloat{1, 2, 3, 4, 5, 6};
  std::map<std::string, float> dictStr{{"hello", 1}, {"world", 2}};
};

}  // namespace pellow
