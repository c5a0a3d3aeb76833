/*
 * Registers the templates of the developer menu's list and entries, and puts the menu itself into
 * a scene. RegisterDeveloperLists ties each builder to a resource path; a builder fills the root
 * it is given with controls and hands them to the item component it adds there. AddDeveloperTools
 * makes the presenter, the recorder, the menu with its canvas, and the pages, which all share the
 * menu's Root.
 */
#include "templates/debug/developer_tools.h"

#include "debug/menu/debug_presenter.h"
#include "debug/pages/play_pages.h"
#include "debug/pages/service_pages.h"
#include "debug/pages/stage_master_test.h"
#include "debug/pages/time_pages.h"
#include "debug/recorder/user_mouse_recorder.h"
#include "engine/io/resources.h"
#include "foundation/resource.h"
#include "templates/kit/kit.h"

namespace pellow::templates {
namespace {

using namespace DebugMenu;

// The entries' titles are white, so this is the one dark sheet of the game.
constexpr Tone kSheet{palette::kNavy, Color::Hex(0x1C2560), palette::kNight};
constexpr Color kEntry = Color::Hex(0x3B4BA3);
constexpr float kLine = 66, kTwoLines = 120;

/// The lower line of an entry that has two.
Place Controls(float right) { return Stretch(18, 54, right, 12); }

/// Gives an entry its plate and its title, which leaves `room` for controls on its right.
template <class Item>
Item& Entry(Object& root, float height, float room = 20) {
  Put(root, Band(0, height, 18));
  Box(root, "Plate", kEntry, 18);
  auto& item = root.Add<Item>();
  const LabelStyle style{kWhite, {.size = 26, .weight = FontWeight::Bold, .readsTags = false}};
  // A one-line title fills the height of the entry. With two lines the bottom margin is 120 - 56 =
  // 64, which keeps the title in the top 56 and leaves the rest to the controls.
  const float below = height == kLine ? 0 : height - 56;
  item._title = Label(root, "Title", "", style.Flush(TextAlign::Left), Stretch(20, 0, room, below));
  return item;
}

/// Makes the whole entry its button.
void MakePressable(DebugItem& item) {
  // Entry has to run first: it makes the plate child 0, and the handler below finds it by that
  // index. A child put before the plate would break the lookup.
  Object& root = item.GetObject();
  item._btn = root.Add<Button>();
  item._btn->Pressed().Subscribe(root, [&plate = root.Child(0).Get<Image>()](bool pressed) {
    plate.SetColor(pressed ? palette::kBlue.bottom : kEntry);
  });
}

Button& OkButton(Object& root) {
  return PrimaryButton(root, "OK", "OK", BottomRight({-66, 39}, {96, 56})).button;
}

void BuildButtonEntry(Object& root) { MakePressable(Entry<DebugItem>(root, kLine)); }

void BuildToggleEntry(Object& root) {
  // The switch is centred 62 from the right edge and is 88 wide, so it reaches 106 inwards; a room
  // of 130 keeps the title 24 away from it.
  auto& item = Entry<DebugToggleItem>(root, kLine, 130);
  item._toggle = Switch(root, "Switch", Right({-62, 0}, {88, 46}));
  // It only shows the state: a press on it goes to the entry.
  item._toggle->SetEnabled(false);
  MakePressable(item);
}

// Fits an item type that has `_title`, `_input` and `_btn`; both field items are built from it.
template <class Item>
void BuildFieldEntry(Object& root) {
  auto& item = Entry<Item>(root, kTwoLines);
  item._input = InputBox(root, "Field", Controls(128));
  item._btn = OkButton(root);
}

void BuildPlusMinusEntry(Object& root) {
  auto& item = Entry<DebugChangeValueItem>(root, kLine, 190);
  item._minus = IconButton(root, "Minus", "minus", Right({-132, 0}, {76, 52})).button;
  item._plus = IconButton(root, "Plus", "plus", Right({-48, 0}, {76, 52})).button;
}

void BuildSliderEntry(Object& root) {
  auto& item = Entry<DebugSliderItem>(root, kTwoLines);
  // The right margin of 128 clears the OK button, whose left edge lies 66 + 48 = 114 from the
  // right.
  Object& controls = Node(root, "Controls", Controls(128));
  item._slider = SliderBar(controls, "Slider", 0, 100, Stretch(20, 0, 160, 0));
  item._input = InputBox(controls, "Field", Right({-62, 0}, {124, 54}));
  item._btn = OkButton(root);
}

void BuildList(Object& root) {
  Put(root, Stretch());
  Dimmer(root, 0.6f);
  Object& card = Card(root, "Card", Stretch(24, 20, 24, 72), kSheet);
  auto& list = root.Add<DebugListView>();
  Icon(card, "wrench", TopLeft({46, -46}, {40, 40}), palette::kYellow);
  list._heading = Label(card, "Heading", "Developer", kTitle.Sized(34).Flush(TextAlign::Left),
                        TopBand(-46, 56, 82));
  list._closeBtn = CloseButton(card, TopRight({-48, -46}, {58, 62})).button;
  list._scroll = ScrollList(card, "Entries", 8, Stretch(0, 84, 0, 20)).area;

  // The card grows from 96 percent as the list opens, in unscaled time so that a slowed or halted
  // game clock does not hold it up.
  card.SetLocalScale(0.96f);
  TweenScale(card, 1, 0.12f).SetEase(Ease::OutQuad).SetUnscaled();
}

// Each page takes its Root from the menu here, so menu.Root has to be set before the first call.
// Menus keeps the order of the calls.
template <class Page>
Page& AddPage(MainMenu& menu) {
  auto& page = menu.GetObject().AddChild("Page").Add<Page>();
  page.Root = menu.Root;
  menu.Menus.emplace_back(page);
  return page;
}

}  // namespace

void RegisterDeveloperLists() {
  const auto add = [](const char* name, Builder build) {
    Resources::RegisterTemplate(
        JoinPath(ResourcesData::BuildInPath, JoinPath(ResourcesData::Debug, name)), build);
  };
  add("DebugList", BuildList);
  add("DebugItem", BuildButtonEntry);
  add("DebugToggleItem", BuildToggleEntry);
  add("DebugInputFIeldItem", BuildFieldEntry<DebugInputFIeldItem>);
  add("DebugInputTextFieldItem", BuildFieldEntry<DebugInputTextFieldItem>);
  add("DebugChangeValueItem", BuildPlusMinusEntry);
  add("DebugSliderItem", BuildSliderEntry);
}

void AddDeveloperTools(Object& scene) {
  // The presenter comes first, so that a duplicate is gone before the rest of it comes to life.
  Object& tools = scene.AddChild("DeveloperTools");
  tools.Add<DebugPresenter>();
  tools.Add<UserMouseRecorder>()._config = std::make_shared<UserMouseRecorderConfigData>();

  Object& canvas = ScreenCanvas(tools, "Canvas", Order::Developer);
  auto& menu = tools.Add<MainMenu>();
  menu.Root = Node(canvas, "Lists");
  // No scene has a control in this corner.
  menu._btn = ChunkyButton(canvas, "Developer", {.tone = palette::kPurple, .icon = "wrench"},
                           BottomLeft({28, 31}, {44, 48}))
                  .button;

  AddPage<DebugMenu::Player>(menu);
  AddPage<InGame>(menu);
  AddPage<DebugMenu::Booster>(menu);
  AddPage<Reward>(menu);
  AddPage<Mission>(menu);
  AddPage<MasterData>(menu);
  AddPage<StageMasterTest>(menu);
  AddPage<Ad>(menu);
  // The page is kept at hand because it needs a link to ManualTimeMenu, which is added last.
  auto& time = AddPage<Time>(menu);
  AddPage<Crashlytics>(menu);
  time._manualTimeMenu = AddPage<ManualTimeMenu>(menu);
}

}  // namespace pellow::templates
