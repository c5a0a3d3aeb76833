// The sizes of the things on a board, in world units. Meshes are made to them and boards are laid
// out by them.
//
// A bolt stands along y, with its origin under its base. A nut's axis is its own z, about which it
// spins, and its origin is its centre.
#pragma once

#include "foundation/prelude.h"

namespace pellow::templates {

inline constexpr float kNutRadius = 0.62f;  ///< To its corners; every skin stays about within it.
inline constexpr float kNutHeight = 0.5f;
inline constexpr float kHoleRadius = 0.215f;
inline constexpr float kSlotPitch = 0.52f;
/// The Euler angles that seat a nut on a bolt: its z up, and its y towards the camera.
inline constexpr Vec3 kSeatedRotation{-90, 0, 0};

inline constexpr float kBaseRadius = 0.68f;
inline constexpr float kBaseHeight = 0.17f;
inline constexpr float kShaftRadius = 0.205f;
inline constexpr float kTipHeight = 0.1f;
inline constexpr float kCapHeight = 0.56f;
inline constexpr int kMaxBoltLength = 8;

/// Between the axes of two neighbours in a row.
inline constexpr float kBoltSpacing = 1.56f;

/// The height of the centre of the nut in a slot; the lowest slot is 0.
constexpr float SlotHeight(int slot) { return kBaseHeight + kSlotPitch * (slot + 0.5f); }

/// The top of the nuts of a full bolt, where its cap sits.
constexpr float StackTop(int length) { return kBaseHeight + kSlotPitch * length; }

/// Where the shaft ends and the tip begins.
constexpr float ShaftTop(int length) { return StackTop(length) + 0.24f; }

constexpr float BoltTop(int length) { return ShaftTop(length) + kTipHeight; }

}  // namespace pellow::templates
