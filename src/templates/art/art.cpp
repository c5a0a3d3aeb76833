/*
 * Registers backgrounds and skin thumbnails under resource paths, each with a function that makes
 * its picture. A thumbnail is a still of the models used on the board, rendered at the size asked
 * for. Locked variants take the same picture and recolour its pixels, so they follow any change to
 * the skin. Theme cards combine both steps: a rendered bolt laid over a painted background.
 */
#include "templates/art/art.h"

#include <algorithm>
#include <cstring>
#include <glm/ext/matrix_transform.hpp>

#include "engine/io/resources.h"
#include "engine/render/still.h"
#include "engine/ui/sprite.h"
#include "foundation/resource.h"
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

// The rotation acts first and the lift second, so height runs along kUp however the part is
// turned.
StillPart Part(const Model& model, float height = 0, Vec3 rotation = Vec3(0)) {
  return {model.mesh, model.material,
          glm::translate(Mat4(1), kUp * height) * glm::mat4_cast(Euler(rotation))};
}

std::vector<StillPart> BoltParts(std::string_view name, int length) {
  const BoltSkin& skin = BoltSkinNamed(name);
  // A screw is one mesh from head to point, so it needs no separate base, shaft and tip.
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

float Lightness(Color color) { return 0.2126f * color.r + 0.7152f * color.g + 0.0722f * color.b; }

/// A locked nut or bolt: its own picture in the same light, in a dark ink that keeps the shading
/// and the sheen but none of the colour.
Texture Silhouette(Texture picture) {
  constexpr Color kShadow = Color::Hex(0x191C2E), kLight = Color::Hex(0x8890B4);
  std::vector<Color> colors;
  std::vector<float> opaque;
  for (size_t i = 0; i < picture.pixels.size(); i += 4) {
    colors.push_back(Color32{picture.pixels[i], picture.pixels[i + 1], picture.pixels[i + 2],
                             picture.pixels[i + 3]}
                         .ToColor());
    // Only pixels more than half opaque are measured; the empty surroundings would otherwise pull
    // the darkest tone down.
    if (colors.back().a > 0.5f) opaque.push_back(Lightness(colors.back()));
  }
  // With nothing opaque there is no range of tones, and the indexing below would read an empty
  // vector.
  if (opaque.empty()) return picture;
  // Each is measured against its own range of tones, or a yellow nut, whose light varies little,
  // would come out flat and a blue one in harsh contrast.
  std::ranges::sort(opaque);
  // The outer twentieth at each end is left out, so a few glints or dark edges do not set the
  // range: of 200 values, those at 10 and 190 are taken.
  const float darkest = opaque[opaque.size() / 20], lightest = opaque[opaque.size() * 19 / 20];
  // The lower bound keeps a picture of a single tone from dividing by zero.
  const float range = std::max(lightest - darkest, 0.05f);

  std::shared_ptr<Texture> dark = PaintTexture(picture.width, picture.height, [&](Vec2 uv) {
    // A uv of exactly 1 would give a column or row one past the last, hence the limit.
    const glm::ivec2 at = glm::min(glm::ivec2(uv * Vec2(picture.width, picture.height)),
                                   glm::ivec2(picture.width, picture.height) - 1);
    const Color color = colors[at.y * picture.width + at.x];
    const float tone = (Lightness(color) - darkest) / range;
    // The darkest tone lands at 0.1 and the lightest at 0.7 between the two inks; the clamp takes
    // what lies outside the measured range.
    return Lerp(kShadow, kLight, Clamp01(0.1f + 0.6f * tone)).WithAlpha(color.a);
  });
  return std::move(*dark);
}

/// A locked theme's background: the same picture at dusk.
Texture Darkened(Texture picture) {
  for (size_t i = 0; i < picture.pixels.size(); i += 4) {
    uint8_t* pixel = &picture.pixels[i];
    // Taken before the loop overwrites the channels it is computed from. Alpha is left as it was.
    const float grey = Lightness(Color32{pixel[0], pixel[1], pixel[2], 255}.ToColor()) * 255;
    for (int channel = 0; channel < 3; ++channel) {
      // A third of the way to grey, then half as bright: a channel of 200 with a grey of 100
      // becomes 165 and then 82.
      pixel[channel] = static_cast<uint8_t>(0.5f * Lerp<float>(pixel[channel], grey, 0.35f));
    }
  }
  return picture;
}

/// A bolt with a nut, on a rounded card of the theme's background; while the theme is locked, a
/// silhouette on the background at dusk.
Texture ThemeCard(std::string_view name, glm::ivec2 size, bool isLocked) {
  constexpr float kCornerRadius = 0.16f;
  std::vector<StillPart> parts = BoltParts(kBoltSkins[0], 2);
  parts.push_back(Part(NutModel(kNutSkins[0], 3), SlotHeight(0), kSeatedRotation));
  Texture bolt = RenderStill(parts, Euler(20, 0, 0), size, 0.5f);
  // As wide as the card, with the height that keeps the proportions of kSheet, so the scene is not
  // squeezed.
  const std::shared_ptr<Texture> ground = PaintBackground(name, Vec2(size.x) * kSheet / kSheet.x);
  if (isLocked) {
    bolt = Silhouette(std::move(bolt));
    *ground = Darkened(std::move(*ground));
  }

  return std::move(*PaintTexture(size.x, size.y, [&](Vec2 uv) {
    // The top of a background has the most to show.
    const Color behind = ground->Sample({uv.x, uv.y * size.y / ground->height});
    // Sampling higher up moves the bolt down, by a seventh of the card: 22 pixels of 160.
    const Color front = bolt.Sample(uv - Vec2(0, size.y / 7) / Vec2(size));
    // Distance to the edge of a rounded square, negative inside. At uv (0.98, 0.5) it is 0.16 -
    // 0.16 = 0, so the edge lies 0.02 inside the picture.
    const float outside =
        glm::length(glm::max(glm::abs(uv - 0.5f) - 0.48f + kCornerRadius, 0.f)) - kCornerRadius;
    // Times size.x the distance is in pixels, so alpha falls from 1 to 0 across one pixel and is
    // 0.5 on the edge itself.
    return Lerp(behind, front, front.a).WithAlpha(Clamp01(0.5f - outside * size.x));
  }));
}

Texture ThemePicture(std::string_view name, glm::ivec2 size) {
  return ThemeCard(name, size, false);
}

Texture LockedThemePicture(std::string_view name, glm::ivec2 size) {
  return ThemeCard(name, size, true);
}

// Taking the painter as a template argument leaves a plain function without captures, which is
// what Picture can point to.
template <Picture picture>
Texture Locked(std::string_view name, glm::ivec2 size) {
  return Silhouette(picture(name, size));
}

void RegisterThumbnails(const std::string& prefix, std::span<const std::string_view> names,
                        Picture picture) {
  for (std::string_view name : names) {
    // Only the view of the name is copied, so the text behind it must live as long as the
    // registered sprites.
    const auto paint = [=](glm::ivec2 pixels) {
      const Texture texture = picture(name, pixels);
      Bitmap bitmap{pixels, std::vector<Color32>(pixels.x * pixels.y)};
      // Copies every byte the picture has, so a Picture must return exactly the size it was asked
      // for, with four bytes a pixel.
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
  using ResourcesData::SkinSilhouettePath;
  RegisterThumbnails(JoinPath(SkinSilhouettePath, "Nut"), kNutSkins, Locked<NutPicture>);
  RegisterThumbnails(JoinPath(SkinSilhouettePath, "Bolt"), kBoltSkins, Locked<BoltPicture>);
  RegisterThumbnails(JoinPath(SkinSilhouettePath, "Theme"), kThemes, LockedThemePicture);
}

// Paints directly and therefore works before RegisterArt() has run.
Texture WindowIcon() { return NutPicture(kNutSkins[0], {64, 64}); }

}  // namespace pellow::templates
