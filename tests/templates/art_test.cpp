#include <gtest/gtest.h>

#include <set>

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

TEST(Art, EverySkinHasAThumbnailOfItsOwnOnAClearGround) {
  RegisterArt();
  std::vector<std::string> names;
  for (std::string_view skin : kNutSkins) names.push_back("Nut" + std::string(skin));
  for (std::string_view skin : kBoltSkins) names.push_back("Bolt" + std::string(skin));
  for (std::string_view skin : kThemes) names.push_back("Theme" + std::string(skin));

  std::set<std::vector<int>> pictures;
  for (const std::string& name : names) {
    SCOPED_TRACE(name);
    const SpritePtr sprite = Resources::Load<Sprite>("Sprites/Skin/" + name);
    ASSERT_TRUE(sprite);
    const Bitmap bitmap = sprite->paint({32, 32});
    std::vector<int> opaque;
    for (Color32 pixel : bitmap.pixels) {
      if (pixel.a == 255) opaque.push_back(pixel.r << 16 | pixel.g << 8 | pixel.b);
    }
    EXPECT_GT(opaque.size(), 100u);
    EXPECT_EQ(bitmap.pixels.front().a, 0);
    EXPECT_TRUE(pictures.insert(opaque).second);
  }
}

}  // namespace
}  // namespace pellow::test
