/*
 * Builds the settings, data consent and terms dialogs, and the list cell for a partner's link.
 * Each dialog is a card in a popup frame, filled with rows from LinkRow and SwitchRow or the large
 * switches of BigSwitch. The builders store the buttons, toggles and labels in the popup's
 * component, which gives them their behaviour. Heights are fixed, so a new row has to fit into
 * what its card has left.
 */
#include "engine/io/resources.h"
#include "outgame/config_popup.h"
#include "outgame/consent_popups.h"
#include "templates/kit/kit.h"
#include "templates/popups/popups.h"

namespace pellow::templates {
namespace {

constexpr float kRowHeight = 68;

/// A row on paper that leads somewhere else.
ButtonParts LinkRow(Object& parent, std::string name, const std::string& icon, std::string text) {
  ButtonParts row = PlainButton(parent, std::move(name), Band(0, kRowHeight));
  AddClick(row.button);
  Box(row.face, "Back", palette::kSand, 20);
  Icon(row.face, icon, Left({42, 0}, {36, 36}), palette::kLink);
  // The label is stored in the returned parts, so that a caller such as BuildPartnerLinkCell can
  // fill in its text later.
  row.label = &Label(row.face, "Label", std::move(text), kHeading.Sized(28).Flush(TextAlign::Left),
                     Stretch(78, 0, 60, 0));
  Icon(row.face, "next", Right({-34, 0}, {26, 26}), palette::kMuted);
  return row;
}

Toggle& SwitchRow(Object& parent, std::string name, std::string text, const Place& place) {
  // The row's name is formed before `name` is moved into the switch below. The other way round, it
  // would be built from a moved-from string.
  Object& row = Node(parent, name + "Row", place);
  Label(row, "Label", std::move(text), kHeading.Sized(30).Flush(TextAlign::Left),
        Stretch(8, 0, 120, 0));
  return Switch(row, std::move(name), Right({-56, 0}));
}

/// While its object shows, the button's lip takes the grey of the mask, so that a switch that is
/// off is grey all over.
class GreyLip : public Component {
 public:
  Ref<Image> lip;
  Color off = palette::kGrey.lip, on;

