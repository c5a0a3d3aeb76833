/*
 * Simulates particles in world space and turns them into quads. Play only marks systems as
 * emitting and notes their burst as owed; AdvanceAll then moves, emits and retires particles, step
 * by step. Quads reads the result without changing it, so it can be asked for several views of the
 * same moment.
 */
#include "engine/render/particle_system.h"

#include <cmath>
#include <glm/gtx/quaternion.hpp>
#include <random>

#include "engine/core/clock.h"
#include "engine/core/object.h"

namespace engine {
namespace {

/// Particles have numbers of their own, so that an effect never changes the course of a game.
float Draw(Spread spread) {
  static std::minstd_rand generator;
  return Lerp(spread.min, spread.max, std::generate_canonical<float, 24>(generator));
}

/// Evenly spread over the directions within `degrees` of `axis`.
Vec3 DrawInCone(Vec3 axis, float degrees) {
  // Equal steps of height on a sphere cut off equal areas, so the cosine is drawn evenly, not the
  // angle, which would crowd the axis. At 180 degrees it runs from -1 to 1, the whole sphere.
  const float along = Draw({std::cos(glm::radians(degrees)), 1});
  const float across = std::sqrt(std::max(0.f, 1 - along * along));
  const float turn = Draw({0, 2 * kPi});
  return glm::rotation(kUp, axis) * Vec3(across * std::cos(turn), along, across * std::sin(turn));
}

/// The size of one unit of whatever the effect hangs from.
float UnitAround(const Object& effect) {
  const Object* holder = effect.Parent();
  while (holder && holder->Find<ParticleSystem>()) holder = holder->Parent();
  return holder ? holder->Scale().x : 1;
}

}  // namespace

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetObject().FindAllBelow<ParticleSystem>()) system->Restart();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetObject().FindAllBelow<ParticleSystem>()) {
    system->_emitting = false;
  }
}

std::vector<ParticleQuad> ParticleSystem::Quads(Vec3 right, Vec3 up) const {
  std::vector<ParticleQuad> quads;
  quads.reserve(_particles.size());
  for (const Particle& particle : _particles) {
    // Stays below 1, since Move() removes particles that reach their lifetime, and Emit() keeps
    // lifetimes above zero.
    const float progress = particle.age / particle.lifetime;
    const float half = particle.size * Lerp(1.f, settings.endScale, progress) / 2;
    const float cosine = std::cos(particle.angle), sine = std::sin(particle.angle);
    const float facing = std::cos(particle.tumble);
    const Vec3 x = (right * cosine + up * sine) * half;
    const Vec3 y = (up * cosine - right * sine) * half * settings.aspect * facing;

    const float light = Lerp(0.7f, 1.f, std::abs(facing));
    // With a fade of 0.3, a particle is opaque until 0.7 of its life and half clear at 0.85.
    const float opacity = settings.fade > 0 ? Clamp01((1 - progress) / settings.fade) : 1;
    const Vec3 at = particle.position;
    quads.push_back({{at - x + y, at + x + y, at + x - y, at - x - y},
                     particle.color * Color{light, light, light, opacity}});
  }
  return quads;
}

void ParticleSystem::AdvanceAll() {
  ForEach([](ParticleSystem& system) {
    // Idle systems are skipped, so destroysObject takes effect only after a play, not on a system
    // that has yet to start.
    if (system.IsLive() && system.IsPlaying()) system.Advance(Clock::Delta());
  });
}

void ParticleSystem::OnEnable() {
  if (settings.playsOnEnable) Restart();
}

void ParticleSystem::OnDisable() {
  _emitting = false;
  _particles.clear();
}

void ParticleSystem::Restart() {
  _emitting = true;
  _elapsed = 0;
  _owed = settings.burst;
}

void ParticleSystem::Advance(float seconds) {
  // Moving comes first so that new particles are seen where they appear, at age 0.
  Move(seconds);
  if (_emitting) {
    _elapsed += seconds;
    _owed += settings.rate * seconds;
    // The fraction is carried over: at a rate of 30 and steps of 1/60 s, one particle comes every
    // second step.
    const int due = static_cast<int>(_owed);
    _owed -= due;
    Emit(due);
    // Without a rate there is only the burst, so emission ends after one step, even if the system
    // loops.
    _emitting = settings.rate > 0 && (settings.loops || _elapsed < settings.duration);
  }
  if (settings.destroysObject && !IsPlaying()) GetObject().Destroy();
}

void ParticleSystem::Move(float seconds) {
  const Vec3 pull = kGravity * settings.gravityModifier * UnitAround(GetObject()) * seconds;
  // An exponential makes the loss independent of the frame rate: two half steps keep as much as
  // one whole step.
  const float kept = std::exp(-settings.drag * seconds);
  for (Particle& particle : _particles) {
    particle.velocity = (particle.velocity + pull) * kept;
    particle.position += particle.velocity * seconds;
    particle.angle += particle.spin * seconds;
    particle.tumble += particle.flutter * seconds;
    particle.age += seconds;
  }
  std::erase_if(_particles, [](const Particle& p) { return p.age >= p.lifetime; });
}

void ParticleSystem::Emit(int count) {
  const Object& object = GetObject();
  const float unit = object.Scale().x;
  const Vec3 axis = UnitOrZero(object.Rotation() * settings.direction);
  // What does not turn starts at angle 0, and so stays upright.
  const auto anyAngleIf = [](float rate) { return rate != 0 ? Draw({0, 2 * kPi}) : 0; };

  for (int i = 0; i < count; ++i) {
    const Vec3 place{Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f}), Draw({-0.5f, 0.5f})};
    const size_t colorCount = settings.colors.size();
    // Three colours and a draw of 2.7 give index 2. The modulo below catches a draw that rounds up
    // to the count itself.
    const auto colorIndex = static_cast<size_t>(Draw({0, static_cast<float>(colorCount)}));
    const float spin = glm::radians(Draw(settings.spin));
    const float flutter = glm::radians(Draw(settings.flutter));
    _particles.push_back({
        .position = object.ToWorld(place * settings.box),
        .velocity = DrawInCone(axis, settings.coneAngle) * Draw(settings.speed) * unit,
        .color = colorCount > 0 ? settings.colors[colorIndex % colorCount] : kWhite,
        .size = Draw(settings.size) * unit,
        .angle = anyAngleIf(spin),
        .spin = spin,
        .tumble = anyAngleIf(flutter),
        .flutter = flutter,
        .age = 0,
        .lifetime = std::max(Draw(settings.lifetime), 1e-3f),
    });
  }
}

}  // namespace engine
