/*
 * Turns runs of characters into placed glyphs, and single glyphs into regions of the atlas. Shape
 * and GlyphOf both go through one process-wide Typeface, which opens a weight on its first use and
 * then keeps it open. Fontconfig supplies only the paths of the files, HarfBuzz does the layout,
 * and FreeType draws the bitmaps. The index that Shape returns is the one GlyphOf expects,
 * provided both are asked for the same weight.
 */
#include "engine/ui/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_GLYPH_H
#include FT_STROKER_H
#include <hb.h>

#include <array>
#include <cmath>
#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/errors.h"
#include "engine/core/held.h"

namespace engine::Font {
namespace {

constexpr char kFamily[] = "M PLUS 2";
/// In the order of FontWeight.
constexpr std::array kWeights{FC_WEIGHT_BOLD, FC_WEIGHT_EXTRABOLD, FC_WEIGHT_BLACK};
// Text larger than this is shown from glyphs of this size, enlarged.
constexpr int kLargestSize = 400;
/// FreeType counts in 64ths of a pixel.
constexpr int kSubpixels = 64;
/// Enough for every text of a few screens; one that changes every frame (a count, a clock) starts
/// the store over now and then.
constexpr size_t kKeptRuns = 2048;
/// A ligature is one glyph for two characters, which could then no longer differ in colour.
constexpr std::array kFeatures{
    hb_feature_t{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END},
    hb_feature_t{HB_TAG('c', 'l', 'i', 'g'), 0, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END}};

/// The installed files of the family, by their weight on fontconfig's scale.
std::map<int, std::string> FindFiles() {
  // If no configuration can be loaded, the list below stays null, the loop is skipped, and the
  // empty map makes Typeface::Open throw.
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
      // The path belongs to the font set, which is freed on return, so it is copied here. Of two
      // files with the same weight, the one listed later stays.
      files[weight] = reinterpret_cast<const char*>(file);
    }
  }
  return files;
}

// One opened weight. The handle and the shaper must come from the same file, since glyph indices
// found by the shaper are painted through the handle.
struct Face {
  Held<FT_FaceRec_, FT_Done_Face> handle;
  /// Reads the same file for the layout tables, in units of the em.
  Held<hb_font_t, hb_font_destroy> shaper;
  float em = 1;
  std::unordered_map<std::u32string, std::vector<ShapedGlyph>> runs;
};

class Typeface {
 public:
  Typeface() {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0) throw StartError("cannot set up the drawing of text");
    _library.reset(library);
  }

  FT_Library Library() const { return _library.get(); }

  // The handle is set only after the file has opened, so a call that throws leaves the face empty
  // and the next call tries again.
  Face& Open(FontWeight weight) {
    Face& face = _faces[static_cast<size_t>(weight)];
    if (face.handle) return face;

    // Takes the lightest installed file that is at least as heavy as asked. With only 200 and 210
    // installed, a request for 205 gets 210; a lighter file never stands in.
    const auto file = _files.lower_bound(kWeights[static_cast<size_t>(weight)]);
    FT_Face opened = nullptr;
    if (file == _files.end() || FT_New_Face(Library(), file->second.c_str(), 0, &opened) != 0) {
      throw StartError(std::string("the font \"") + kFamily + "\" is not installed (fonts-mplus)");
    }
    face.handle.reset(opened);

    // HarfBuzz counts references: the font keeps the tables and the tables keep the bytes, so
    // these two holders may let go at the end of the call.
    const Held<hb_blob_t, hb_blob_destroy> bytes(hb_blob_create_from_file(file->second.c_str()));
    const Held<hb_face_t, hb_face_destroy> tables(hb_face_create(bytes.get(), 0));
    face.shaper.reset(hb_font_create(tables.get()));
    // A new HarfBuzz font measures in its face's units per em. Dividing by this makes fractions of
    // the text size: an advance of 500 in an em of 1000 becomes 0.5.
    face.em = static_cast<float>(hb_face_get_upem(tables.get()));
    return face;
  }

  /// Where the bitmap of each painted glyph lies from the pen, in texels.
  std::map<Atlas::Key, Rect> areas;

 private:
  // Declared before the faces so that it is destroyed after them; closing the library first would
  // free the faces that they still hold.
  Held<FT_LibraryRec_, FT_Done_FreeType> _library;
  std::map<int, std::string> _files = FindFiles();
  std::array<Face, kWeights.size()> _faces;
};

// Set up on the first call. If the constructor throws, the next call starts it again.
Typeface& TheTypeface() {
  static Typeface typeface;
  return typeface;
}

// Grows the outline outwards by `subpixels`, so 64 adds one pixel on each side. The stroked glyph
// replaces the one passed in, which is why it comes by reference; without a stroker it stays as it
// was.
void Thicken(FT_Glyph& glyph, int subpixels) {
  FT_Stroker made = nullptr;
  if (FT_Stroker_New(TheTypeface().Library(), &made) != 0) return;
  const Held<FT_StrokerRec_, FT_Stroker_Done> stroker(made);
  FT_Stroker_Set(made, subpixels, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, made, /*inside=*/false, /*destroy=*/true);
}

