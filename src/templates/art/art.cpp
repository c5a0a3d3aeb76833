#include "templates/art/art.h"

#include <cstring>
#include <glm/ext/matrix_transform.hpp>

#include "engine/io/resources.h"
#include "engine/render/still.h"
#include "engine/ui/sprite.h"
#include "templates/art/backgrounds.h"
#include "templates/art/catalogue.h"
#include "templates/art/dimensions.h"
#include "templates/art/finishes.h"
#include "templates/art/painter.h"

namespace pellow::templates {
namespace {

constexpr Vec2 kThumbnailSize{160, 160};

/// The colour each nut skin is shown in, in the order of kNutSkins.
constexpr std::array<int, kNutSkins.size()> kShowColors{1, 2, 3, 4, 8, 5, 6, 7, 4, 1, 2, 5};

using Picture = Texture (*)(std::string_view name, glm::ivec2 size);

StillPart Part(const Model& model, float height = 0, Vec3 rotation = Vec3(0)) {
  return {model.mesh, model.material,
          glm::translate(Mat4(1), kUp * height) * glm::mat4_cast(Euler(rotation))};
}

std::vector<StillPart> BoltParts(std::string_view name, int length) {
  const BoltSkin& skin = BoltSkinNamed(name);
  if (skin.isScrew) return {Part(ScrewBodyModel(length))};
  return {Part({BaseMesh(), skin.base}), Part({ShaftMesh(length), skin.shaft}),
          Part({TipMesh(), skin.top}, ShaftTop(length))};
}

Texture NutPicture(std::string_view name, glm::ivec2 size) {
  const Model nut = NutModel(name, kShowColors[IndexOfName(kNutSkins, name)]);
  return RenderStill(std::array{Part(nut, 0, kSeatedRotation)}, Euler(40, -12, -6), size);
}

Texture BoltPicture(std::string_view name, glm::ivec2 size) {
  return RenderStill(BoltParts(name, 2), Euler(24, 0, 0), size);
}

/// A bolt with a nut, on a rounded card of the theme's background.
Texture ThemePicture(std::string_view name, glm::ivec2 size) {
  constexpr float kCornerRadius = 0.16f;
  std::vector<StillPart> parts = BoltParts(kBoltSkins[0], 2);
  parts.push_back(Part(NutModel(kNutSkins[0], 3), SlotHeight(0), kSeatedRotation));
  const Texture bolt = RenderStill(parts, Euler(20, 0, 0), size, 0.5f);
  const TexturePtr ground = PaintBackground(name, Vec2(size.x) * kSheet / kSheet.x);

  return std::move(*PaintTexture(size.x, size.y, [&](Vec2 uv) {
    // The top of a background has the most to show.
    const Color behind = ground->Sample({uv.x, uv.y * size.y / ground->height});
    const Color front = bolt.Sample(uv - Vec2(0, size.y / 7) / Vec2(size));
    const float outside =
        glm::length(glm::max(glm::abs(uv - 0.5f) - 0.48f + kCornerRadius, 0.f)) - kCornerRadius;
    return Lerp(behind, front, front.a).WithAlpha(Clamp01(0.5f - outside * size.x));
  }));
}

void RegisterThumbnails(const std::string& prefix, std::span<const std::string_view> names,
                        Picture picture) {
  for (std::string_view name : names) {
    const auto paint = [=](glm::ivec2 pixels) {
      const Texture texture = picture(name, pixels);
      Bitmap bitmap{pixels, std::vector<Color32>(pixels.x * pixels.y)};
      std::memcpy(static_cast<void*>(bitmap.pixels.data()), texture.pixels.data(),
                  texture.pixels.size());
      return bitmap;
    };
    Resources::Register<Sprite>(prefix + std::string(name), [=] {
      return std::make_shared<Sprite>(Sprite{.size = kThumbnailSize, .paint = paint});
    });
  }
}

}  // namespace

void RegisterArt() {
  for (std::string_view name : kBackgrounds) {
    Resources::Register<Sprite>("BuildIn/Sprites/Background/" + std::string(name),
                                [name] { return Sprite::FromTexture(ScreenBackground(name)); });
  }
  Resources::Register<Material>("BuildIn/Materials/AddColor",
                                [] { return std::make_shared<Material>(Shading::Unlit); });
  RegisterThumbnails("Sprites/Skin/Nut", kNutSkins, NutPicture);
  RegisterThumbnails("Sprites/Skin/Bolt", kBoltSkins, BoltPicture);
  RegisterThumbnails("Sprites/Skin/Theme", kThemes, ThemePicture);
}

Texture WindowIcon() { return NutPicture(kNutSkins[0], {64, 64}); }

}  // namespace pellow::templates
