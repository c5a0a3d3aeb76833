// Where a thing is: position, rotation and scale relative to its parent, and in the world.
// Every Object is a Transform; the object tree decides the parent.
#pragma once

#include <cstdint>

#include "engine/core/math.h"

namespace engine {

class Transform {
 public:
  Vec3 LocalPosition() const { return _position; }
  Quat LocalRotation() const { return _rotation; }
  Vec3 LocalScale() const { return _scale; }
  void SetLocalPosition(Vec3 position) { Assign(_position, position); }
  void SetLocalRotation(Quat rotation) { Assign(_rotation, rotation); }
  void SetLocalScale(Vec3 scale) { Assign(_scale, scale); }
  void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }

  // The same in world space.
  Vec3 Position() const { return LocalToWorld()[3]; }
  Quat Rotation() const;
  /// Exact unless an ancestor's uneven scale shears this transform.
  Vec3 Scale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);

  Vec3 Right() const { return Rotation() * kRight; }
  Vec3 Up() const { return Rotation() * kUp; }
  Vec3 Forward() const { return Rotation() * kForward; }

  /// Turns by Euler angles about its own axes.
  void Rotate(Vec3 degrees) { SetLocalRotation(glm::normalize(_rotation * Euler(degrees))); }

  const Mat4& LocalToWorld() const;
  Vec3 ToWorld(Vec3 localPoint) const { return LocalToWorld() * Vec4(localPoint, 1); }
  /// An axis that is scaled to nothing gives 0.
  Vec3 ToLocal(Vec3 worldPoint) const;

 protected:
  void SetParentTransform(const Transform* parent, bool keepWorldPlacement);

 private:
  template <class T>
  void Assign(T& field, const T& value) {
    if (field == value) return;
    field = value;
    Invalidate();
  }
  void Invalidate();

  const Transform* _parentTransform = nullptr;
  Vec3 _position{0};
  Quat _rotation = kNoRotation;
  Vec3 _scale{1};

  // The world matrix is worked out when asked for. It is out of date when this transform has
  // changed, or when the parent's matrix is a later revision than the one it was built on.
  mutable Mat4 _localToWorld{1};
  mutable bool _changed = true;
  mutable uint32_t _revision = 0, _parentRevision = 0;
  mutable uint64_t _checkedAt = 0;
};

}  // namespace engine