// On failure the bitmap is empty and `area` is left untouched.
Bitmap Paint(FT_Face face, unsigned index, int size, int outlineSubpixels, Rect& area) {
  FT_Glyph glyph = nullptr;
  // All sizes of a weight share one face, so the size is set before every load. Without hinting
  // the outline keeps its proportions and agrees with the advances from Shape, which know no pixel
  // size.
  if (FT_Set_Pixel_Sizes(face, 0, size) != 0 ||
      FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING) != 0 ||
      FT_Get_Glyph(face->glyph, &glyph) != 0) {
    return {};
  }
  if (outlineSubpixels > 0) Thicken(glyph, outlineSubpixels);
  const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0;
  // Taken over only now, because a successful conversion frees the outline and puts a new glyph in
  // its place, while a failed one leaves the old pointer. Either way this frees the one that
  // remains.
  const Held<FT_GlyphRec_, FT_Done_Glyph> owned(glyph);
  if (failed) return {};

  const auto& painted = *reinterpret_cast<FT_BitmapGlyph>(glyph);
  Bitmap bitmap{{painted.bitmap.width, painted.bitmap.rows}, {}};
  bitmap.pixels.reserve(bitmap.size.x * bitmap.size.y);
  for (int y = 0; y < bitmap.size.y; ++y) {
    for (int x = 0; x < bitmap.size.x; ++x) {
      // White with the coverage as alpha, so that the vertex colour alone tints it. Rows are
      // stepped by the pitch, which may be larger than the width.
      bitmap.pixels.push_back({255, 255, 255, painted.bitmap.buffer[y * painted.bitmap.pitch + x]});
    }
  }
  // FreeType gives the left and top edges from the pen, with y upwards. A bitmap of 10 by 12 with
  // left 1 and top 9 spans (1, -3) to (11, 9).
  area = Rect::Between({painted.left, painted.top - bitmap.size.y},
                       {painted.left + bitmap.size.x, painted.top});
  return bitmap;
}

}  // namespace

std::vector<ShapedGlyph> Shape(std::u32string_view run, FontWeight weight) {
  Face& face = TheTypeface().Open(weight);
  // The store is emptied as a whole, before the lookup. Callers hold copies, so no result of
  // theirs is lost.
  if (face.runs.size() >= kKeptRuns) face.runs.clear();
  const auto [known, isNew] = face.runs.try_emplace(std::u32string(run));
  if (!isNew) return known->second;

  const Held<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
  hb_buffer_set_content_type(buffer.get(), HB_BUFFER_CONTENT_TYPE_UNICODE);
  // The position in the run is passed as the cluster, which lets a caller trace each glyph back to
  // its character.
  for (size_t i = 0; i < run.size(); ++i) hb_buffer_add(buffer.get(), run[i], i);
  hb_buffer_guess_segment_properties(buffer.get());
  // The layout places glyphs from the left, and every language of the game reads that way.
  hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
  hb_shape(face.shaper.get(), buffer.get(), kFeatures.data(), kFeatures.size());

  unsigned count = 0;
  const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
  const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), &count);
  std::vector<ShapedGlyph>& glyphs = known->second;
  glyphs.reserve(count);
  for (unsigned i = 0; i < count; ++i) {
    // After shaping, `codepoint` holds the glyph's index in the font and no longer a character.
    glyphs.push_back({infos[i].codepoint, infos[i].cluster,
                      static_cast<float>(positions[i].x_advance) / face.em,
                      Vec2(positions[i].x_offset, positions[i].y_offset) / face.em});
  }
  return glyphs;
}

Glyph GlyphOf(unsigned index, FontWeight weight, float texels, float outline) {
  // Sizes that are close share their glyphs.
  const int size = std::clamp(static_cast<int>(std::lround(texels / 4)) * 4, 4, kLargestSize);
  // At size 100, an outline of 0.05 is 5 pixels, or 320 subpixels.
  const int outlineSubpixels = static_cast<int>(outline * static_cast<float>(size * kSubpixels));
  // Packs two numbers into one without clashes, as the weight is less than the number of weights:
  // size 48 with weight 2 gives 48 * 3 + 2 = 146.
  const int sizeAndWeight = size * std::ssize(kWeights) + static_cast<int>(weight);
  const Atlas::Key key{nullptr, static_cast<int>(index), sizeAndWeight, outlineSubpixels};

  Typeface& typeface = TheTypeface();
  // Filled by Paint, and kept for later calls that find the glyph already painted. References into
  // a std::map stay valid when other keys are added.
  Rect& area = typeface.areas[key];
  const Atlas::Region region = Atlas::Find(key, [&] {
    return Paint(typeface.Open(weight).handle.get(), index, size, outlineSubpixels, area);
  });
  const float texel = 1.f / static_cast<float>(size);
  // Area and region both grow by one texel on each side, which leaves room for the smoothed edge.
  // They must grow alike, or the glyph would be shown at a slightly wrong scale.
  return {Rect::Between((area.Min() - 1.f) * texel, (area.Max() + 1.f) * texel),
          {region.from - Atlas::TexelSize(), region.to + Atlas::TexelSize()}};
}

}  // namespace engine::Font
