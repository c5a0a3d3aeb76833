/*
 * Lays out rows of vertices and joins them into triangles. Turn sweeps a section round the z axis,
 * Extrude carries an outline through the levels of a section, and Thread winds a ridge into a
 * helix; Stitch then fills the space between neighbouring rows. Extrude closes its top with Zip,
 * which joins rows of different lengths. Closed rows repeat their first vertex at the end, which
 * gives the seam its own u and lets Zip read the closing edge.
 */
#include "templates/art/shapes.h"

#include <cmath>

#include "templates/art/dimensions.h"

namespace pellow::templates {
namespace {

constexpr int kHoleSegments = 16;
constexpr int kThreadSegments = 12;

// Gives a unit normal only if `outwards` has length 1. A tilt of 180 degrees has cosine -1 and
// yields -outwards.
Vec3 Tilted(Vec2 outwards, float degrees) {
  const Vec2 tilt = Polar(1, degrees);
  return {outwards * tilt.x, tilt.y};
}

// Turns the edge a quarter clockwise, which is outwards only for an outline of rising angle: (1,
// 0) to (0, 1) gives (1, 1) before normalizing. Equal points would divide by zero.
Vec2 OutwardsOf(Vec2 from, Vec2 to) { return glm::normalize(Vec2(to.y - from.y, from.x - to.x)); }

/// How far round from `start` a point lies, in turns from 0 to 1.
float TurnsFrom(Vec2 start, Vec2 point) {
  // The signed angle is negative for the second half of the circle, and fract wraps it: a quarter
  // turn back is -0.25 and becomes 0.75.
  const float angle = std::atan2(start.x * point.y - start.y * point.x, glm::dot(start, point));
  return glm::fract(angle / (2 * kPi));
}

/// Makes a surface of the mesh's vertices, which come in rows of `columns`.
void Stitch(Mesh& mesh, uint32_t columns) {
  // Rows touch on the axis, or where a section repeats a point with another tilt to get a hard
  // edge. Triangles without area are dropped there, and Faceted could find no normal for them.
  const auto addUnlessFlat = [&](uint32_t a, uint32_t b, uint32_t c) {
    const Vec3 origin = mesh.vertices[a].position;
    const Vec3 area =
        glm::cross(mesh.vertices[b].position - origin, mesh.vertices[c].position - origin);
    if (glm::length(area) > 1e-7f) mesh.indices.insert(mesh.indices.end(), {a, b, c});
  };
  for (uint32_t here = 0; here + columns < mesh.vertices.size(); ++here) {
    // The last vertex of a row has no neighbour in its own row; `here + 1` already belongs to the
    // next.
    if (here % columns == columns - 1) continue;
    addUnlessFlat(here, here + 1, here + columns + 1);
    addUnlessFlat(here, here + columns + 1, here + columns);
  }
}

/// Fills the space between two closed rows of vertices, which begin at the same angle.
void Zip(Mesh& mesh, uint32_t outer, uint32_t outerCount, uint32_t inner, uint32_t innerCount) {
  const Vec2 start = mesh.vertices[outer].position;
  const auto middleOf = [&](uint32_t edge) {
    return TurnsFrom(start, mesh.vertices[edge].position + mesh.vertices[edge + 1].position);
  };
  const uint32_t outerEnd = outer + outerCount, innerEnd = inner + innerCount;
  // Each pass uses up one edge, the one whose middle comes first by angle, so outerCount +
  // innerCount triangles result. Testing for innerEnd first keeps middleOf inside the rows, and
  // with an innerCount of 0 makes a fan around the one inner vertex.
  while (outer < outerEnd || inner < innerEnd) {
    const bool outerFirst =
        inner == innerEnd || (outer < outerEnd && middleOf(outer) <= middleOf(inner));
    mesh.indices.insert(mesh.indices.end(), {outer, outerFirst ? outer + 1 : inner + 1, inner});
    ++(outerFirst ? outer : inner);
  }
}

}  // namespace

Vec2 Polar(float radius, float degrees) {
  return radius * Vec2(std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees)));
}

std::vector<Vec2> Corners(int count, std::initializer_list<float> radii, float firstDegrees) {
  std::vector<Vec2> corners;
  for (int i = 0; i < count; ++i) {
    // Needs at least one radius, and a count that the number of radii divides, or the pattern
    // breaks at the seam. Ten corners with radii 1 and 0.5 make a five-pointed star, one corner
    // every 36 degrees.
    corners.push_back(Polar(radii.begin()[i % radii.size()], firstDegrees + 360.f * i / count));
  }
  return corners;
}

Outline Chamfered(std::span<const Vec2> corners, float cut) {
  // Sides are lit as if they bulged a little, which lets a sheen run across them.
  constexpr float kBulge = 0.16f;
  Outline outline;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 from = corners[i], to = corners[(i + 1) % corners.size()];
    const Vec2 along = glm::normalize(to - from), normal = OutwardsOf(from, to);
    // Each corner becomes two points, so a square gives eight. The normals lean towards the nearer
    // end of the side by about 9 degrees. A cut of more than half a side would swap its points.
    for (const auto& [position, lean] :
         {std::pair(from + along * cut, -kBulge), std::pair(to - along * cut, kBulge)}) {
      outline.push_back(
          {position, glm::normalize(normal + along * lean), -glm::normalize(position)});
    }
  }
  return outline;
}

