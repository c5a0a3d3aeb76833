/*
 * Moves the band by rewriting vertex data, not by changing the material. Play starts Sweep, which
 * sets a new location each frame; Change marks the mesh for a rebuild, and ModifyMesh then packs
 * the current values into the vertices. The material is on the graphic only while the effect is
 * enabled.
 */
#include "ingame/result/daily_mission_shine_effect.h"

#include <cmath>
#include <initializer_list>

#include "engine/core/clock.h"
#include "engine/flow/routine.h"

namespace pellow {
namespace {

/// Fractions as fields of `bits` bits, the first one lowest. A float holds 24 bits exactly.
float Pack(int bits, std::initializer_list<float> fractions) {
  const int largest = (1 << bits) - 1;
  int packed = 0, shift = 0;
  for (const float fraction : fractions) {
    // Each fraction must lie in 0 to 1, or it would spill into the next field. With 12 bits, 0.5
    // and 1 become 2047 and 4095 << 12, together 16775167, which still fits in 24 bits.
    packed += static_cast<int>(fraction * largest) << shift;
    shift += bits;
  }
  return static_cast<float>(packed);
}

}  // namespace

void DailyMissionShineEffect::Play(float duration, UpdateMode updateMode) {
  StopRoutines(this);
  StartRoutine(this, Sweep(duration, updateMode));
}

Task<> DailyMissionShineEffect::Sweep(float duration, UpdateMode updateMode) {
  for (float elapsed = 0; elapsed < duration;) {
    // The location stays below 1, as elapsed is less than duration here. A duration of zero skips
    // the loop, so nothing is divided by zero.
    SetLocation(elapsed / duration);
    elapsed += updateMode == UpdateMode::UnscaledTime ? Clock::UnscaledDelta() : Clock::Delta();
    co_await NextFrame();
  }
}

void DailyMissionShineEffect::SetRotation(float degrees) {
  if (!Approximately(m_Rotation, degrees)) Change(m_Rotation, degrees);
}

void DailyMissionShineEffect::Change(float& field, float value) {
  field = value;
  GetGraphic().MarkMeshForRebuild();
}

void DailyMissionShineEffect::OnEnable() {
  GetGraphic().SetMaterial(m_EffectMaterial);
  MeshEffect::OnEnable();
}

void DailyMissionShineEffect::OnDisable() {
  GetGraphic().SetMaterial(nullptr);
  MeshEffect::OnDisable();
}

void DailyMissionShineEffect::ModifyMesh(GraphicMesh& mesh) {
  const Rect rect = GetGraphic().GetRect().LocalRect();
  const float angle = glm::radians(m_Rotation);
  const Vec3 direction =
      UnitOrZero({std::cos(angle) * rect.height / rect.width, std::sin(angle), 0});

  for (GraphicVertex& vertex : mesh.vertices) {
    const Vec2 offset = (vertex.position - rect.Min()) / rect.Size() - 0.5f;
    // The offset runs from -0.5 to 0.5 around the centre. At 0 degrees the direction is (1, 0), so
    // this goes from 0 to 1 along y; at 90 degrees it does so along x.
    const float across = Clamp01(0.5f + direction.y * offset.x + direction.x * offset.y);
    vertex.extra = {Pack(6, {across, m_Softness, m_Width, m_Brightness}),
                    Pack(12, {m_Location, m_Highlight})};
  }
}

}  // namespace pellow
