// Sparks, dust and confetti: small flat pictures that are thrown out, fall and fade.
//
// A system is drawn by the cameras that see its layer or, when there is a canvas above it, by that
// canvas at its place in the tree. Sizes and speeds are in its object's own units, so scaling an
// effect scales them; gravity is in the units of whatever the effect hangs from, so it stays.
// Particles that are under way do not follow the object.
#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

inline constexpr Vec3 kGravity{0, -9.81f, 0};

/// Each particle draws its own value from between the two.
struct Spread {
  Spread(float value = 0) : min(value), max(value) {}
  Spread(float min, float max) : min(min), max(max) {}

  float min, max;
};

struct ParticleSettings {
  int burst = 0;       ///< Particles at the start of a play.
  float rate = 0;      ///< Further particles a second,
  float duration = 1;  ///< for so many seconds,
  bool loops = false;  ///< or until it is stopped.
  bool playsOnEnable = false;
  bool destroysObject = false;  ///< Once a play is over and its last particle has gone.

  Vec3 box{0};            ///< The size of the box in which particles appear.
  Vec3 direction = kUp;   ///< In the object's frame.
  float coneAngle = 180;  ///< Degrees by which a particle may stray from the direction.
  Spread speed = 1;
  Spread lifetime = 1;
  float gravityModifier = 0;
  float drag = 0;  ///< The rate at which speed is lost; falling ends up at gravity / drag.

  TexturePtr texture;                 ///< Null for plain rectangles.
  std::vector<Color> colors{kWhite};  ///< Each particle takes one.
  Spread size = 0.1f;
  float aspect = 1;    ///< Height over width.
  float endScale = 1;  ///< The size at the end of a life, relative to that at its start.
  float fade = 0.3f;   ///< The last part of a life, over which the particle fades out.
  Spread spin = 0;     ///< Degrees a second. Particles that spin start at any angle.
  Spread flutter = 0;  ///< Degrees a second of tumbling, as paper does.
};

struct ParticleQuad {
  static constexpr Vec2 kUvs[] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};

  /// In world space, and in the order of kUvs.
  std::array<Vec3, 4> corners;
  Color color;
};

class ParticleSystem : public Component, public Roster<ParticleSystem> {
 public:
  explicit ParticleSystem(ParticleSettings settings = {}) : settings(std::move(settings)) {}

  /// Starts over, and so does every system below it. Particles that are under way go on.
  void Play();
  /// Ends the emission, here and below.
  void Stop();
  /// Whether it emits or still has particles.
  bool IsPlaying() const { return _emitting || !_particles.empty(); }
  size_t ParticleCount() const { return _particles.size(); }

  /// The particles as they are now, lying in the plane of the two unit vectors.
  std::vector<ParticleQuad> Quads(Vec3 right = kRight, Vec3 up = kUp) const;

  /// The frame's step for every live system.
  static void AdvanceAll();

  ParticleSettings settings;

 private:
  struct Particle {
    Vec3 position, velocity;
    Color color;
    float size, angle, spin, tumble, flutter, age, lifetime;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Restart();
  void Advance(float seconds);
  void Move(float seconds);
  void Emit(int count);

  std::vector<Particle> _particles;
  bool _emitting = false;
  float _elapsed = 0;
  float _owed = 0;  ///< Particles that are due but have not been emitted.
};

}  // namespace engine
