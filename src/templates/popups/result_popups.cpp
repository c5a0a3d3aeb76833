/*
 * Builds the three popups that follow a win: the result, a gift skin and the offer of a special
 * stage. Each builder makes a frame, adds the popup's component to the root, and fills the
 * component's fields with the parts it creates. Parts that share a place are alternatives, and the
 * component decides which of them shows. The result popup is also given the positions between
 * which its gifts and missions can trade places, worked out here from the sizes of the cards.
 */
#include <cmath>
#include <limits>

#include "ingame/result/clear_popup.h"
#include "ingame/result/get_skin_popup.h"
#include "ingame/stage_special_choice_popup.h"
#include "templates/ingame/battery.h"
#include "templates/ingame/flourishes.h"
#include "templates/kit/kit.h"
#include "templates/popups/festive.h"
#include "templates/popups/mission_panel.h"
#include "templates/popups/popups.h"

namespace pellow::templates {
namespace {

// From the top: the banner, a stack of two gift cards and the mission panel, and the next button.
const Place kBanner = Band(428, 130, -30);
constexpr float kStackTop = 316, kStackGap = 32;
constexpr Vec2 kGiftCardSize{kMissionPanelSize.x, 118};
constexpr float kGiftSpacing = 24;
// Two cards of 118 and the gap of 24 make 260. With the missions and kStackGap the stack is 584
// high and runs from 316 down to -268, which leaves 54 above the next button.
constexpr float kGiftsHeight = 2 * kGiftCardSize.y + kGiftSpacing;
const Place kWayOn = Center({0, -376}, {320, 108});

// The popups that offer something.
const Place kAccept = Center({0, -270}, {320, 108});
const Place kDecline = Center({0, -376});

/// A banner half over the dimmed header would cut "Level" in two. Where the banner reaches into the
/// header it rises to stand on the header line and cover it whole; lower down it stays where the
/// popup's layout puts it.
class ClearOfHeader : public Component {
  static constexpr float kTiltDegrees = 2;

  // Running late in the frame lets it correct whatever position the popup has set during that
  // frame.
  void OnLateFrame() override {
    RectTransform& rect = GetObject().Get<RectTransform>();
    const Vec2 position = rect.AnchoredPosition();
    // A height other than the one last written here must come from the popup, so it becomes the
    // new wish. Without this test the raised position would be taken for the wish, and the banner
    // could not come down again. `_placed` starts as NaN, which equals nothing, so the first frame
    // always takes the popup's height.
    if (position.y != _placed) _wanted = position.y;

    const Vec2 canvas = GetObject().Parent()->Get<RectTransform>().Size();
    const Vec2 size = rect.Size();
    // The rectangle's size leaves out the slant, so the rise of the higher end is added: a banner
    // 780 wide gains 390 * tan(2 degrees), about 13.6.
    const float tilt = size.x / 2 * std::tan(glm::radians(kTiltDegrees));
    // The distance from the top of the screen to the banner's higher end. On a canvas 1400 high, a
    // banner 130 high at 428 gives 700 - 493 - 13.6 = 193.4.
    const float top = canvas.y / 2 - (_wanted + size.y / 2) - tilt;
    // Covering, it hangs from the top of the screen with its higher end just inside.
    const float covering = canvas.y / 2 - size.y / 2 - tilt - 2;
    _placed = top >= kHeaderBottom ? _wanted : covering;
    if (_placed != position.y) rect.SetAnchoredPosition({position.x, _placed});
  }

