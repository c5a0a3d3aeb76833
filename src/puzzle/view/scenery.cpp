/*
 * Fits the ground and the rack to the containers, hides guide meshes and runs the dissolve effect.
 * The first two change when the layout calls them; the others act from OnStart() and OnFrame().
 * LaunchDissolve() only arms the effect, and OnFrame() then writes the shader value.
 */
#include "puzzle/view/scenery.h"

#include "engine/core/clock.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace pellow::Rozev::SortPuzzle {

void ShadowReceiver::SetPositionAndSize(std::span<const Vec3> containerPositions, Vec3 origin,
                                        Vec3 up) {
  Object& ground = GetObject();
  ground.SetPosition(origin);
  ground.SetRotation(Quat(kUp, UnitOrZero(up)));

  // Starting from 0 takes in the origin itself: containers at local x 2 and 6 give a range of 0 to
  // 6 and a centre of 3.
  Vec3 min{0}, max{0};
  for (const Vec3 position : containerPositions) {
    min = glm::min(min, ground.ToLocal(position));
    max = glm::max(max, ground.ToLocal(position));
  }
  const Vec3 center = (min + max) / 2.f;
  ground.SetPosition(ground.ToWorld({center.x, min.y, center.z}) + _positionOffset);
  // Set last, so that ToLocal() and ToWorld() above go through one and the same scale.
  ground.SetLocalScale(5);
}

void JuiceRackView::SetWidthByContainerCount(int containerCount, float containerXInterval) {
  const auto moveTo = [](Object& end, float x) {
    end.SetLocalPosition({x, end.LocalPosition().y, end.LocalPosition().z});
  };
  // 4 containers 1.5 apart put the ends at -3 and 3.
  const float halfWidth = containerCount * containerXInterval / 2;
  moveTo(*_left, -halfWidth);
  moveTo(*_right, halfWidth);
}

void JuiceRackView::SetBackTextVisibility(bool isEnabled, std::string text, float fontSize,
                                          Color color, Vec3 localPosition) {
  TextStyle style = _backText->Style();
  style.size = fontSize;
  _backText->SetStyle(style);
  _backText->SetText(std::move(text));
  _backText->SetColor(color);
  _backText->GetObject().SetLocalPosition(localPosition);
  _backText->GetObject().SetActive(isEnabled);
}

void DisableRenderersOnStart::OnStart() {
  for (MeshRenderer* renderer : GetObject().FindAllBelow<MeshRenderer>()) {
    renderer->SetEnabled(false);
  }
}

void DissolveScript::LaunchDissolve() {
  time = 0;
  action = true;
  if (particles) particles->Play();
}

void DissolveScript::OnFrame() {
  time += Clock::Delta();
  if (!action) return;
  // The frame that reaches `delay` still writes, with a fraction of exactly 1, so the end value is
  // met. A delay of 0 goes straight there without dividing.
  action = time < delay;
  const float value = Lerp(startDissolveValue, endDissolveValue, action ? time / delay : 1);
  // Through each renderer's own block, since other objects may wear the same materials.
  for (MeshRenderer* renderer : GetObject().FindAllBelow<MeshRenderer>()) {
    renderer->properties.SetFloat(ShaderProperty::Dissolve, value);
  }
}

}  // namespace pellow::Rozev::SortPuzzle
