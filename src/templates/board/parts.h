// What the builders of the board share among themselves.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "templates/art/catalogue.h"
#include "templates/art/dimensions.h"

namespace pellow::Rozev::SortPuzzle {
class PieceContainerView;
}

namespace pellow::templates {

inline constexpr char kSelectionRimPath[] = "BuildIn/Prefabs/SelectionRim";
inline constexpr char kUIConfettiPath[] = "BuildIn/Prefabs/UIConfetti";

/// The child of a bolt or a piece that holds all that is seen of it. It can lag behind its parent
/// without the game's positions being any the less exact.
inline constexpr char kLook[] = "Look";

/// How long a nut takes to screw down in a move. The skins' spins are timed to it.
inline constexpr float kScrewDownSeconds = 0.18f;

/// How far a touch area reaches below its bolt's origin, to take in the front of the base.
inline constexpr float kTouchBelow = 0.26f;

/// The height at which a picked nut waits above a bolt.
constexpr float HeldHeight(int capacity) { return BoltTop(capacity) + 0.42f; }

inline Object& Point(Object& parent, std::string name, Vec3 position = Vec3(0)) {
  Object& point = parent.AddChild(std::move(name));
  point.SetLocalPosition(position);
  return point;
}

inline Object& Shape(Object& parent, std::string name, const Model& model,
                     Vec3 position = Vec3(0)) {
  Object& shape = Point(parent, std::move(name), position);
  shape.Add<MeshRenderer>(model.mesh, model.material);
  return shape;
}

inline ParticleSystem& Effect(Object& parent, std::string name, ParticleSettings settings,
                              Vec3 position = Vec3(0)) {
  return Point(parent, std::move(name), position).Add<ParticleSystem>(std::move(settings));
}

// Particles.

/// Where a nut seats, in the nut's frame.
ParticleSettings PutSparks(Color color);
ParticleSettings PlateSplinters();
ParticleSettings NewBoltGlitter();
ParticleSettings Glints();
ParticleSettings FinishConfetti();
/// In canvas units.
ParticleSettings InterfaceConfetti();

/// A bolt for `capacity` nuts, whose touch area reaches up to `touchHeight`.
PieceContainerView& Container(Object& row, std::string name, int capacity, float touchHeight);
/// Hides a bolt, to spring up from the floor when it is first shown.
void HoldBack(PieceContainerView& bolt);

void RegisterContainers();
void RegisterPieces();
void RegisterLayouts();

}  // namespace pellow::templates
