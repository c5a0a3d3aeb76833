/*
 * Builds the layer that popups open on, with its wallet, keys, settings button and loading cover,
 * and the plain message popup. RegisterPopup ties a builder to the path that the popup manager
 * gives for a kind, and other dialogs register through it too. The layer's builder hands the
 * manager references to its parts, which start out hidden where they are panels.
 */
#include "foundation/common_popup.h"
#include "foundation/panels.h"
#include "foundation/resource.h"
#include "foundation/screen_fit.h"
#include "ingame/offline_popup_behaviour.h"
#include "outgame/setting_panel.h"
#include "templates/kit/kit.h"
#include "templates/popups/popups.h"

namespace pellow::templates {
namespace {

WalletPanel& AddWallet(Object& parent) {
  Object& panel =
      Box(parent, "Wallet", palette::kNight.WithAlpha(0.6f), 32, TopLeft({130, -70}, {200, 64}))
          .GetObject();
  Icon(panel, "coin", Left({32, 0}, {56, 56}));
  auto& wallet = panel.Add<WalletPanel>();
  wallet._coin = Label(panel, "Coins", "0", kCaption, Stretch(64, 0, 16, 0));
  // Hidden only once its label is in place; whoever needs the wallet has to show it.
  wallet.Hide();
  return wallet;
}

KeyPanel& AddKeys(Object& parent) {
  Object& row = Row(parent, "Keys", 8, Top({0, -70}, {200, 64}));
  auto& panel = row.Add<KeyPanel>();
  for (int i = 0; i < 3; ++i) {
    // The keys are stored from left to right. Three of 56 with two gaps of 8 take 184 of the row's
    // 200.
    panel.keys.push_back(Icon(row, "key", Center({}, {56, 56})).GetObject());
  }
  panel.Hide();
  return panel;
}

SettingPanel& AddSettingPanel(Object& parent) {
  Object& area = Node(parent, "SettingPanel");
  auto& panel = area.Add<SettingPanel>();
  panel._settingBtn = IconButton(area, "PanelSettings", "settings", kRightCorner).button;
  panel.Hide();
  return panel;
}

void BuildPopupLayer(Object& root) {
  auto& manager = root.Add<QXPopupManager>();
  root.AddChild("OfflineWatch").Add<OfflinePopupBehaviour>();

  Object& canvas = ScreenCanvas(root, "Popups", Order::Popups);
  Object& safeArea = Node(canvas, "SafeArea");
  safeArea.Add<SafeAreaBounds>();
  manager._setting = AddSettingPanel(safeArea);
  // Small, and right in the corner, where no scene has a control.
  manager._showMaxMenuBtn =
      PlainButton(safeArea, "HiddenButton", BottomRight({-14, 14}, {28, 28})).button;

  // Later children are drawn over earlier ones: popups cover the settings button, the wallet and
  // the keys stay above the popups, and the loading cover, made last, lies over them all.
  manager._root = Node(canvas, "Root");
  manager._wallet = AddWallet(canvas);
  manager._key = AddKeys(canvas);
  // The manager gets the LoadingCover node, one step above the dimmer's picture, so that it
  // switches the whole cover.
  manager._loading = Dimmer(Node(canvas, "LoadingCover"), 1).GetObject().Parent();
}

void BuildCommonPopup(Object& root) {
  const auto [card, title] = DialogCard(PopupFrame(root).body, "", {520, 380});
  auto& popup = root.Add<CommonPopup>();
  popup._title = title;
  // The bottom inset of 160 leaves 20 above the answers, which reach up to 92 + 48 = 140.
  popup._description = Label(card, "Message", "", kBody.Sized(32), Stretch(44, 70, 44, 160));

  Object& answers = Row(card, "Answers", 20, BottomBand(92, 96));
  const ButtonParts no = SecondaryButton(answers, "No", "", Center({}, {220, 96}));
  const ButtonParts yes = PrimaryButton(answers, "Yes", "OK", Center({}, {220, 96}));
  popup._noBtn = no.button;
  popup._noTxt = no.label;
  popup._yesBtn = yes.button;
  popup._yesTxt = yes.label;
  // The popup starts as a notice with a single answer. A question has to make "No" active again.
  no.object.SetActive(false);
  // There is no close button: every notice is one that the player has to answer.
}

}  // namespace

void RegisterPopup(Popup kind, Builder build) {
  // The path comes from the manager's own PathOf, so a kind and its template can't get different
  // paths.
  Resources::RegisterTemplate(JoinPath(ResourcesData::BuildInPath, QXPopupManager::PathOf(kind)),
                              std::move(build));
}

void RegisterPopupLayer() {
  Resources::RegisterTemplate("BuildIn/Prefabs/PopupLayer", BuildPopupLayer);
  RegisterPopup(Popup::Common, BuildCommonPopup);
}

}  // namespace pellow::templates
