/*
 * Describes each particle burst of the board as plain settings, which Effect or a template hands
 * to a ParticleSystem. Fields that are not named keep the defaults of ParticleSettings. Directions
 * are in the frame of the object that carries the effect, and pieces and bolts differ in which
 * axis points up.
 */
#include "templates/board/parts.h"

namespace pellow::templates {
namespace {

constexpr Color kGold = Color::Hex(0xFFD84A), kPaleGold = Color::Hex(0xFFF3B8);

// Copies the piece colours, so both kinds of confetti follow any change to them.
std::vector<Color> ConfettiColors() { return {kPieceColors.begin(), kPieceColors.end()}; }

}  // namespace

// A piece's z points down its bolt, so -kForward sends the sparks up from the seat. The second
// colour goes 55% of the way to white: a channel of 0 becomes 0.55.
ParticleSettings PutSparks(Color color) {
  return {.burst = 9,
          .box = {1.1f, 0.6f, 0},
          .direction = -kForward,
          .coneAngle = 95,
          .speed = {5, 8},
          .lifetime = {0.25f, 0.38f},
          .drag = 7,
          .texture = SparkleTexture(),
          .colors = {kWhite, Lerp(color, kWhite, 0.55f)},
          .size = {0.26f, 0.46f},
          .endScale = 0.2f};
}

ParticleSettings PlateSplinters() {
  // The effect sits halfway between two bolts, so the extra 1 takes the box half a unit past each
  // of them.
  return {.burst = 26,
          .box = {kBoltSpacing + 1, 0.8f, 0.1f},
          .direction = -kForward,
          .coneAngle = 70,
          .speed = {2, 5.5f},
          .lifetime = {0.45f, 0.75f},
          .gravityModifier = 1.5f,
          .drag = 1,
          .colors = {Color::Hex(0xE9B678), Color::Hex(0xC98C4B), Color::Hex(0x96612E)},
          .size = {0.1f, 0.17f},
          .aspect = 2.2f,
          .spin = {-600, 600}};
}

// A bolt has y up, unlike a piece, so -kUp points at the floor.
ParticleSettings NewBoltGlitter() {
  return {.burst = 22,
          .box = {0.7f, 1, 0.7f},
          .direction = -kUp,
          .coneAngle = 120,
          .speed = {0.8f, 2.6f},
          .lifetime = {0.5f, 0.8f},
          .gravityModifier = 0.5f,
          .drag = 2,
          .texture = SparkleTexture(),
          .colors = {kWhite, kPaleGold, Color::Hex(0xA8EEFF)},
          .size = {0.25f, 0.5f},
          .endScale = 0.2f};
}

// Used with both the cap's confetti and the plate's splinters, so a change shows in both.
ParticleSettings Glints() {
  return {.burst = 12,
          .box = Vec3(0.4f),
          .speed = {4, 8},
          .lifetime = {0.4f, 0.65f},
          .drag = 4.5f,
          .texture = SparkleTexture(),
          .colors = {kWhite, kPaleGold, kGold},
          .size = {0.4f, 0.8f},
          .endScale = 0.1f};
}

ParticleSettings FinishConfetti() {
  return {.burst = 36,
          .coneAngle = 55,
          .speed = {5, 11},
          .lifetime = {0.8f, 1.25f},
          .gravityModifier = 1.1f,
          .drag = 3,
          .colors = ConfettiColors(),
          .size = {0.12f, 0.18f},
          .aspect = 1.6f,
          .spin = {-360, 360},
          .flutter = {360, 900}};
}

ParticleSettings InterfaceConfetti() {
  // Sizes are 200 times those of FinishConfetti, 24 against 0.12, since these are canvas units;
  // speed and gravity have to grow along with them. Its object serves for one burst, while the
  // other effects stay on theirs.
  return {.burst = 48,
          .destroysObject = true,
          .coneAngle = 65,
          .speed = {1200, 2800},
          .lifetime = {0.9f, 1.4f},
          .gravityModifier = 240,
          .drag = 3,
          .colors = ConfettiColors(),
          .size = {24, 36},
          .aspect = 1.6f,
          .spin = {-360, 360},
          .flutter = {360, 900}};
}

}  // namespace pellow::templates
