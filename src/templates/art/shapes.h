// The few ways in which every mesh of the game is made: turning, extruding and threading.
//
// All work about the z axis. Cameras look down on a board, so nothing gets an underside.
#pragma once

#include <span>
#include <vector>

#include "engine/render/mesh.h"
#include "foundation/prelude.h"

namespace pellow::templates {

/// A point of a cross-section. Sections run up the outside, inwards over the top, and down a hole.
struct SectionPoint {
  float radius;  ///< For an extrusion: how far it lies inside the outline.
  float z;
  float tilt;  ///< Of the surface, in degrees: 0 faces out, 90 up and 180 in.
  float shade = 1;
};

using Section = std::vector<SectionPoint>;

struct OutlinePoint {
  Vec2 position, normal;
  Vec2 inwards;  ///< The way a bevel moves it.
  float shade = 1;
};

/// Once around the origin by rising angle, with all of it in sight from there.
using Outline = std::vector<OutlinePoint>;

Vec2 Polar(float radius, float degrees);

/// The corners of a regular polygon; with several radii, they take turns.
std::vector<Vec2> Corners(int count, std::initializer_list<float> radii, float firstDegrees = 0);

/// Flat sides, with `cut` taken off each corner to round it.
Outline Chamfered(std::span<const Vec2> corners, float cut);
/// A curve through the points. Its hollows are shaded.
Outline Smooth(std::span<const Vec2> points);

/// u runs once around, and v along the section by its length.
Mesh Turn(const Section& section, int segments);

/// The outline's sides, closed on top around `hole`, which is turned, or all over without one.
/// On the sides u runs once around, from the front on, and v down them; the top has v = 0.
Mesh Extrude(const Outline& outline, const Section& sides, const Section& hole = {});

struct ThreadShape {
  float rootRadius, crestRadius, pitch;
};

/// u runs once around, and v is z.
Mesh Thread(ThreadShape shape, float bottom, float top);

/// The same shape with flat faces.
Mesh Faceted(const Mesh& mesh);

/// Turns z up, as kSeatedRotation does.
Mesh Upright(const Mesh& mesh);

}  // namespace pellow::templates
