#include "engine/ui/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <array>
#include <cmath>
#include <map>
#include <unordered_map>

#include "engine/core/errors.h"
#include "engine/core/held.h"

namespace engine::Font {
namespace {

constexpr char kFamily[] = "M PLUS 2";
/// In the order of FontWeight.
constexpr std::array kWeights{FC_WEIGHT_BOLD, FC_WEIGHT_EXTRABOLD, FC_WEIGHT_BLACK};
constexpr int kLargestSize = 400;
/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;

/// The installed files of the family, by their weight on fontconfig's scale.
std::map<int, std::string> FindFiles() {
  const Held<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
  const Held<FcPattern, FcPatternDestroy> family(
      FcPatternBuild(nullptr, FC_FAMILY, FcTypeString, kFamily, nullptr));
  const Held<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_WEIGHT, nullptr));
  const Held<FcFontSet, FcFontSetDestroy> fonts(
      config ? FcFontList(config.get(), family.get(), wanted.get()) : nullptr);

  std::map<int, std::string> files;
  for (int i = 0; fonts && i < fonts->nfont; ++i) {
    FcChar8* file = nullptr;
    int weight = 0;
    if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) == FcResultMatch &&
        FcPatternGetInteger(fonts->fonts[i], FC_WEIGHT, 0, &weight) == FcResultMatch) {
      files[weight] = reinterpret_cast<const char*>(file);
    }
  }
  return files;
}

struct Face {
  Held<FT_FaceRec_, FT_Done_Face> handle;
  std::unordered_map<char32_t, float> advances;
};

class Typeface {
 public:
  Typeface() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw StartError("cannot set up the drawing of text");
    _library.reset(library);
  }

  FT_Library Library() const { return _library.get(); }

  Face& Open(FontWeight weight) {
    Face& face = _faces[static_cast<size_t>(weight)];
    if (face.handle) return face;

    const auto file = _files.lower_bound(kWeights[static_cast<size_t>(weight)]);
    FT_Face opened = nullptr;
    if (file == _files.end() || FT_New_Face(Library(), file->second.c_str(), 0, &opened) != 0) {
      throw StartError(std::string("the font \"") + kFamily + "\" is not installed (fonts-mplus)");
    }
    face.handle.reset(opened);
    return face;
  }

  /// Where the bitmap of each painted glyph lies from the pen, in texels.
  std::map<Atlas::Key, Rect> areas;

 private:
  Held<FT_LibraryRec_, FT_Done_FreeType> _library;
  std::map<int, std::string> _files = FindFiles();
  std::array<Face, kWeights.size()> _faces;
};

Typeface& TheTypeface() {
  static Typeface typeface;
  return typeface;
}

void Thicken(FT_Glyph& glyph, int subpixels) {
  FT_Stroker made = nullptr;
  if (FT_Stroker_New(TheTypeface().Library(), &made) != 0) return;
  const Held<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
  FT_Stroker_Set(made, subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, made, /*inside=*/false, /*destroy=*/true);
}

Bitmap Paint(FT_Face face, char32_t code, int size, int outlineSubpixels, Rect& area) {
  FT_Glyph glyph = nullptr;
  if (FT_Set_Pixel_Sizes(face, 0, size) != 0 || FT_Load_Char(face, code, FT_LOAD_NO_HINTING) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  if (outlineSubpixels > 0) Thicken(glyph, outlineSubpixels);
  const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0;
  const Held<FT_GlyphRec_, FT_Done_Glyph> owned(glyph);
  if (failed) return {};

  const auto& painted = *reinterpret_cast<FT_BitmapGlyph>(glyph);
  Bitmap bitmap{{painted.bitmap.width, painted.bitmap.rows}, {}};
  bitmap.pixels.reserve(bitmap.size.x * bitmap.size.y);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      bitmap.pixels.push_back({255, 255, 255, painted.bitmap.buffer[y * painted.bitmap.pitch + x]});
    }
  }
  area = Rect::Between({painted.left, painted.top - bitmap.size.y},
                       {painted.left + bitmap.size.x, painted.top});
  return bitmap;
}

}  // namespace

float Advance(char32_t code, FontWeight weight) {
  Face& face = TheTypeface().Open(weight);
  const auto [known, isNew] = face.advances.try_emplace(code);
  if (isNew) {
    FT_Fixed units = 0;
    FT_Get_Advance(face.handle.get(), FT_Get_Char_Index(face.handle.get(), code), FT_LOAD_NO_SCALE,
                   &units);
    known->second = static_cast<float>(units) / face.handle->units_per_EM;
  }
  return known->second;
}

Glyph GlyphOf(char32_t code, FontWeight weight, float texels, float outline) {
  // Sizes that are close share their glyphs.
  const int size = std::clamp(static_cast<int>(std::lround(texels / 4)) * 4, 4, kLargestSize);
  const int outlineSubpixels = static_cast<int>(outline * static_cast<float>(size * kSubpixels));
  const int sizeAndWeight = size * std::ssize(kWeights) + static_cast<int>(weight);
  const Atlas::Key key{nullptr, static_cast<int>(code), sizeAndWeight, outlineSubpixels};

  Typeface& typeface = TheTypeface();
  Rect& area = typeface.areas[key];
  const Atlas::Region region = Atlas::Find(key, [&] {
    return Paint(typeface.Open(weight).handle.get(), code, size, outlineSubpixels, area);
  });
  const float texel = 1.f / static_cast<float>(size);
  return {Rect::Between((area.Min() - 1.f) * texel, (area.Max() + 1.f) * texel),
          {region.from - Atlas::TexelSize(), region.to + Atlas::TexelSize()}};
}

}  // namespace engine::Font
