/*
 * Paints each background in code, in sheet coordinates that are independent of the final pixel
 * size. A name is looked up in kBackgrounds and its index picks the scene function, so both arrays
 * must keep one order. Screen-sized pictures are shared through weak pointers: they live as long
 * as someone holds them, and after a resize they are repainted in place, so holders keep their
 * pointer. Random details come from a fixed seed, which makes a repaint show the same scene.
 */
#include "templates/art/backgrounds.h"

#include <cmath>
#include <random>

#include "engine/core/screen.h"
#include "engine/flow/timers.h"
#include "templates/art/catalogue.h"
#include "templates/art/finishes.h"
#include "templates/art/painter.h"
#include "templates/art/shapes.h"

// All of them stay dark and calm in the middle, where nine colours have to stand out.

namespace pellow::templates {
namespace {

// In sheet coordinates, like every position in the scenes.
constexpr Vec2 kGlowCenter{270, 400};

/// The same scattering every time.
class Scatter {
 public:
  // Ten thousand steps from min up to just below max: a remainder of 5000 turns (4, 11) into 7.5.
  float Between(float min, float max) { return Lerp(min, max, _generator() % 10'000 / 10'000.f); }
  Vec2 Point(float top = 0, float bottom = kSheet.y) {
    // Braces fix the order of the two draws, x before y; as arguments in parentheses they could be
    // drawn in either order.
    return Vec2{Between(0, kSheet.x), Between(top, bottom)};
  }

