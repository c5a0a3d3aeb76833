// A puff of confetti over the user interface.
#pragma once

#include "engine/core/object.h"
#include "foundation/prelude.h"

namespace engine {
class ParticleSystem;
}

namespace pellow::Rozev::SortPuzzle::UIConfetti {

/// `parent` owns it. `size` scales its pieces, its reach and its fall alike.
ParticleSystem& Emit(Vec3 worldPosition, float size, Object& parent);

}  // namespace pellow::Rozev::SortPuzzle::UIConfetti
