/*
 * Puts a copy of the confetti prefab under the parent, sizes it and starts its root particle
 * system.
 */
#include "puzzle/view/ui_confetti.h"

#include "engine/render/particle_system.h"
#include "puzzle/view/nut_parameter.h"

namespace pellow::Rozev::SortPuzzle::UIConfetti {

ParticleSystem& Emit(Vec3 worldPosition, float size, Object& parent) {
  constexpr float kAuthoredGravity = -9.81f;
  Object& confetti = Instantiate(NutParameter::I()->Prefabs().UIConfetti, &parent);
  confetti.SetPosition(worldPosition);
  confetti.SetLocalScale(confetti.LocalScale() * size);
  for (ParticleSystem* system : confetti.FindAllBelow<ParticleSystem>()) {
    // Cancels the world's own gravity, so that the fall is that under -9.81 times size: with
    // kGravity.y at -19.62 and size 2, the factor is 1.
    system->settings.gravityModifier *= kAuthoredGravity / kGravity.y * size;
  }
  auto& root = confetti.Get<ParticleSystem>();
  root.Play();
  return root;
}

}  // namespace pellow::Rozev::SortPuzzle::UIConfetti
