// Where the master data puts the rows and the single containers of a layout. Plain values;
// rotations are Euler angles.
#pragma once

#include "foundation/prelude.h"

namespace pellow::Rozev::SortPuzzle {

struct StagePositionRowTransformDTO {
  Vec3 Position{0};
  Vec3 Rotation{0};
};

struct StagePositionDetailTransformDTO {
  Vec3 Position{0};
  Vec3 Rotation{0};
  /// Where it stands once the added container is on the board.
  Vec3 AfterAddPosition{0};
  Vec3 AfterAddRotation{0};
  /// Whether this is the place of the added container itself.
  bool IsAddContainer = false;

  Vec3 GetPosition(bool isAddContainer) const {
    return isAddContainer ? AfterAddPosition : Position;
  }
  Vec3 GetRotation(bool isAddContainer) const {
    return isAddContainer ? AfterAddRotation : Rotation;
  }
};

}  // namespace pellow::Rozev::SortPuzzle
