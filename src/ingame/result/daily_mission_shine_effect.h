// A band of light that sweeps over the graphic on its object. The band is described to the shader
// of the effect's material in the second texture channel of every vertex.
#pragma once

#include "engine/flow/task.h"
#include "engine/ui/graphic.h"
#include "foundation/prelude.h"

namespace pellow {

class DailyMissionShineEffect : public MeshEffect {
 public:
  enum class UpdateMode { Normal, UnscaledTime };

  /// Sweeps once, in place of any sweep that is under way.
  void Play(float duration = 1, UpdateMode updateMode = UpdateMode::Normal);

  // All but the rotation, which is in degrees, run from 0 to 1.
  float location() const { return m_Location; }
  float width() const { return m_Width; }
  float softness() const { return m_Softness; }
  float brightness() const { return m_Brightness; }
  float alpha() const { return m_Brightness; }
  float highlight() const { return m_Highlight; }
  float rotation() const { return m_Rotation; }
  void SetLocation(float value) { Change(m_Location, Clamp01(value)); }
  void SetWidth(float value) { Change(m_Width, Clamp01(value)); }
  void SetSoftness(float value) { Change(m_Softness, std::clamp(value, 0.01f, 1.f)); }
  void SetBrightness(float value) { Change(m_Brightness, Clamp01(value)); }
  void SetAlpha(float value) { SetBrightness(value); }
  void SetHighlight(float value) { Change(m_Highlight, Clamp01(value)); }
  void SetRotation(float degrees);

  const MaterialPtr& effectMaterial() const { return m_EffectMaterial; }

  void ModifyMesh(GraphicMesh& mesh) override;

  // Wired by the template.
  MaterialPtr m_EffectMaterial;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Change(float& field, float value);
  Task<> Sweep(float duration, UpdateMode updateMode);

  float m_Location = 0, m_Width = 0.25f, m_Softness = 1;
  float m_Brightness = 1, m_Rotation = 0, m_Highlight = 1;
  float _brightTime = 0, _currentTime = 0, _nextBrightTime = 1.5f;  ///< Spare.
};

}  // namespace pellow
