// The confetti of a cleared stage: a shower, and a blast every two seconds until the scene goes.
#pragma once

#include <vector>

#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "foundation/prelude.h"

namespace pellow {

class ConfettiView : public Component {
 public:
  void Setup();
  void Show();

  /// A world point anywhere on the screen but its margin.
  Vec3 GetRandomPos() const;
  Vec3 GetBottomLeftPos(const Camera& camera) const;
  Vec3 GetTopRightPos(const Camera& camera) const;

  // Wired by the template.
  std::vector<Ref<ParticleSystem>> _blasts;
  Ref<ParticleSystem> _shower;
  Ref<Object> _bottomLeftAnchor, _topRightAnchor;  ///< Optional marks of the corners.
  float _confettiZPos = 10;                        ///< How far in front of the camera.
  float _confettiScreenPlay = 50;                  ///< The margin, in pixels.
};

}  // namespace pellow