Outline Smooth(std::span<const Vec2> points) {
  Outline outline;
  for (size_t i = 0, count = points.size(); i < count; ++i) {
    const Vec2 before = points[(i + count - 1) % count], after = points[(i + 1) % count];
    const Vec2 normal =
        glm::normalize(OutwardsOf(before, points[i]) + OutwardsOf(points[i], after));
    // A point is hollow if the middle between its neighbours lies further out. For (0.5, 0)
    // between (0.6, -0.2) and (0.6, 0.2) the product is 0.2, so it is shaded.
    const bool hollow = glm::dot(before + after - 2.f * points[i], normal) > 0.01f;
    outline.push_back({points[i], normal, -glm::normalize(points[i]), hollow ? 0.55f : 1});
  }
  return outline;
}

Mesh Turn(const Section& section, int segments) {
  std::vector<float> lengths{0};
  for (size_t i = 1; i < section.size(); ++i) {
    lengths.push_back(lengths.back() + std::hypot(section[i].radius - section[i - 1].radius,
                                                  section[i].z - section[i - 1].z));
  }

  Mesh mesh;
  for (size_t i = 0; i < section.size(); ++i) {
    const SectionPoint& point = section[i];
    for (int segment = 0; segment <= segments; ++segment) {
      // The repeated vertex at the seam gets u = 1, so the last strip does not run back to 0. A
      // section without any length would divide by zero here.
      const Vec2 uv{1.f * segment / segments, lengths[i] / lengths.back()};
      const Vec2 outwards = Polar(1, 360 * uv.x);
      mesh.vertices.push_back(
          {{outwards * point.radius, point.z}, Tilted(outwards, point.tilt), uv, point.shade});
    }
  }
  Stitch(mesh, segments + 1);
  return mesh;
}

Mesh Extrude(const Outline& outline, const Section& sides, const Section& hole) {
  const uint32_t count = outline.size();
  const Vec2 start = outline.front().position;
  const float bottom = sides.front().z, top = sides.back().z;

  Mesh mesh;
  for (const SectionPoint& level : sides) {
    for (uint32_t i = 0; i <= count; ++i) {
      const OutlinePoint& point = outline[i % count];
      // TurnsFrom cannot tell the closing vertex from the first. The integer division can: it
      // gives 0 for the first and 1 for the last.
      const float turns = i % count == 0 ? i / count : TurnsFrom(start, point.position);
      mesh.vertices.push_back({{point.position + point.inwards * level.radius, level.z},
                               Tilted(point.normal, level.tilt),
                               {TurnsFrom(start, {0, 1}) - turns, (top - level.z) / (top - bottom)},
                               level.shade * (level.z == top ? 1 : point.shade)});
    }
  }
  Stitch(mesh, count + 1);

  // `rim` is where the topmost row begins. The top reuses its vertices, which is why that row
  // leaves out the outline's own shade.
  const uint32_t inner = mesh.vertices.size(), rim = inner - count - 1;
  if (hole.empty()) {
    mesh.vertices.push_back({{0, 0, top}, kForward});
    Zip(mesh, rim, count, inner, 0);
    return mesh;
  }
  Mesh bore = Turn(hole, kHoleSegments);
  for (Vertex& vertex : bore.vertices) vertex.uv = Vec2(0);
  // Zip expects both rows to begin at the same angle, so the bore is turned to where the outline
  // starts.
  mesh.Append(bore, glm::mat4_cast(glm::angleAxis(std::atan2(start.y, start.x), kForward)));
  Zip(mesh, rim, count, inner, kHoleSegments);
  return mesh;
}

Mesh Thread(ThreadShape shape, float bottom, float top) {
  // One ridge, from groove to groove, wound from below the bottom to above the top and cut off.
  const Section ridge{{shape.rootRadius, 0, -40, 0.5f},
                      {shape.crestRadius, shape.pitch / 2, 0, 1},
                      {shape.rootRadius, shape.pitch, 50, 0.9f}};
  // One turn more than the height needs: a height of two pitches takes 36 steps, or three turns.
  // At the first step the whole ridge lies at or below `bottom`, and at the last at or above
  // `top`.
  const int steps = std::ceil(((top - bottom) / shape.pitch + 1) * kThreadSegments);

  Mesh mesh;
  for (const SectionPoint& point : ridge) {
    for (int step = 0; step <= steps; ++step) {
      const float turns = 1.f * step / kThreadSegments;
      const float z = std::clamp(bottom + (turns - 1) * shape.pitch + point.z, bottom, top);
      const Vec2 outwards = Polar(1, -360 * turns);
      mesh.vertices.push_back(
          {{outwards * point.radius, z}, Tilted(outwards, point.tilt), {turns, z}, point.shade});
    }
  }
  // A falling angle turns the triangles inside out, and reversing the whole index list flips each
  // of them back.
  Stitch(mesh, steps + 1);
  // It winds against the angle, as a right-hand thread does in this space.
  std::ranges::reverse(mesh.indices);
  return mesh;
}

Mesh Faceted(const Mesh& mesh) {
  Mesh faceted;
  // Gives every triangle three vertices of its own, so that neighbours can differ in normal. Spans
  // are taken only once the vector has stopped growing.
  for (uint32_t index : mesh.indices) {
    faceted.indices.push_back(faceted.vertices.size());
    faceted.vertices.push_back(mesh.vertices[index]);
  }
  for (size_t i = 0; i < faceted.vertices.size(); i += 3) {
    const std::span<Vertex> face(&faceted.vertices[i], 3);
    const Vec3 normal = glm::normalize(
        glm::cross(face[1].position - face[0].position, face[2].position - face[0].position));
    // Keeps 15% of the smooth normal, so a face still varies a little in light.
    for (Vertex& vertex : face) vertex.normal = glm::normalize(Lerp(normal, vertex.normal, 0.15f));
  }
  return faceted;
}

Mesh Upright(const Mesh& mesh) {
  Mesh upright;
  upright.Append(mesh, glm::mat4_cast(Euler(kSeatedRotation)));
  return upright;
}

}  // namespace pellow::templates
