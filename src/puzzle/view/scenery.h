// Small components that a layout or an effect may carry. Their objects own them.
#pragma once

#include <span>
#include <string>

#include "engine/core/object.h"
#include "foundation/prelude.h"

namespace engine {
class ParticleSystem;
class Text;
}  // namespace engine

namespace pellow::Rozev::SortPuzzle {

/// The ground that takes the shadows of the containers.
class ShadowReceiver : public Component {
 public:
  /// Lies down under the middle of `origin` and the containers.
  void SetPositionAndSize(std::span<const Vec3> containerPositions, Vec3 origin, Vec3 up);

  // Wired by the template.
  Vec3 _positionOffset{0};
};

/// A shelf that a row of containers stands on.
class JuiceRackView : public Component {
 public:
  void SetWidthByContainerCount(int containerCount, float containerXInterval);
  void SetBackTextVisibility(bool isEnabled, std::string text, float fontSize, Color color,
                             Vec3 localPosition);
  Object* GetFloorObject() const { return _floor; }

  // Wired by the template.
  Ref<Object> _left, _right, _floor;
  Ref<Text> _backText;
};

/// For guide shapes that only their author should see.
class DisableRenderersOnStart : public Component {
 protected:
  void OnStart() override;
};

/// Eats away the meshes below it.
class DissolveScript : public Component {
 public:
  void LaunchDissolve();

  // Wired by the template.
  Ref<ParticleSystem> particles;  ///< Optional.
  float startDissolveValue = 0, endDissolveValue = 1;
  float delay = 1;  ///< How long it takes.

 protected:
  void OnFrame() override;

 private:
  float time = 0;
  bool action = false;
};

}  // namespace pellow::Rozev::SortPuzzle
