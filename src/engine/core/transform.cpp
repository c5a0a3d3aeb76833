/*
 * Converts between local and world placement by walking up the parents, and caches the world
 * matrix. A setter only marks its own transform and raises a global count; descendants notice when
 * they are next asked, by comparing revisions with their parent.
 */
#include "engine/core/transform.h"

namespace engine {
namespace {

/// Counts the changes of all transforms, so that between two changes none checks its parents twice.
uint64_t changeCount = 1;

Vec3 DivideOrZero(Vec3 a, Vec3 b) {
  return {b.x != 0 ? a.x / b.x : 0, b.y != 0 ? a.y / b.y : 0, b.z != 0 ? a.z / b.z : 0};
}

}  // namespace

Quat Transform::Rotation() const {
  return _parentTransform ? _parentTransform->Rotation() * _rotation : _rotation;
}

Vec3 Transform::Scale() const {
  return _parentTransform ? _parentTransform->Scale() * _scale : _scale;
}

void Transform::SetPosition(Vec3 position) {
  SetLocalPosition(_parentTransform ? _parentTransform->ToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
  SetLocalRotation(_parentTransform ? glm::inverse(_parentTransform->Rotation()) * rotation
                                    : rotation);
}

const Mat4& Transform::LocalToWorld() const {
  // The count starts at 1 and `_checkedAt` at 0, so the first call on a new transform gets past
  // this test.
  if (_checkedAt == changeCount) return _localToWorld;
  _checkedAt = changeCount;

  const Mat4* parentMatrix = _parentTransform ? &_parentTransform->LocalToWorld() : nullptr;
  // Read after the parent's LocalToWorld(), which may have just raised it.
  const uint32_t parentRevision = _parentTransform ? _parentTransform->_revision : 0;
  if (_changed || parentRevision != _parentRevision) {
    Mat4 local = glm::mat4_cast(_rotation);
    // Scaling the columns makes a point get scaled first, then rotated, then moved.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _scale[axis];
    local[3] = Vec4(_position, 1);
    _localToWorld = parentMatrix ? *parentMatrix * local : local;
    _changed = false;
    _parentRevision = parentRevision;
    ++_revision;
  }
  return _localToWorld;
}

Vec3 Transform::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = _parentTransform ? _parentTransform->ToLocal(worldPoint) : worldPoint;
  // Undoes the local steps in reverse order: move, rotation, scale.
  return DivideOrZero(glm::inverse(_rotation) * (inParent - _position), _scale);
}

void Transform::SetParentTransform(const Transform* parent, bool keepWorldPlacement) {
  if (keepWorldPlacement && parent) {
    // Taken before the parent changes, since all three are worked out through the old one.
    const Vec3 position = Position(), scale = Scale();
    const Quat rotation = Rotation();
    // The world setters below convert through the new parent, so it has to be in place first.
    _parentTransform = parent;
    SetPosition(position);
    SetRotation(rotation);
    SetLocalScale(DivideOrZero(scale, parent->Scale()));
  }
  _parentTransform = parent;
  Invalidate();
}

void Transform::Invalidate() {
  _changed = true;
  // Without this, descendants that have been checked at the current count would keep returning
  // their old matrix.
  ++changeCount;
}

}  // namespace engine
