/*
 * Builds the daily mission panel and the full-cover view of its reward, and registers the reward
 * thumbnails. The panel's view holds the labels and icons, and its view model holds the view; the
 * caller receives the view model or the reward popup and keeps it. One table of items feeds both
 * the reward's icons and the thumbnail paths, so the two agree.
 */
#include "templates/popups/mission_panel.h"

#include "foundation/resource.h"
#include "services/booster_service.h"
#include "templates/ingame/flourishes.h"
#include "templates/kit/kit.h"
#include "templates/popups/festive.h"

namespace pellow::templates {
namespace {

constexpr int kMissionRows = 3;
constexpr float kHeaderHeight = 80;

struct ItemArt {
  ItemType type;
  int id;
  const char* sprite;
};

// An item added here gets its picture in the reward popup and under its thumbnail path alike. The
// pair of type and id identifies it.
constexpr ItemArt kItems[] = {
    {ItemType::Booster, static_cast<int>(BoosterType::RevertMove), "booster_undo"},
    {ItemType::Booster, static_cast<int>(BoosterType::AddContainer), "booster_add_bolt"},
    {ItemType::Coin, 0, "coin"},
};

MissionView& MissionRow(Object& list) {
  Object& row = Box(list, "Mission", palette::kSand, 16, Band(0, 54, 12)).GetObject();
  auto& view = row.Add<MissionView>();
  const LabelStyle style = kHeading.Sized(27);
  view._missionTitle =
      Label(row, "Title", "", style.Flush(TextAlign::Left), Stretch(20, 0, 130, 0));

  // On a dark pill, because the orange of the progress is faint on sand.
  Object& progress =
      Box(row, "Progress", palette::kInk, 19, Right({-62, 0}, {104, 38})).GetObject();
  view._progressInfo = progress;
  view._countText =
      Label(progress, "Count", "", style.Sized(24).Colored(kWhite), Stretch(8, 0, 8, 0));
  // The tick is added after the count and reaches 1 beyond the pill on each side, with a radius of
  // 20 against 19, so it hides both completely. As a child of the pill it also disappears with it.
  Image& tick = Box(progress, "Done", kWhite, 20, Stretch(-1));
  tick.SetGradient({palette::kGreen.top, palette::kGreen.bottom});
  Icon(tick.GetObject(), "check", Stretch(5));
  view._checkIcon = tick.GetObject();
  return view;
}

RewardItemView& GiftIcon(Object& header) {
  Object& place = Node(header, "Prize", Left({54, 0}, {60, 60}));
  auto& view = place.Add<RewardItemView>();
  // The silhouette and the gift fill the same square, and the gift is added second so that it lies
  // on top. The view can switch each of them by itself.
  view._giftSilhouetteIcon = Icon(place, "gift", Stretch(), kBlack.WithAlpha(0.3f)).GetObject();
  view._giftSilhouetteIcon->SetName("Silhouette");
  view._giftIcon = Icon(place, "gift", Stretch()).GetObject();
  return view;
}

Text& Countdown(Object& header) {
  Object& pill =
      Box(header, "TimeLeft", palette::kBlue.lip.WithAlpha(0.6f), 20, Right({-94, 0}, {152, 40}))
          .GetObject();
  Icon(pill, "clock", Left({22, 0}, {26, 26}));
  return Label(pill, "Time", "", kNote.Colored(kWhite), Stretch(38, 0, 10, 0));
}

DailyMissionShineEffect& Shine(Object& sheet) {
  auto& shine = sheet.Add<DailyMissionShineEffect>();
  // Each panel makes a material of its own, so that no two panels share one.
  shine.m_EffectMaterial = std::make_shared<Material>(Shading::CanvasShine);
  shine.SetRotation(50);
  shine.SetWidth(0.16f);
  shine.SetBrightness(0.75f);
  shine.SetHighlight(0.4f);
  return shine;
}

}  // namespace

// The card is blue, because a shine would not show on paper.
DailyMissionVM& MissionPanel(Object& parent) {
  Object& card = Card(parent, "MissionPanel", Center({}, kMissionPanelSize), palette::kBlue);
  card.Add<CanvasGroup>();
  auto& view = card.Add<DailyMissionView>();
  // This relies on Card making a child named "Sheet", since the shine goes on that surface and not
  // on the card's root.
  view._shinyEffect = Shine(*card.FindChild("Sheet"));

  Object& header = Node(card, "Header", TopBand(-kHeaderHeight / 2 - 1, kHeaderHeight));
  view._rewardItemView = GiftIcon(header);
  LabelStyle title = kCaption.Sized(33).Flush(TextAlign::Left);
  title.text.shadowColor = palette::kBlue.lip;
  // The insets keep the heading clear of its neighbours: the gift ends 84 from the left and the
  // text starts at 96, while the countdown starts 170 from the right and the text stops at 180.
  Label(header, "Heading", "Daily missions", title, Stretch(96, 0, 180, 0));
  view._remainingTimeText = Countdown(header);

  Image& paper = Box(card, "Paper", palette::kPaper.top, 26, Stretch(9, kHeaderHeight, 9, 9));
  Object& list = Column(paper.GetObject(), "List", 8);
  // Rows are stored from top to bottom. Three of 54 with two gaps of 8 take 178 of the paper's
  // 203, so a fourth would not fit.
  for (int i = 0; i < kMissionRows; ++i) view._missionViews.push_back(MissionRow(list));

  auto& viewModel = card.Add<DailyMissionVM>();
  viewModel._view = view;
  return viewModel;
}

DailyMissionRewardPopup& MissionReward(Object& parent) {
  Object& root = Node(parent, "Reward");
  root.Add<CanvasGroup>();
  auto& popup = root.Add<DailyMissionRewardPopup>();
  // Added first and fully opaque, so that it hides the popup below but none of the reward.
  Dimmer(root, 1);

  AddConfettiBurst(root);
  Object& prize = Node(root, "Prize", Center());
  Radiance(prize, Center({}, {600, 600}));
  popup._itemIcon = Icon(prize, "gift", Center({}, {210, 210}));
  // The icon rocks while its parent, the prize, grows, so the two animations never write to the
  // same object.
  Rock(popup._itemIcon->GetObject());
  popup._itemCountText = Label(prize, "Amount", "", kDisplay.Outlined(palette::kNavy, 6),
                               Center({0, -180}, {300, 100}));
  Headline(root, "Missions complete!", palette::kPurple);

  // Only the prize grows, from nothing to slightly over full size and back. The ribbon and the
  // confetti are its siblings and keep their scale.
  const auto open = [&prize](float progress) {
    prize.SetLocalScale(Eased(Ease::OutBack, progress));
  };
  root.Add<Animator>().AddState("Open", {.duration = 0.5f, .pose = open});
  for (const auto& [type, id, sprite] : kItems) {
    popup._itemIcons.push_back({type, id, SpriteNamed(sprite)});
  }
  return popup;
}

void RegisterRewardThumbnails() {
  for (const ItemArt& item : kItems) {
    Resources::Register<Sprite>(
        JoinPath(ResourcesData::BuildInPath, RewardUtil::GetThumbPath(item.type, item.id)),
        [item] { return SpriteNamed(item.sprite); });
  }
}

}  // namespace pellow::templates
