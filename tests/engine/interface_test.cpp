/*
 * Checks layout, text and painting of the interface by their numbers, without a window. Rectangles
 * are compared in screen pixels with the origin at the bottom left, after the canvas has scaled
 * its units to the screen. Text goes through parsing and then layout, and painting is judged by
 * the batches, vertices and texture patches that a backend would receive. The canvas fixture is
 * 640 x 1136, at which one unit is one pixel.
 */
#include <gmock/gmock.h>

#include <set>
#include <string_view>

#include "engine/core/screen.h"
#include "engine/ui/canvas_drawing.h"
#include "engine/ui/text_layout.h"
#include "support/driver.h"
#include "templates/kit/kit.h"

namespace pellow::test {
namespace {

using namespace templates;
using testing::ElementsAre;

MATCHER_P2(IsNear, x, y, "") { return glm::distance(arg, Vec2(x, y)) < 0.01f; }

class Interface : public testing::Test {
 protected:
  Driver driver{{.screen = {640, 1136}}};
  Object& canvas = ScreenCanvas(driver.Spawn(), "Canvas", Order::Hud);
};

TEST_F(Interface, RectanglesFollowTheirParentAndTheScreen) {
  Object& panel = Node(canvas, "Panel", Stretch(10, 20, 30, 40));
  Object& corner = Node(panel, "Corner", TopRight({-50, -50}, {20, 20}));
  // The insets run left, top, right, bottom: the width is 640 - 10 - 30 = 600 and the height 1136
  // - 20 - 40 = 1076. The panel's top right is then (610, 1116), and 50 less on both axes gives
  // (560, 1066).
  EXPECT_EQ(panel.Get<RectTransform>().ScreenRect(), (Rect{10, 40, 600, 1076}));
  EXPECT_THAT(Vec2(corner.Position()), IsNear(560, 1066));

  corner.SetPosition({500, 1000, 0});
  // Setting a position on the screen works back to the anchor: 500 - 610 = -110 and 1000 - 1116 =
  // -116.
  EXPECT_THAT(corner.Get<RectTransform>().AnchoredPosition(), IsNear(-110, -116));

  Screen::SetSize({1280, 2400});
  driver.Step();
  EXPECT_THAT(canvas.Get<Canvas>().Size(), IsNear(640, 1200));
  // The screen is now two pixels to a unit and 1200 units high, so the panel ends at y = 1180. The
  // corner is at (610 - 110, 1180 - 116) = (500, 1064), which doubles to (1000, 2128).
  EXPECT_THAT(Vec2(corner.Position()), IsNear(1000, 2128));
}

TEST_F(Interface, AStretchedRectangleFillsItsNewParent) {
  Object& popup = Put(driver.Spawn(), Stretch()).GetObject();
  Object& footer = Node(popup, "Footer", BottomBand(50, 100));
  // The popup is built outside any canvas, so it has to take its size from the new parent, and the
  // footer has to follow.
  popup.SetParent(canvas);
  EXPECT_EQ(footer.Get<RectTransform>().ScreenRect(), (Rect{0, 0, 640, 100}));
}

TEST_F(Interface, AStackClosesTheGapOfAHiddenChild) {
  Object& row = Row(canvas, "Row", 10);
  for (const char* name : {"A", "B", "C"}) Node(row, name, Center({}, {100, 50}));
  driver.Find("B").SetActive(false);
  driver.Step();
  // Without B the row is 100 + 10 + 100 = 210 wide and starts at 320 - 105 = 215, which puts the
  // centres at 265 and 375.
  EXPECT_THAT(driver.CenterOf("A"), IsNear(265, 568));
  EXPECT_THAT(driver.CenterOf("C"), IsNear(375, 568));
}

TEST(RichText, TagsMayCrossOrBeUnbalancedAndWhatIsNoTagIsText) {
  const auto chars =
      ParseRichText("<size=60><color=red>a</size></color></size>b<u>c</u><x><size=>", 20);
  // Three letters remain, plus the unknown tag and the size tag without a number, which are kept
  // character by character.
  ASSERT_EQ(chars.size(), std::string("abc<x><size=>").size());
  EXPECT_EQ(chars[0].size, 60);
  EXPECT_EQ(chars[0].color, Color::Hex(0xFF0000));
  // The first closing size tag works although the colour was opened inside it, and the second has
  // nothing left to close. So b is back at the default of 20.
  EXPECT_EQ(chars[1].size, 20);
  EXPECT_FALSE(chars[1].color || chars[1].underlined || chars[3].underlined);
  EXPECT_TRUE(chars[2].underlined);
}

TEST(TextLayout, TextWrapsOrShrinksUntilItFits) {
  const struct {
    const char* text;
    bool wraps;
    size_t lines;
    bool shrinks;
  } cases[] = {{"Next", true, 1, false},
               {"Sort all the nuts", true, 2, false},
               {"同じ色のナットを集めよう", true, 2, false},
               {"Sort all the nuts", false, 1, true},
               {"Incomprehensibilities", true, 1, true},
               {"a\nb\nc\nd", false, 4, true}};
  const Rect room{0, 0, 200, 80};
  for (const auto& [text, wraps, lines, shrinks] : cases) {
    SCOPED_TRACE(text);
    // Glyphs of one line share the height of their pen, so the number of distinct heights is the
    // number of lines.
    std::set<float> baselines;
    for (const PlacedGlyph& placed : LayOutText(ParseRichText(text, 30), {.wraps = wraps}, room)) {
      baselines.insert(placed.pen.y);
      EXPECT_EQ(placed.styled.size < 30, shrinks);
      // A glyph may touch the edge of the room exactly, so the points tested lie a hundredth
      // inside it.
      EXPECT_TRUE(room.Contains(placed.pen + Vec2(0.01f, 0)));
      EXPECT_TRUE(room.Contains(placed.pen + Vec2(placed.advance - 0.01f, placed.styled.size / 2)));
    }
    EXPECT_EQ(baselines.size(), lines);
  }
}

TEST(TextLayout, PairsAreKernedAsTheFontSays) {
  const auto width = [](std::string_view text) {
    return MeasureText(ParseRichText(text, 100), {}, 0).x;
  };
  for (std::string_view pair : {"AV", "Te", "Yo", "Fa", "Le"}) {
    SCOPED_TRACE(pair);
    // The pair must be narrower than its letters measured one by one, by more than 1 unit at size
    // 100, so that rounding cannot pass for kerning.
    EXPECT_LT(width(pair), width(pair.substr(0, 1)) + width(pair.substr(1)) - 1);
  }
  EXPECT_FLOAT_EQ(width("HH"), 2 * width("H"));  // a pair that the font leaves alone
}

TEST(TextLayout, EveryCharacterKeepsAGlyphAndAColourOfItsOwn) {
  const Rect room{0, 0, 1000, 200};
  const auto plain = LayOutText(ParseRichText("AVfi", 100), {}, room);
  const auto tinted =
      LayOutText(ParseRichText("A<color=red>V</color>f<color=red>i</color>", 100), {}, room);
  ASSERT_EQ(plain.size(), 4);  // "fi" is no ligature
  ASSERT_EQ(tinted.size(), 4);
  for (size_t i = 0; i < tinted.size(); ++i) {
    EXPECT_FLOAT_EQ(tinted[i].pen.x, plain[i].pen.x);  // still kerned across the colours
    // V and i, at the odd places, are the coloured ones.
    EXPECT_EQ(tinted[i].styled.color.has_value(), i % 2 == 1);
  }
}

TEST_F(Interface, AFillShowsItsShareOfTheImage) {
  auto& image = Node(canvas, "Image", Center({}, {100, 100})).Add<Image>();
  const auto shown = [&](FillMethod method, float amount) {
    image.SetFillMethod(method);
    image.SetFillAmount(amount);
    // The start values lie far outside the image, which spans -50 to 50, so the first vertex
    // replaces both and the result is the bounding box of the mesh.
    Vec2 min(1000), max(-1000);
    for (const GraphicVertex& vertex : image.Mesh(1).vertices) {
      min = glm::min(min, vertex.position);
      max = glm::max(max, vertex.position);
    }
    return std::array{min, max};
  };
  EXPECT_THAT(shown(FillMethod::Horizontal, 0.3f), ElementsAre(IsNear(-50, -50), IsNear(-20, 50)));
  EXPECT_THAT(shown(FillMethod::Vertical, 0.3f), ElementsAre(IsNear(-50, -50), IsNear(50, -20)));
  // A quarter of the half turn is 45 degrees, swept from the left about the middle of the bottom
  // edge: a triangle whose box is the lower left quarter. A quarter of the full turn about the
  // centre, from the top clockwise, fills the upper right one.
  EXPECT_THAT(shown(FillMethod::Radial180, 0.25f), ElementsAre(IsNear(-50, -50), IsNear(0, 0)));
  EXPECT_THAT(shown(FillMethod::Radial360, 0.25f), ElementsAre(IsNear(0, 0), IsNear(50, 50)));
}

TEST_F(Interface, SpritesAndTextShareOneDrawCallUntilAMaskSplitsIt) {
  PrimaryButton(canvas, "Play", "Level 24", Center());
  CountBadge(IconButton(canvas, "Undo", "undo", Bottom({0, 100})).face, "Badge");
  // The button, the icon and their texts can share a batch only if pictures and glyphs are in the
  // same texture.
  EXPECT_EQ(PaintCanvases().at(0).batches.size(), 1);

  Label(ScrollList(canvas, "List", 0, TopBand(-50, 100)).content, "Row", "Row", kBody, Band(0, 50));
  const auto batches = PaintCanvases().at(0).batches;
  ASSERT_EQ(batches.size(), 2);
  // The band is 100 high with its centre 50 below the top, so its clip starts at 1136 - 100 =
  // 1036.
  EXPECT_EQ(batches[1].clip, (Rect{0, 1036, 640, 100}));

  canvas.Add<CanvasGroup>().Alpha = 0;
  EXPECT_TRUE(PaintCanvases().empty());
}

TEST_F(Interface, AMeshEffectRewritesTheMeshWhileItIsLive) {
  struct Mark : MeshEffect {
    void ModifyMesh(GraphicMesh& mesh) override { mesh.vertices[0].extra = {7, 8}; }
  };
  Object& panel = Node(canvas, "Panel");
  panel.Add<Image>();
  // Painted once before the effect exists, so the later checks show that adding and disabling it
  // both renew a mesh that was already painted.
  PaintCanvases();
  Mark& mark = panel.Add<Mark>();
  EXPECT_THAT(PaintCanvases().at(0).vertices.at(0).extra, IsNear(7, 8));
  mark.SetEnabled(false);
  EXPECT_THAT(PaintCanvases().at(0).vertices.at(0).extra, IsNear(0, 0));
}

/// The picture that a backend ends up with.
Texture Patched(Texture texture) {
  // Pixels have four bytes. Those added here are zero, which is transparent, so parts that no
  // patch covers add nothing to the coverage measured later.
  texture.pixels.resize(texture.width * texture.height * 4);
  for (const auto& [corner, size, pixels] : texture.patches) {
    // A patch that is too wide would run on into the next row without leaving the buffer, which
    // the bounds checks of at() cannot notice.
    EXPECT_LE(corner.x + size.x, texture.width);
    for (int y = 0; y < size.y; ++y) {
      std::copy_n(&pixels.at(y * size.x * 4), size.x * 4,
                  &texture.pixels.at(((corner.y + y) * texture.width + corner.x) * 4));
    }
  }
  return texture;
}

TEST_F(Interface, EverySpriteIsPaintedEvenWhenTheAtlasRunsOutOfRoom) {
  for (const auto& file :
       std::filesystem::directory_iterator(App::Current().PackageDir() / "sprites")) {
    Icon(canvas, file.path().stem(), Center({}, {180, 180}));
  }
  const Texture atlas = Patched(*PaintCanvases().at(0).batches.at(0).texture);
  // More than 1024 x 1024 pixels shows that the sprites did outgrow a texture of that size, so the
  // test does reach the case it is named for.
  EXPECT_GT(atlas.width * atlas.height, 1024 * 1024);

  for (Image* image : canvas.FindAllBelow<Image>()) {
    // Taken after painting, when all sprites have their place, so that the coordinates belong to
    // the atlas examined here. Vertices 0 and 2 are opposite corners.
    const auto& corners = image->Mesh(2).vertices;
    float coverage = 0;
    // Samples a grid of 10 by 10 spots across the sprite and adds up their opacity. A sprite that
    // was left out would read as transparent and stay near 0.
    for (int i = 0; i < 100; ++i) {
      const Vec2 spot = Vec2(i % 10, i / 10) / 10.f;
      coverage += atlas.Sample(glm::mix(corners.at(0).uv, corners.at(2).uv, spot)).a;
    }
    EXPECT_GT(coverage, 1) << image->GetObject().Name();
  }
}

}  // namespace
}  // namespace pellow::test