  float _wanted = 0, _placed = std::numeric_limits<float>::quiet_NaN();
};

/// The battery waits for the banner, and comes up as its count begins.
constexpr float kBatteryDelay = 0.72f;

ClearPopupProgressBar& GiftBar(Object& column, float delay) {
  Object& slot = Node(column, "Gift", Center({}, kGiftCardSize));
  Object& card = Card(slot, "Card", Stretch(), palette::kPaper, 30);
  // The card pops in inside its slot. The column lays out the slot, which the animation leaves
  // alone.
  PopIn(card, delay);

  auto& bar = slot.Add<ClearPopupProgressBar>();
  bar._giftProgressContainer = slot;
  Object& tile = Box(card, "Tile", palette::kTile.bottom, 22, Left({60, 0}, {98, 98})).GetObject();
  bar._giftProgressThumbnail = Picture(tile, "Skin", nullptr, Stretch(4));
  bar._giftProgressText =
      Label(card, "Goal", "", kHeading.Sized(27).Flush(TextAlign::Left), Stretch(130, 12, 26, 66));
  const ProgressParts gauge = ProgressBar(card, "Gauge", Stretch(128, 58, 26, 20));
  bar._giftProgressBarImage = gauge.fill;
  bar._stageTextInGauge = gauge.label;
  return bar;
}

void AddWinStreak(ClearPopup& popup, Object& body) {
  Object& root = Node(body, "WinStreak", Center({0, 10}));
  PopIn(root, kBatteryDelay);
  popup._batteryRootRectTransform = root.Get<RectTransform>();
  popup._batteryView = Battery(root, Center());

  // What belongs to the battery is on it, and goes when it hides.
  Object& battery = popup._batteryView->GetObject();
  // The children are scaled as well, so their sizes below are in the battery's units: the radiance
  // of 290 comes out 551 across, and the caption lies 114 below the centre. The scale is on the
  // battery and not on the root, which PopIn animates.
  battery.SetLocalScale(1.9f);
  // Added after the battery's own pictures, it has to be moved to the front of the list to be
  // drawn behind them.
  Radiance(battery, Center({}, {290, 290})).MoveToFirstSibling();
  popup._winStreakText =
      Label(battery, "Caption", "", kCaption.Sized(21).Outlined(palette::kNavy, 2.5f),
            Center({0, -60}, {220, 30}));
}

void AddGiftsAndMissions(ClearPopup& popup, Object& body) {
  Object& gifts = Column(body, "Gifts", kGiftSpacing, Center({}, {kGiftCardSize.x, kGiftsHeight}));
  popup._giftProgressRectTransform = gifts.Get<RectTransform>();
  // The list is evaluated from left to right, so the first bar is the upper card. The second
  // follows it by 0.07 seconds.
  popup._clearPopupProgressBars = {GiftBar(gifts, 0), GiftBar(gifts, 0.07f)};

  Object& missions = Node(body, "Missions", Center({}, kMissionPanelSize));
  popup._dailyMissionRootRectTransform = missions.Get<RectTransform>();
  popup._dailyMissionVM = MissionPanel(missions);

  const float missionsHeight = kMissionPanelSize.y;
  // Either block can be on top. With the gifts above, the centres are 186 for the gifts and -122
  // for the missions; with the missions above, 170 for the missions and -138 for the gifts. Both
  // orders end at -268. Only the heights are set, and x stays as the popup has it.
  popup.SkinTopPosition.y = kStackTop - kGiftsHeight / 2;
  popup.DailyMissionBottomPosition.y = kStackTop - kGiftsHeight - kStackGap - missionsHeight / 2;
  popup.DailyMissionTopPosition.y = kStackTop - missionsHeight / 2;
  popup.SkinBottomPosition.y = kStackTop - missionsHeight - kStackGap - kGiftsHeight / 2;
}

void BuildClearPopup(Object& root) {
  Object& body = FestiveFrame(root, /*fadesIn=*/true);
  auto& popup = root.Add<ClearPopup>();
  AddWinStreak(popup, body);
  AddGiftsAndMissions(popup, body);
  popup.BatteryRootPositionVector2.y = 290;

  const RibbonParts blue = Ribbon(body, "BlueBanner", "", kBanner, palette::kBlue);
  popup._messageBannerV101 = blue.band;
  popup._messageBannerTextV101 = blue.label;
  blue.object.Add<ClearOfHeader>();
  // Both banners have the same place, and each has its own ClearOfHeader because each may be the
  // one that shows.
  const RibbonParts red = Ribbon(body, "Praise", "", kBanner);
  red.object.Add<ClearOfHeader>();
  popup._messageBannerV103 = red.band;
  popup._messageBannerTextV103 = red.label;

  const ButtonParts next = PrimaryButton(body, "Next", "", kWayOn);
  AbsorbSecondClick(next.button);
  popup._nextButtonWithoutClaim = next.button;
  popup._nextButtonWithoutClaimText = next.label;
  // Added to the root after the body, so that the reward covers the banners and the button too.
  popup._rewardPopup = MissionReward(root);
}

Image& AddPrize(Object& body, SpritePtr sprite, float side) {
  Object& prize = Node(body, "Prize", Center({0, 24}));
  Radiance(prize, Center({}, {600, 600}));
  AddConfettiBurst(prize);
  // The sprite may be null, as for the gift skin, whose picture is set later through the returned
  // image.
  Image& picture = Picture(prize, "Picture", std::move(sprite), Center({}, Vec2(side)));
  PopIn(picture.GetObject(), 0.08f);
  Rock(picture.GetObject());
  return picture;
}

void BuildGetSkinPopup(Object& root) {
  Object& body = PopupFrame(root, 1).body;
  auto& popup = root.Add<GetSkinPopup>();
  popup._giftThumbnailImage = AddPrize(body, nullptr, 290);
  popup._messageText = Headline(body, "", palette::kGold).label;

  // "Claim" and "Take" lie on the same spot. The first goes with "NoThanks" as a pair, and the
  // second stands for the case without a claim.
  const ButtonParts claim = ChunkyButton(body, "Claim", {palette::kGreen, " ", "video"}, kAccept);
  const ButtonParts decline = LinkButton(body, "NoThanks", "", kDecline, palette::kMist);
  const ButtonParts take = PrimaryButton(body, "Take", "", kAccept);
  AbsorbSecondClick(decline.button);
  popup._claimButton = claim.button;
  popup._claimButtonText = claim.label;
  popup._nextButtonWithClaim = decline.button;
  popup._nextButtonWithClaimText = decline.label;
  popup._nextButtonWithoutClaim = take.button;
  popup._nextButtonWithoutClaimText = take.label;
}

void BuildSpecialChoice(Object& root) {
  Object& body = FestiveFrame(root, /*fadesIn=*/false);
  auto& popup = root.Add<StageSpecialChoicePopup>();
  AddPrize(body, SpriteNamed("star"), 250);

  const RibbonParts ribbon = Headline(body, "", palette::kPurple);
  popup._descriptionBanner = ribbon.band;
  popup._specialStageDescription = ribbon.label;

  const ButtonParts yes = PrimaryButton(body, "Yes", "", kAccept);
  const ButtonParts no = LinkButton(body, "No", "", kDecline, palette::kMist);
  AbsorbSecondClick(yes.button);
  AbsorbSecondClick(no.button);
  popup._yesBtn = yes.button;
  popup._yesButtonText = yes.label;
  popup._noBtn = no.button;
  popup._noButtonText = no.label;
  // A group on this button alone lets it fade apart from "Yes".
  popup._cancelButtonCanvasGroup = no.object.Add<CanvasGroup>();
}

}  // namespace

void RegisterResultPopups() {
  RegisterPopup(Popup::ClearPopup, BuildClearPopup);
  RegisterPopup(Popup::GetSkinPopup, BuildGetSkinPopup);
  RegisterPopup(Popup::StageSpecialChoicePopup, BuildSpecialChoice);
  // The mission reward belongs to the result popup, so its thumbnails are registered along with
  // it.
  RegisterRewardThumbnails();
}

}  // namespace pellow::templates
