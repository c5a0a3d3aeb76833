#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <glm/ext/matrix_transform.hpp>
#include <set>
#include <stdexcept>

#include <fmt/core.h>

#include "engine/io/resources.h"
#include "engine/render/still.h"
#include "engine/ui/sprite.h"
#include "support/oklab.h"
#include "templates/art/art.h"
#include "templates/art/backgrounds.h"
#include "templates/art/catalogue.h"
#include "templates/art/dimensions.h"

namespace pellow::test {
namespace {

using namespace templates;

TEST(Art, EveryNutFitsItsSlotAndTheTriangleBudget) {
  constexpr size_t kBolts = 12, kLength = 6, kLeftForTheRest = 4'000;
  const size_t bolt = std::max(BaseMesh()->TriangleCount() + TipMesh()->TriangleCount() +
                                   ShaftMesh(kLength)->TriangleCount(),
                               ScrewBodyModel(kLength).mesh->TriangleCount());
  for (std::string_view skin : kNutSkins) {
    SCOPED_TRACE(skin);
    const Mesh& nut = *NutModel(skin, 1).mesh;
    EXPECT_LE(kBolts * (bolt + kLength * nut.TriangleCount()), 50'000 - kLeftForTheRest);
    for (const Vertex& vertex : nut.vertices) {
      const float radius = glm::length(Vec2(vertex.position));
      ASSERT_LE(std::abs(vertex.position.z), kSlotPitch / 2);
      ASSERT_LT(radius, kBoltSpacing / 2);
      ASSERT_NEAR(glm::length(vertex.normal), 1, 0.01f);
    }
  }
}

std::vector<std::string> ThumbnailNames() {
  std::vector<std::string> names;
  for (std::string_view skin : kNutSkins) names.push_back("Nut" + std::string(skin));
  for (std::string_view skin : kBoltSkins) names.push_back("Bolt" + std::string(skin));
  for (std::string_view skin : kThemes) names.push_back("Theme" + std::string(skin));
  return names;
}

Bitmap Paint(const std::string& path, int size) {
  const SpritePtr sprite = Resources::Load<Sprite>(path);
  if (!sprite) throw std::runtime_error("no sprite at " + path);
  return sprite->paint({size, size});
}

float Lightness(Color32 pixel) {
  return (0.2126f * pixel.r + 0.7152f * pixel.g + 0.0722f * pixel.b) / 255;
}

TEST(Art, EverySkinHasAThumbnailOfItsOwnOnAClearGround) {
  RegisterArt();
  std::set<std::vector<int>> pictures;
  for (const std::string& name : ThumbnailNames()) {
    SCOPED_TRACE(name);
    const Bitmap bitmap = Paint("Sprites/Skin/" + name, 32);
    std::vector<int> opaque;
    for (Color32 pixel : bitmap.pixels) {
      if (pixel.a == 255) opaque.push_back(pixel.r << 16 | pixel.g << 8 | pixel.b);
    }
    EXPECT_GT(opaque.size(), 100u);
    EXPECT_EQ(bitmap.pixels.front().a, 0);
    EXPECT_TRUE(pictures.insert(opaque).second);
  }
}

TEST(Art, ALockedSkinIsItsOwnShapeInTheSameLightButDark) {
  RegisterArt();
  for (const std::string& name : ThumbnailNames()) {
    SCOPED_TRACE(name);
    const Bitmap picture = Paint("Sprites/Skin/" + name, 48);
    const Bitmap locked = Paint("Sprites/Skin/Locked/" + name, 48);
    ASSERT_EQ(locked.pixels.size(), picture.pixels.size());

    std::vector<float> before, after;
    int chroma = 0;
    for (size_t i = 0; i < picture.pixels.size(); ++i) {
      const Color32 from = picture.pixels[i], to = locked.pixels[i];
      ASSERT_EQ(to.a, from.a) << "at pixel " << i;
      if (to.a < 255) continue;
      before.push_back(Lightness(from));
      after.push_back(Lightness(to));
      chroma = std::max(chroma, std::max({to.r, to.g, to.b}) - std::min({to.r, to.g, to.b}));
    }
    std::ranges::sort(after);
    const auto share = [&](float fraction) { return after[after.size() * fraction]; };
    EXPECT_LT(share(0.5f), 0.45f);
    // Shaded, not one flat ink: its bevels, its hole and its sheen still show.
    EXPECT_GT(share(0.95f) - share(0.05f), 0.12f);
    if (name.starts_with("Theme")) {
      EXPECT_LT(share(0.5f), std::ranges::max(before) / 2);
    } else {
      EXPECT_LT(chroma, 60) << "it must not tell its colour";
    }
  }
}

/// A nut of every skin and colour as the board's camera sees it, unlit and at the peak of the
/// hint's shine, with the perceived lightness (OKLab's L) of each of its pixels.
struct SeenNut {
  std::string_view skin;
  int color;
  std::vector<float> plain, shining;

  static std::vector<SeenNut> All() {
    const float peak = ShippedShinePower();
    std::vector<SeenNut> nuts;
    for (std::string_view skin : kNutSkins) {
      for (int color = 1; color <= Colours::kCount; ++color) {
        const Model nut = NutModel(skin, color);
        StillPart part{nut.mesh, nut.material, glm::mat4_cast(Euler(kSeatedRotation))};
        const Texture plain = RenderStill(std::array{part}, Euler(20, 0, 0), {96, 96});
        part.shine = Vec3(peak);
        const Texture shining = RenderStill(std::array{part}, Euler(20, 0, 0), {96, 96});
        SeenNut seen{skin, color};
        for (size_t i = 0; i < plain.pixels.size(); i += 4) {
          if (plain.pixels[i + 3] < 255) continue;
          seen.plain.push_back(Lightness(plain.pixels.data() + i));
          seen.shining.push_back(Lightness(shining.pixels.data() + i));
        }
        nuts.push_back(std::move(seen));
      }
    }
    return nuts;
  }

  /// "tutorial_piece_shine_power" of the master data: the shine at the top of its curve.
  static float ShippedShinePower() {
    std::ifstream parameters(std::string(PELLOW_MASTER_DIR) + "/parameter.tsv");
    for (std::string key, value;
         std::getline(parameters, key, '\t') && std::getline(parameters, value);) {
      if (key == "tutorial_piece_shine_power") return std::stof(value);
    }
    return 0;
  }

  static float Lightness(const uint8_t* rgb) { return OkLab(glm::ivec3(rgb[0], rgb[1], rgb[2])).x; }

  static float Mean(const std::vector<float>& values) {
    float sum = 0;
    for (const float v : values) sum += v;
    return sum / values.size();
  }

  /// The spread of lightness over the nut: its relief, which tells its shape.
  static float Relief(const std::vector<float>& values) {
    const float mean = Mean(values);
    float square = 0;
    for (const float v : values) square += (v - mean) * (v - mean);
    return std::sqrt(square / values.size());
  }
};

// The hint must be plainly seen on every nut, white and yellow included, without flattening it:
// a step of lightness that an eye cannot miss, the nut's relief, and no point of it darker.
TEST(Art, EveryNutShinesPlainlyAndKeepsItsShape) {
  ASSERT_GT(SeenNut::ShippedShinePower(), 0);
  for (const SeenNut& nut : SeenNut::All()) {
    SCOPED_TRACE(testing::Message() << nut.skin << " colour " << nut.color);
    EXPECT_GE(SeenNut::Mean(nut.shining) - SeenNut::Mean(nut.plain), 0.03f);
    EXPECT_GE(SeenNut::Relief(nut.shining), 0.85f * SeenNut::Relief(nut.plain));
    for (size_t i = 0; i < nut.plain.size(); ++i) {
      ASSERT_GE(nut.shining[i], nut.plain[i] - 0.004f) << "darker at pixel " << i;
    }
  }
}

// Where its faces in full light all met at the top of what the screen shows, a white nut read as
// one white mass among nuts that show their shape.
TEST(Art, AWhiteNutShowsItsShapeAsTheOtherColoursOfItsSkinDo) {
  const std::vector<SeenNut> nuts = SeenNut::All();
  for (std::string_view skin : kNutSkins) {
    SCOPED_TRACE(skin);
    // The share of a nut's pixels at the top: icing and sprinkles are there on every colour.
    const auto atTheTop = [](const SeenNut& nut) {
      return std::ranges::count_if(nut.plain, [](float l) { return l > 0.97f; }) /
             float(nut.plain.size());
    };
    float white = 0, whiteAtTheTop = 0, mostAtTheTop = 0;
    std::vector<float> others;
    for (const SeenNut& nut : nuts) {
      if (nut.skin != skin) continue;
      if (nut.color == kWhiteColorId) {
        white = SeenNut::Relief(nut.plain);
        whiteAtTheTop = atTheTop(nut);
      } else {
        others.push_back(SeenNut::Relief(nut.plain));
        mostAtTheTop = std::max(mostAtTheTop, atTheTop(nut));
      }
    }
    std::ranges::sort(others);
    EXPECT_GE(white, others[others.size() / 2]);
    EXPECT_LT(whiteAtTheTop, mostAtTheTop + 0.1f) << "its faces in full light meet at white";
  }
}

float Lightness(Color color) {
  const uint8_t rgb[] = {uint8_t(color.r * 255 + 0.5f), uint8_t(color.g * 255 + 0.5f),
                         uint8_t(color.b * 255 + 0.5f)};
  return SeenNut::Lightness(rgb);
}

/// A stage's ground where a board stands on it: the middle of a portrait screen, from a little
/// below the top bar to a little above the buttons, as the background is painted. Its darkest and
/// its lightest colours are those at the 5th and the 95th percentile of its lightness.
struct Ground {
  std::string_view name;
  Color darkest, lightest;

  static std::vector<Ground> All() {
    std::vector<Ground> grounds;
    for (std::string_view name : kBackgrounds) {
      const auto picture = PaintBackground(name, {540, 960});
      std::vector<std::pair<float, const uint8_t*>> pixels;
      for (int y = picture->height / 5; y < picture->height * 17 / 20; ++y) {
        for (int x = 0; x < picture->width; ++x) {
          const uint8_t* pixel = &picture->pixels[(y * picture->width + x) * 4];
          pixels.emplace_back(SeenNut::Lightness(pixel), pixel);
        }
      }
      std::ranges::sort(pixels);
      const auto color = [&](size_t at) {
        const uint8_t* pixel = pixels[at].second;
        return Color(pixel[0] / 255.f, pixel[1] / 255.f, pixel[2] / 255.f, 1);
      };
      grounds.push_back({name, color(pixels.size() / 20), color(pixels.size() * 19 / 20)});
    }
    return grounds;
  }
};

/// The lightness on either side of a nut's silhouette as the board's camera sees it on a ground:
/// of its whole pixels that border on the ground, and of the pixels of ground that border on the
/// nut.
struct Silhouette {
  float insideDarkest, insideLightest;    ///< The 10th and 90th percentile.
  float outsideDarkest, outsideLightest;  ///< The same.

  static Silhouette Of(std::string_view skin, int color, int size, Color ground) {
    const Model nut = NutModel(skin, color);
    const StillPart part{nut.mesh, nut.material, glm::mat4_cast(Euler(kSeatedRotation))};
    const Texture alone = RenderStill(std::array{part}, Euler(20, 0, 0), {size, size});
    const Texture seen =
        RenderStill(std::array{part}, Euler(20, 0, 0), {size, size}, 0.94f, ground);
    const auto alpha = [&](int x, int y) { return alone.pixels[(y * size + x) * 4 + 3]; };
    const auto nextTo = [&](int x, int y, auto is) {
      return is(alpha(x - 1, y)) || is(alpha(x + 1, y)) || is(alpha(x, y - 1)) ||
             is(alpha(x, y + 1));
    };
    const auto open = [](int a) { return a < 255; };
    // The screen's one sample a pixel sees what most of the still's samples see.
    const auto covered = [](int a) { return a >= 128; };
    std::vector<float> inside, outside;
    for (int y = 1; y + 1 < size; ++y) {
      for (int x = 1; x + 1 < size; ++x) {
        const float lightness = SeenNut::Lightness(&seen.pixels[(y * size + x) * 4]);
        if (alpha(x, y) == 255 && nextTo(x, y, open)) inside.push_back(lightness);
        if (!covered(alpha(x, y)) && nextTo(x, y, covered)) outside.push_back(lightness);
      }
    }
    std::ranges::sort(inside);
    std::ranges::sort(outside);
    return {inside[inside.size() / 10], inside[inside.size() * 9 / 10],
            outside[outside.size() / 10], outside[outside.size() * 9 / 10]};
  }

  /// The least step of lightness between the ground and the silhouette: from the ground to its
  /// shadow, or from that shadow up to the nut.
  float Step(float ground) const {
    return std::max(ground - outsideLightest, insideDarkest - outsideLightest);
  }
};

// Every nut must stand apart from every ground that a stage can be drawn on, by a step of lightness
// at its silhouette that an eye cannot miss: a purple nut once all but sank into the plum of a hard
// stage, a red one into the pink of the studio. The shadow that the screen lays on the ground close
// around it makes that step, down from the ground or up from the shadow to the nut, and nothing
// darker is drawn on the nut itself.
TEST(Art, EveryNutStandsApartFromEveryGroundAlongItsSilhouette) {
  constexpr float kApart = 0.12f;
  std::string table;
  int pairs = 0;
  for (const Ground& ground : Ground::All()) {
    for (const Color shade : {ground.darkest, ground.lightest}) {
      for (std::string_view skin : kNutSkins) {
        for (int color = 1; color <= Colours::kCount; ++color) {
          for (int size : {64, 96}) {
            ++pairs;
            const Silhouette edge = Silhouette::Of(skin, color, size, shade);
            if (edge.Step(Lightness(shade)) >= kApart) continue;
            table += fmt::format(
                "{} colour {} at {} on {} ({:.2f}): nut {:.2f}..{:.2f}, ground "
                "{:.2f}..{:.2f}\n",
                skin, color, size, ground.name, Lightness(shade), edge.insideDarkest,
                edge.insideLightest, edge.outsideDarkest, edge.outsideLightest);
          }
        }
      }
    }
  }
  EXPECT_EQ(pairs, int(kBackgrounds.size() * 2 * kNutSkins.size() * Colours::kCount * 2));
  EXPECT_EQ(table, "") << "pairs that do not stand apart by " << kApart;
}

// A shadow two pixels wide and all but black read as an ink line around every nut; it fades out
// over some six pixels instead, each farther ring of the ground lighter than the one inside it,
// with no step between two rings larger than the one from the silhouette's ring to the next.
TEST(Art, TheShadowAroundANutFadesOutOverSeveralPixels) {
  constexpr int kSize = 96, kRings = 9;
  const Color navy = Color::Hex(0x2A3A5E);
  for (std::string_view skin : {"Classic", "Flower", "Candy"}) {
    SCOPED_TRACE(skin);
    const Model nut = NutModel(skin, 1);
    const StillPart part{nut.mesh, nut.material, glm::mat4_cast(Euler(kSeatedRotation))};
    const Texture alone = RenderStill(std::array{part}, Euler(20, 0, 0), {kSize, kSize}, 0.8f);
    const Texture seen = RenderStill(std::array{part}, Euler(20, 0, 0), {kSize, kSize}, 0.8f, navy);
    // How many pixels, across or along a diagonal, each pixel lies from the nut.
    std::vector<int> away(kSize * kSize, kRings);
    for (int y = 0; y < kSize; ++y) {
      for (int x = 0; x < kSize; ++x) {
        if (alone.pixels[(y * kSize + x) * 4 + 3] < 128) continue;
        for (int dy = 1 - kRings; dy < kRings; ++dy) {
          for (int dx = 1 - kRings; dx < kRings; ++dx) {
            const int ax = x + dx, ay = y + dy;
            if (ax < 0 || ay < 0 || ax >= kSize || ay >= kSize) continue;
            int& ring = away[ay * kSize + ax];
            ring = std::min(ring, std::max(std::abs(dx), std::abs(dy)));
          }
        }
      }
    }
    std::array<float, kRings + 1> sum{}, count{};
    for (int i = 0; i < kSize * kSize; ++i) {
      sum[away[i]] += SeenNut::Lightness(&seen.pixels[i * 4]);
      ++count[away[i]];
    }
    std::vector<float> rings;
    for (int ring = 1; ring <= kRings; ++ring) rings.push_back(sum[ring] / count[ring]);
    // The last ring holds the ground farther out too.
    const float ground = rings.back();
    EXPECT_NEAR(rings[rings.size() - 2], ground, 0.002f) << "the shadow ends within eight pixels";
    EXPECT_LT(rings[3], ground - 0.02f) << "the shadow reaches four pixels out";
    for (size_t ring = 1; ring < rings.size(); ++ring) {
      EXPECT_GE(rings[ring], rings[ring - 1] - 0.001f) << "ring " << ring + 1;
      if (ring > 1) {
        EXPECT_LE(rings[ring] - rings[ring - 1], rings[1] - rings[0]);
      }
    }
  }
}

}  // namespace
}  // namespace pellow::test
