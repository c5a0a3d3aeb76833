#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <stdexcept>

#include "engine/io/resources.h"
#include "engine/ui/sprite.h"
#include "templates/art/art.h"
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

}  // namespace
}  // namespace pellow::test
