/*
 * Builds the skin scene: three tabs on top of a card, and in the card a scroller whose pages hold
 * cells in rows of three. AddPages hands the scroller a template, and BuildPage fills a page each
 * time that template is built. The page's SkinList gets its cells and a callback, FitCells, with
 * which it can ask for room for more. As on the home scene, the view's fields are wired first and
 * the presenter receives the view at the end.
 */
#include "outgame/skin/skin_presenter.h"
#include "outgame/skin/skin_scene_adapter.h"
#include "templates/board/board.h"
#include "templates/kit/kit.h"
#include "templates/outgame/outgame.h"

namespace pellow::templates {
namespace {

constexpr Vec2 kCardSize{592, 680};
constexpr Vec2 kCellSize{172, 256};
constexpr Vec2 kCellPitch{186, 280};
constexpr float kCellRadius = 26;

/// What a skin has to say stands in this strip, under its picture.
const Place kCellFoot = Bottom({0, 44}, {140, 48});

SkinCell& AddCell(Object& page, int index) {
  // The division by 3 is done in integers, to give the row. Index 0 lands at (-186, 140) and index
  // 5 at (186, -140).
  const Vec2 at = kCellPitch * Vec2(index % 3 - 1, 0.5f - static_cast<float>(index / 3));
  const ButtonParts tile =
      PlainButton(page, "Cell" + std::to_string(index + 1), Center(at, kCellSize));
  auto& cell = tile.object.Add<SkinCell>();
  cell._skinBtn = tile.button;

  Box(tile.face, "Lip", palette::kTile.lip, kCellRadius, Stretch(0, 12, 0, -6));
  cell._backgroundImage = Box(tile.face, "Tile", palette::kTile.bottom, kCellRadius);
  Object& frame = Node(tile.face, "Frame", Top({0, -100}, {152, 152}));
  cell._skinImage = Picture(frame, "Thumbnail", nullptr, Stretch());
  // It starts transparent, and keeps its place until the cell gives it a colour. It reaches 3
  // beyond the tile, with 3 more of radius to keep the corners parallel, and 8 below to take in
  // the lip.
  cell._outline =
      Outline(tile.face, "Outline", kTransparent, kCellRadius + 3, 6, Stretch(-3, -3, -3, -8));

  cell._checkImage = Box(tile.face, "Tick", palette::kSuccess, 99, Bottom({0, 44}, {48, 48}));
  Icon(cell._checkImage->GetObject(), "check", Center({}, {28, 28}));
  PopIn(cell._checkImage->GetObject());

  // A light veil sets the dark silhouette back a little, and keeps its shading.
  cell._hiddenOverlay =
      Box(tile.face, "Locked", Color::Hex(0xD2DCFF, 0.2f), kCellRadius).GetObject();
  // The lock keeps to a corner, off the shape that it keeps.
  Image& lock = Box(*cell._hiddenOverlay, "Lock", palette::kInk, 99, Top({58, -30}, {40, 40}));
  Icon(lock.GetObject(), "lock", Center({0, 1}, {22, 22}));
  cell._acquisitionStageText =
      Label(*cell._hiddenOverlay, "Stage", "", kHeading.Sized(26), kCellFoot);

  // All of the cell starts the video, so the green pill is only this button's look.
  const ButtonParts reward = PlainButton(tile.object, "Get", Stretch());
  cell._rewardBtn = reward.button;
  ChunkyButton(reward.face, "Pill", {.tone = palette::kGreen, .text = "Get", .icon = "play"},
               Bottom({0, 46}, {136, 56}))
      .button.SetEnabled(false);
  return cell;
}

/// Two rows of three at full size; beyond them, every cell shrinks so that the rows still fill the
/// page's height.
void FitCells(Object& root, SkinList& page, size_t count) {
  while (page._skinCells.size() < count) {
    page._skinCells.push_back(AddCell(root, static_cast<int>(page._skinCells.size())));
  }
  // Adding 2 rounds the division up: 6 cells need 2 rows, 7 need 3. With 9 cells the scale is 2/3,
  // and the rows stand at about 187, 0 and -187.
  const int rows = std::max(2, static_cast<int>(count + 2) / 3);
  const float scale = std::min(1.f, 2.f / static_cast<float>(rows));
  // Every cell is set again, including those already there, because an earlier count may have left
  // another scale. Cells beyond `count` are placed as well, not removed.
  for (size_t index = 0; index < page._skinCells.size(); ++index) {
    const Vec2 at = kCellPitch * scale *
                    Vec2(static_cast<float>(index % 3) - 1,
                         static_cast<float>(rows - 1) / 2 - static_cast<float>(index / 3));
    Object& cell = page._skinCells[index]->GetObject();
    cell.Get<RectTransform>().SetAnchoredPosition(at);
    cell.SetLocalScale(scale);
  }
}

void BuildPage(Object& root) {
  RectTransform& rect = Put(root, Stretch());
  auto& animator = root.Add<Animator>();
  // The state is a track for the page's position: 0.5 is the middle of the window, 0 and 1 are one
  // card's width to the left and to the right.
  animator.AddState("scroll", {.duration = 1, .pose = [&rect](float position) {
                                 rect.SetAnchoredPosition({(2 * position - 1) * kCardSize.x, 0});
                               }});

  auto& page = root.Add<SkinList>();
  page.animator = animator;
  for (int index = 0; index < 6; ++index) page._skinCells.push_back(AddCell(root, index));
  // The page may be asked to grow long after it was built, so the callback keeps the root, to
  // which new cells are added.
  page._fitCells = [&root](SkinList& list, size_t count) { FitCells(root, list, count); };
}

/// It shows only while there is a page in its direction.
void AddPageArrow(Object& card, PagedScroller& scroller, int step) {
  const ButtonParts arrow =
      IconButton(card, step > 0 ? "NextPage" : "PreviousPage", step > 0 ? "next" : "back",
                 Bottom({step * 96.f, 52}, {62, 60}));
  arrow.button.OnClick().Subscribe(
      scroller, [&scroller, step] { scroller.ScrollTo(scroller.Selection() + step); });
  // `arrow` ends with this function, so the object itself is captured and not the struct. With
  // three pages and the last selected, the next arrow would lead to 3, which is not below the
  // count, and it hides. That also keeps its click from asking for a page out of range.
  const auto refresh = [&scroller, &object = arrow.object, step] {
    const int page = scroller.Selection() + step;
    object.SetActive(page >= 0 && page < scroller.TotalCount());
  };
  scroller.OnSelectionChanged().Subscribe(arrow.object, refresh);
  // A new count can open or close the way on while the selection stays the same.
  scroller.OnTotalCountChanged().Subscribe(arrow.object, refresh);
}

SkinScrollView& AddPages(Object& card) {
  // The 92 at the bottom leave room for the dots and the arrows, whose tops reach 82. The mask
  // cuts off pages that stand to the side.
  Object& window = Node(card, "Pages", Stretch(0, 14, 0, 92));
  window.Add<RectMask>();
  auto& view = window.Add<SkinScrollView>();
  view.scroller = window.Add<PagedScroller>();
  view.PageContainer = window;
  view.PageTemplate = std::make_shared<Template>("Page", BuildPage);
  view._pageGroup = Node(card, "Indicators");

  PageDots(card, *view.scroller, Bottom({0, 50}, {120, 20}));
  AddPageArrow(card, *view.scroller, -1);
  AddPageArrow(card, *view.scroller, 1);
  return view;
}

/// A tab reaches down behind the card, which hides its lower corners.
SkinTabButton& AddTab(Object& sheet, const std::string& name, int column) {
  Object& root = Node(sheet, name, Top({column * 184.f, 38}, {176, 76}));
  const auto look = [&](const char* state, Color paper, Color ink, float height) -> Button& {
    const ButtonParts parts = PlainButton(root, state, Stretch());
    // A closed tab has a height of 68, so its paper starts 8 lower than that of an open one. The
    // label starts at the same line and stays centred on the part that shows. Both reach 40 below
    // the tab's rectangle.
    Box(parts.face, "Paper", paper, 26, Stretch(0, 76 - height, 0, -40));
    Label(parts.face, "Label", name, kHeading.Sized(30).Colored(ink),
          Stretch(8, 76 - height, 8, 0));
    return parts.button;
  };
  auto& tab = root.Add<SkinTabButton>();
  tab._grayBtn = look("Closed", palette::kNavy, palette::kMist, 68);
  tab._btn = look("Open", palette::kPaper.top, palette::kInk, 76);
  return tab;
}

}  // namespace

void BuildSkinScene(Object& scene) {
  AddStudio(scene);
  AddNutParameter(scene);
  scene.AddChild("Adapter").Add<SkinSceneAdapter>().IsDontDestroy = false;

  Object& hud = ScreenCanvas(scene, "Hud", Order::Hud);
  auto& view = hud.Add<SkinView>();
  Label(hud, "Title", "Skins", kTitle, TopBand(-kHeaderLine, 80, 140));
  view.BackBtn = IconButton(hud, "Back", "back", kLeftCorner).button;

  Object& sheet = Node(hud, "Sheet", Center({0, -60}, kCardSize));
  view._nutTabBtn = AddTab(sheet, "Nuts", -1);
  view._boltTabBtn = AddTab(sheet, "Bolts", 0);
  view._themeTabBtn = AddTab(sheet, "Themes", 1);
  // The card has to follow the tabs, since it is to cover their lower ends.
  view._scrollView = AddPages(Card(sheet, "Card", Stretch()));

  const ButtonParts claim = PrimaryButton(hud, "ClaimDiamond", "", Bottom({0, 80}));
  view._claimDiamondButton = claim.button;
  view._claimDiamondButtonText = claim.label;

  FadeIn(scene);
  scene.AddChild("Presenter").Add<SkinPresenter>()._view = view;
}

}  // namespace pellow::templates