 private:
  // Every draw advances the sequence, so adding or removing one in a scene moves all that is
  // scattered after it.
  std::minstd_rand _generator{7};
};

/// Through evenly spaced colours, as `fraction` goes from 0 to 1.
Color Gradient(std::initializer_list<uint32_t> stops, float fraction) {
  const float place = Clamp01(fraction) * (stops.size() - 1);
  // Stopping at the last but one stop keeps index + 1 in range: with four stops 0.5 gives place
  // 1.5, halfway from the second to the third, and 1 gives index 2 with a remainder of 1. There
  // must be at least two stops.
  const size_t index = std::min<size_t>(place, stops.size() - 2);
  return Lerp(Color::Hex(stops.begin()[index]), Color::Hex(stops.begin()[index + 1]),
              place - index);
}

/// 0 in the middle of the glow and about 1 in the corners.
float FromGlow(Vec2 point) {
  const Vec2 offset = (point - kGlowCenter) / Vec2(480, 640);
  // The small term under the root rounds off the cone's tip, which would show as a point in the
  // glow; subtracting 0.06 brings the middle back to about 0. The corner (0, 0) gives about 0.78.
  return std::sqrt(glm::dot(offset, offset) + 0.004f) - 0.06f;
}

float Clouds(Vec2 point) {
  // The weights add up to 1, so the sum stays within the range of Noise.
  return 0.6f * Noise(point) + 0.27f * Noise(point * 2.3f) + 0.13f * Noise(point * 5.1f);
}

void Glint(Painter& painter, Vec2 center, float size, Color color) {
  for (float degrees : {0, 90, 180, 270}) {
    painter.Stroke(center, center + Polar(size, degrees), {size / 6, 0}, color);
  }
}

void Studio(Painter& painter) {
  painter.Wash([](Vec2 p) {
    return Gradient({0x6C8EDA, 0x4D6DBF, 0x3A519F, 0x28347A}, FromGlow(p));
  });
}

void Hard(Painter& painter) {
  painter.Wash([](Vec2 p) {
    const float stripes = glm::smoothstep(-0.3f, 0.3f, std::sin((p.x + p.y) / 26));
    // Stripes scale the distance instead of adding to it, so they fade out towards the middle of
    // the glow, where the distance is near 0.
    return Gradient({0x8C3F62, 0x672B52, 0x451D42, 0x26122E}, FromGlow(p) * (1 + 0.08f * stripes));
  });
}

void Special(Painter& painter) {
  painter.Wash([](Vec2 p) {
    const float angle = std::atan2(p.y - kGlowCenter.y, p.x - kGlowCenter.x);
    // The factor must be a whole number: atan2 jumps by a full turn on the left of the centre, and
    // only then do the 14 rays join there without a seam.
    const float rays = glm::smoothstep(-0.4f, 0.4f, std::sin(angle * 14));
    return Gradient({0x3FA3AE, 0x277C94, 0x1C5778, 0x143358}, FromGlow(p) * (1 + 0.16f * rays));
  });
  Scatter scatter;
  for (int i = 0; i < 26; ++i) {
    const Vec2 center = scatter.Point();
    // Alpha follows the distance from the glow, so glints in the middle are barely visible.
    Glint(painter, center, scatter.Between(4, 11),
          Color::Hex(0xFFE9A0, 0.7f * Clamp01(FromGlow(center))));
  }
}

void Workshop(Painter& painter) {
  constexpr float kPlank = 120;
  painter.Wash([](Vec2 p) {
    const float plank = std::floor(p.y / kPlank);
    // Noise is stretched twenty times further along the plank than across it, and plank * 7 gives
    // each plank a grain of its own.
    const float grain = Clouds({p.x / 260 + plank * 7, p.y / 13});
    return Gradient({0xA9764A, 0x83552F, 0x5C3920, 0x392214},
                    0.7f * FromGlow(p) + 0.3f * grain + 0.14f * Noise({plank * 3, 0}) - 0.1f);
  });
  Scatter scatter;
  const Color gap = Color::Hex(0x24140A, 0.8f), sheen = Color::Hex(0xFFD9A8, 0.16f);
  for (float y = 0; y < kSheet.y; y += kPlank) {
    for (int i = 0; i < 9; ++i) {
      // The margin of 8 keeps the streaks off the gaps between planks, and the shift of 90 lets
      // some enter from beyond the left edge.
      const Vec2 start = scatter.Point(y + 8, y + kPlank - 8) - Vec2(90, 0);
      painter.Stroke(start, start + Vec2(scatter.Between(80, 240), 1), {0.9f, 0.2f},
                     gap.WithAlpha(0.16f));
    }
    painter.Stroke({0, y}, {kSheet.x, y}, Vec2(2), gap);
    painter.Stroke({0, y + 3}, {kSheet.x, y + 3}, Vec2(1), sheen);
    const float joint = scatter.Between(60, 480);
    painter.Stroke({joint, y}, {joint, y + kPlank}, Vec2(1.3f), gap);
    for (Vec2 nail : {Vec2(-14, 24), Vec2(14, 24), Vec2(-14, 96), Vec2(14, 96)}) {
      // The light disc is larger and one unit lower, so a thin lit rim stays visible below the
      // dark nail.
      painter.Disc(Vec2(joint, y + 1) + nail, 3.6f, sheen);
      painter.Disc(Vec2(joint, y) + nail, 3.2f, gap.WithAlpha(0.6f));
    }
  }
}

void Meadow(Painter& painter) {
  painter.Wash([](Vec2 p) { return Gradient({0x3583CC, 0x62B0E0, 0xB5E2EC}, p.y / 250); });
  for (Vec2 cloud : {Vec2(130, 128), Vec2(440, 150)}) {
    const Color white = Color::Hex(0xD8EEFA);
    painter.Stroke(cloud - Vec2(38, 0), cloud + Vec2(38, 0), Vec2(11), white);
    painter.Disc(cloud + Vec2(-12, -11), 19, white);
    painter.Disc(cloud + Vec2(15, -7), 14, white);
  }
  // Hills go from far to near, because what is painted later lies on top.
  painter.Land([](float x) { return 190 + 20 * std::sin(x / 85 + 2); }, Color::Hex(0x5BA877),
               Color::Hex(0x2A7050));
  painter.Land([](float x) { return 250 + 26 * std::sin(x / 130 + 4.4f); }, Color::Hex(0x3F8B52),
               Color::Hex(0x1A4D38));
  painter.Land([](float x) { return 760 + 30 * std::sin(x / 150 + 1); }, Color::Hex(0x2A6C43),
               Color::Hex(0x143F30));

  Scatter scatter;
  for (int i = 0; i < 70; ++i) {
    const Vec2 root = scatter.Point(300);
    // Grass grows with nearness: 8 at y = 300 and 18 at y = 900.
    const float size = root.y / 60 + 3;
    for (float degrees : {-120, -92, -62}) {
      painter.Stroke(root, root + Polar(size, degrees), {size / 10, 0.2f},
                     Color::Hex(0x7CC46A, 0.3f));
    }
    // Flowers stay out of the calm middle, and only even i get one. That makes those with i = 0,
    // 6, 12 and so on the pink ones below.
    if (FromGlow(root) < 0.5f || i % 2) continue;
    const Vec2 bloom = root - Vec2(0, size);
    for (Vec2 petal : Corners(5, {size / 4}, i * 20)) {
      painter.Disc(bloom + petal, size / 6, Color::Hex(i % 3 ? 0xEAF4E6 : 0xF7B8D2));
    }
    painter.Disc(bloom, size / 7, Color::Hex(0xF7C838));
  }
}

void Sunset(Painter& painter) {
  constexpr Vec2 kSun{400, 232};
  painter.Wash([&](Vec2 p) {
    const Color sky = Gradient({0x3B2A78, 0x8E3F8C, 0xE8667A, 0xFFAE66}, p.y / 290);
    // The halo is strongest at 0.7 on the sun's centre and has dropped to about 0.26 at a distance
    // of 80.
    return Lerp(sky, Color::Hex(0xFFD98C), 0.7f * std::exp(-glm::distance(p, kSun) / 80));
  });
  painter.Disc(kSun, 46, Color::Hex(0xFFE6A6));
  for (Vec2 streak : {Vec2(40, 150), Vec2(90, 172), Vec2(420, 128)}) {
    painter.Stroke(streak, streak + Vec2(110, 0), Vec2(5), Color::Hex(0xFFC2A8, 0.3f));
  }
  // The inner function copies y and height, which are gone once ridge returns. Using y as the
  // second noise coordinate gives each ridge its own outline.
  const auto ridge = [](float y, float height) {
    return [=](float x) { return y - height * Clouds({x / 130, y}); };
  };
  painter.Land(ridge(310, 110), Color::Hex(0xB85A6E), Color::Hex(0x5C2F4C));
  painter.Land(ridge(400, 130), Color::Hex(0x7A3B52), Color::Hex(0x33203E));
  painter.Land(ridge(640, 140), Color::Hex(0x482844), Color::Hex(0x221832));
  painter.Land(ridge(880, 120), Color::Hex(0x251731), Color::Hex(0x161024));
}

void Ocean(Painter& painter) {
  painter.Wash([](Vec2 p) {
    // The noise depends only on the slope from (380, -420), so the shafts fan out from a point
    // above the sheet; they fade to nothing at y = 800.
    const float shafts = Noise({(p.x - 380) / (p.y + 420) * 16, 0}) * Clamp01(1 - p.y / 800);
    return Gradient({0x35B2C6, 0x15809F, 0x0E5680, 0x0A3058}, 0.2f + p.y / 1050 - 0.24f * shafts);
  });
  painter.Land([](float x) { return 850 + 22 * std::sin(x / 70); }, Color::Hex(0x124A68),
               Color::Hex(0x0D3452));

  Scatter scatter;
  for (float x : {14, 42, 70, 470, 500, 526}) {
    const int joints = scatter.Between(12, 24);
    const auto at = [&](int i) { return Vec2(x + 9 * std::sin(i * 0.6f + x), 940 - 13 * i); };
    // From 8 at the root to 1 at the tip: with 20 joints, joint 10 is 4.5 wide. Neighbouring
    // strokes share the width where they meet.
    const auto width = [&](int i) { return 1 + 7.f * (joints - i) / joints; };
    for (int i = 0; i < joints; ++i) {
      painter.Stroke(at(i), at(i + 1), {width(i), width(i + 1)}, Color::Hex(0x17766F));
    }
  }
  // Painted after the weeds to cover their roots, which start at 940, below this line's 903 to
  // 927.
  painter.Land([](float x) { return 915 + 12 * std::sin(x / 90 + 2); }, Color::Hex(0x3F7482),
               Color::Hex(0x2A566C));
  for (int i = 0; i < 34; ++i) {
    const Vec2 center = scatter.Point(0, 860);
    const float radius = scatter.Between(3, 11);
    painter.Ring(center, radius, 1.3f, Color::Hex(0xD2F6FF, 0.26f));
    painter.Disc(center - radius * 0.38f, radius / 5, Color::Hex(0xFFFFFF, 0.35f));
  }
}

void Galaxy(Painter& painter) {
  painter.Wash([](Vec2 p) {
    // Brightest along the line from (0, 760) to (540, 166), and falling off smoothly on both
    // sides.
    const float band = std::exp(-std::pow((p.y + 1.1f * p.x - 760) / 330, 2.f));
    const Color gas =
        Gradient({0x2468B0, 0x5A3CA8, 0xA8409A}, 1.6f * Noise(p / 260.f + 3.f) - 0.3f);
    return Lerp(Color::Hex(0x0C0D2C), gas, Clamp01((0.25f + band) * Clouds(p / 120.f) * 0.95f));
  });
  Scatter scatter;
  for (int i = 0; i < 260; ++i) {
    const Vec2 star = scatter.Point();
    const Color color = Color::Hex(i % 4 ? 0xFFFFFF : 0xFFE2A8, scatter.Between(0.3f, 0.9f));
    // Multiples of 20 are also multiples of 4, so the stars that glint have the warm colour.
    if (i % 20 == 0) Glint(painter, star, 8, color);
    painter.Disc(star, scatter.Between(0.5f, 1.4f), color);
  }
  constexpr Vec2 kPlanet{40, 930};
  painter.Ring(kPlanet, 122, 8, Color::Hex(0x7FB8FF, 0.16f));
  painter.Disc(kPlanet, 118, Color::Hex(0x5878CE));
  // Shifted down and to the left, the dark disc leaves a lit rim at the upper right.
  painter.Disc(kPlanet + Vec2(-7, 7), 116, Color::Hex(0x2C3A88));
  for (Vec3 crater : {Vec3(10, -72, 15), Vec3(62, -22, 11), Vec3(-8, -14, 21)}) {
    painter.Disc(kPlanet + Vec2(crater), crater.z, Color::Hex(0x222D70));
  }
}

/// In the order of kBackgrounds.
constexpr std::array<void (*)(Painter&), kBackgrounds.size()> kScenes{
    Studio, Hard, Special, Workshop, Meadow, Sunset, Ocean, Galaxy};

/// Those of the screen backgrounds that are in use, in the same order.
std::array<std::weak_ptr<Texture>, kBackgrounds.size()> onScreen;

void RepaintForScreen() {
  for (size_t i = 0; i < onScreen.size(); ++i) {
    const auto picture = onScreen[i].lock();
    if (!picture || Vec2(picture->width, picture->height) == Screen::Size()) continue;
    // The assignment overwrites the whole texture, its revision included, so the old count is
    // saved first and then raised by one.
    const uint32_t revision = picture->revision;
    *picture = std::move(*PaintBackground(kBackgrounds[i], Screen::Size()));
    picture->revision = revision + 1;
  }
}

}  // namespace

std::shared_ptr<Texture> PaintBackground(std::string_view name, glm::ivec2 pixels) {
  Painter painter(pixels);
  kScenes[IndexOfName(kBackgrounds, name)](painter);
  return painter.Picture();
}

TexturePtr ScreenBackground(std::string_view name) {
  std::weak_ptr<Texture>& shared = onScreen[IndexOfName(kBackgrounds, name)];
  auto picture = shared.lock();
  // The local pointer keeps the new picture alive; stored in the weak pointer alone, it would be
  // destroyed at once.
  if (!picture) shared = picture = PaintBackground(name, Screen::Size());
  return picture;
}

void KeepBackgroundsSharp(Object& scene) {
  // Painting takes a moment, so it waits until the window is no longer being dragged.
  Interval(0.25f).Subscribe(scene, [size = std::make_shared<Vec2>(Screen::Size())] {
    // Compares the size with that of the previous tick: while it still changes nothing is painted,
    // and once two ticks agree, only pictures of another size are.
    if (std::exchange(*size, Screen::Size()) == Screen::Size()) RepaintForScreen();
  });
}

MaterialPtr FloorMaterial(std::string_view theme) {
  // Each is as large as the screen and one is worn at a time, so only the latest is kept.
  static std::pair<size_t, MaterialPtr> latest;
  const size_t index = IndexOfName(kThemes, theme);
  if (!latest.second || latest.first != index) {
    latest = {index, std::make_shared<Material>(Shading::Backdrop)};
    // The material holds the shared picture, so a repaint after a resize reaches it without a new
    // material. Replacing `latest` gives up the previous theme's hold.
    latest.second->texture = ScreenBackground(theme);
  }
  return latest.second;
}

}  // namespace pellow::templates