 protected:
  void OnEnable() override {
    // The lip is assigned after the component has been added, so both handlers have to cope with
    // its absence.
    if (lip) lip->SetColor(off);
  }
  void OnDisable() override {
    if (lip) lip->SetColor(on);
  }
};

struct SwitchParts {
  Button& button;
  Image& mask;
};

/// A green button that is greyed and struck through while its mask shows.
SwitchParts BigSwitch(Object& parent, const std::string& name, std::string icon, float x) {
  const ButtonParts parts = ChunkyButton(parent, name, {.tone = palette::kGreen, .icon = icon},
                                         Center({x, 22}, {150, 110}));
  // The mask reaches 1 past the face on each side and covers the icon too, which is why the icon
  // is drawn again on top of it, under the slash.
  Image& mask = Box(parts.face, "Off", palette::kGrey.bottom, 28, Stretch(-1));
  auto& greyLip = mask.GetObject().Add<GreyLip>();
  greyLip.lip = parts.object.FindChild("Lip")->Get<Image>();
  // Has to be set before the mask first hides, or the lip would take the default colour.
  greyLip.on = palette::kGreen.lip;
  Icon(mask.GetObject(), icon, Center({}, {62, 62}));
  Icon(mask.GetObject(), "slash", Center({}, {80, 80}));
  Label(parent, name + "Label", name, kHeading.Sized(26), Center({x, -66}, {190, 36}));
  return {parts.button, mask};
}

void BuildConfig(Object& root) {
  Object& card = DialogCard(PopupFrame(root).body, "Settings", {520, 680}).card;
  // High enough that its top covers the home screen's logo, which would peek out beside the title.
  card.Get<RectTransform>().SetAnchoredPosition({0, 70});
  auto& popup = root.Add<ConfigPopup>();
  popup._closeBtn = CloseButton(card, kCloseCorner).button;

  // The switches take 190, the four links 272 and the four gaps 48, together 510 of the column's
  // 550. The version line lies in the 64 left free below.
  Object& rows = Column(card, "Rows", 12, Stretch(40, 66, 40, 64));
  Object& switches = Node(rows, "Switches", Band(0, 190));
  // At 100 to either side, buttons 150 wide leave 50 between them.
  const SwitchParts sound = BigSwitch(switches, "Sound", "sound", -100);
  const SwitchParts vibration = BigSwitch(switches, "Vibration", "vibration", 100);
  popup._soundBtn = sound.button;
  popup._soundBtnMask = sound.mask;
  popup._vibeBtn = vibration.button;
  popup._vibeBtnMask = vibration.mask;

  popup._termsOfUseBtn = LinkRow(rows, "Terms", "document", "Terms of use").button;
  popup._privacyPolicyBtn = LinkRow(rows, "Privacy", "shield", "Privacy policy").button;
  popup._contactUsBtn = LinkRow(rows, "Contact", "mail", "Contact us").button;
  popup._dataSettingBtn = LinkRow(rows, "DataSetting", "settings", "Data settings").button;
  AbsorbSecondClick(*popup._dataSettingBtn);
  popup._versionText = Label(card, "Version", "", kNote, BottomBand(38, 30, 40));
}

void BuildPartnerLinkCell(Object& root) {
  // The root itself is the list's entry, so it needs the height of a row for a list to stack it
  // properly.
  Put(root, Band(0, kRowHeight));
  const ButtonParts row = LinkRow(root, "Partner", "link", "");
  auto& cell = root.Add<PartnerLinkCell>();
  cell._linkBtn = row.button;
  cell._btnText = row.label;
}

void BuildDataConsent(Object& root) {
  Object& card = DialogCard(PopupFrame(root).body, "Your data", {540, 880}).card;
  auto& popup = root.Add<GDPRConfigPopup>();
  Label(card, "Explanation",
        "Pellow keeps a record of how it is played, for these services. Each has a privacy page.",
        kBody.Sized(25), TopBand(-118, 100, 40));
  // Cells of 68 with gaps of 10 show four at a time, 302 of the 328, and further ones have to be
  // scrolled to. Measured from the card's top, the list ends at 502, the switch fills 517 to 587,
  // the delete button 614 to 690, and the "OK" button starts at 740.
  popup._scrollViewContent = ScrollList(card, "Partners", 10, TopBand(-338, 328, 40)).content;
  popup._shareMyDataToggle = SwitchRow(card, "Share", "Share my data", TopBand(-552, 70, 40));
  popup._deleteAllMyDataBtn =
      ChunkyButton(card, "Delete", {.tone = palette::kRed, .text = "Delete all my data"},
                   Top({0, -652}, {460, 76}))
          .button;

  popup._yesBtn = PrimaryButton(card, "Yes", "OK", Bottom({0, 92}, {260, 96})).button;
  // This line takes the same strip as the "OK" button, so only one of the two should show at a
  // time.
  popup._disableImageObject = Label(card, "SharingOff", "Sharing has to be on to play.",
                                    kBody.Colored(palette::kMuted), BottomBand(92, 96, 60))
                                  .GetObject();
}

void BuildTerms(Object& root) {
  Object& card = DialogCard(PopupFrame(root).body, "Welcome", {540, 620}).card;
  auto& popup = root.Add<ConfirmationOfTermsPopup>();
  // The description, two links and the switch take 322, and three gaps of 14 make it 364 of the
  // 394 available. The bottom inset of 160 keeps the rows above the button, whose top is at 140.
  Object& rows = Column(card, "Rows", 14, Stretch(40, 66, 40, 160));
  popup._description = Label(rows, "Description", "", kBody, Band(0, 110));
  popup._termsOfUseBtn = LinkRow(rows, "Terms", "document", "Terms of use").button;
  popup._privacyPolicyUseBtn = LinkRow(rows, "Privacy", "shield", "Privacy policy").button;
  popup._agreeAllToggle = SwitchRow(rows, "Agree", "I agree to both", Band(0, 76));
  popup._yesBtn = PrimaryButton(card, "Yes", "Play", Bottom({0, 92}, {260, 96})).button;
}

}  // namespace

void RegisterSettingsDialogs() {
  RegisterPopup(Popup::ConfigPopup, BuildConfig);
  RegisterPopup(Popup::GDPRConfigPopup, BuildDataConsent);
  RegisterPopup(Popup::ConfirmationOfTermsPopup, BuildTerms);
  // The cell is a part of a list and not a kind of popup, so it is registered by its path
  // directly.
  Resources::RegisterTemplate("BuildIn/Prefabs/Popup/GDPR/PartnerLinkCell", BuildPartnerLinkCell);
}

}  // namespace pellow::templates
