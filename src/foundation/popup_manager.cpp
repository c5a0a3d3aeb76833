/*
 * Creates popups from templates and keeps two records of them: a count, and a list of references
 * for closing them all at once. CreateObject enters each new popup in both; DecreaseCount lowers
 * only the count, and references that have become empty are swept out at the next increase. The
 * wallet, key and setting panels are switched on and off here without being counted.
 */
#include "foundation/popup_manager.h"

#include <map>

#include "engine/flow/timers.h"
#include "engine/ui/button.h"
#include "foundation/panels.h"
#include "foundation/resource.h"
#include "integration/analytics_service.h"
#include "outgame/setting_panel.h"
#include "platform/clients.h"
#include "services/player_service.h"

namespace pellow {
namespace {

constexpr int kTapsForDebugger = 30;
constexpr float kSecondsForDebugger = 30;

// File names do not always follow the enumerators, as "CmnPopup" shows, and some lie in
// subfolders. A new kind needs a row here, or PathOf throws std::out_of_range.
const std::map<Popup, const char*> _path{
    {Popup::Common, "CmnPopup"},
    {Popup::ClearPopup, "ClearPopup"},
    {Popup::NormalSkinPopup, "NormalSkinPopup"},
    {Popup::SpecialSkinPopup, "SpecialSkinPopup"},
    {Popup::SelectBoxPopup, "SelectBoxPopup"},
    {Popup::ItemPopup, "ItemPopup"},
    {Popup::ConfirmationOfTermsPopup, "GDPR/ConfirmationOfTermsPopup"},
    {Popup::ConfigPopup, "GDPR/ConfigPopup"},
    {Popup::GDPRConfigPopup, "GDPR/GDPRConfigPopup"},
    {Popup::StageSpecialChoicePopup, "StageSpecialChoicePopup"},
    {Popup::AskGoToHomePopup, "AskGoToHomePopup"},
    {Popup::ContinuePopup, "ContinuePopup"},
    {Popup::RaceStartPopup, "Race/RaceStartPopup"},
    {Popup::RaceResultPopup, "Race/RaceResultPopup"},
    {Popup::RaceRankingPopup, "Race/RaceRankingPopup"},
    {Popup::GetSkinPopup, "GetSkinPopup"},
    {Popup::ResetConfirmationPopup, "ResetConfirmationPopup"},
    {Popup::ResetConsecutiveClearPopup, "ResetConsecutivePopup"},
};

}  // namespace

std::string QXPopupManager::PathOf(Popup type) {
  return JoinPath(ResourcesData::PopupPath, _path.at(type));
}

void QXPopupManager::OnStart() {
  HideLoading();
  ArmMediationDebugger();
}

Object* QXPopupManager::CreateObject(Popup type, bool wallet) {
  const TemplatePtr source = QXResource::LoadPrefab(PathOf(type));
  // Leaving before the wallet and the count are touched means a failed load changes nothing on the
  // screen.
  if (!source) return nullptr;
  if (wallet) _wallet->Show();
  Object& popup = Instantiate(source, _root);
  IncreaseCount(popup);
  return &popup;
}

void QXPopupManager::IncreaseCount(Object& popup) {
  ++_popupCount;
  std::erase(_displayedStack, nullptr);
  _displayedStack.push_back(popup);
}

void QXPopupManager::DecreaseCount() {
  // Stops at 0, so a decrease that comes after RemoveAll cannot make the count negative.
  _popupCount = std::max(_popupCount - 1, 0);
  Resources::ReleaseUnused();
}

void QXPopupManager::RemoveAll() {
  _popupCount = 0;
  // The member is emptied before the first Destroy, so the loop walks a list that nothing else can
  // change.
  for (Object* popup : std::exchange(_displayedStack, {})) {
    if (popup) popup->Destroy();
  }
  Resources::ReleaseUnused();
}

void QXPopupManager::ShowWallet() {
  // The amount is read at this moment, so the panel shows the current coins each time it is opened
  // this way.
  _wallet->Init(PlayerService::I()->Coin());
  _wallet->Show();
}

void QXPopupManager::ShowKey(int keyCount) {
  _key->Init(keyCount);
  _key->Show();
}

void QXPopupManager::HideWallet() { _wallet->Hide(); }
void QXPopupManager::HideKey() { _key->Hide(); }
void QXPopupManager::ShowSetting() { _setting->Show(); }
void QXPopupManager::HideSetting() { _setting->Hide(); }

// Testers reach the mediation's debugger by drumming on an invisible button just after launch.
void QXPopupManager::ArmMediationDebugger() {
  _showMaxMenuBtn->OnClick().Subscribe(this, [this] {
    // Each tap counts, even one that returns here. The 29th still returns, while the 30th and each
    // later one open the debugger until the timer clears the flag.
    if (++_tapShowMaxMenuCount < kTapsForDebugger || !_isValidShowMaxMenu) return;
    platform::Clients::Current().mediation.ShowDebugger();
    AnalyticsService::I()->SendShowMaxDebugMenuEvent();
  });
  // When time runs out, the flag shuts the way in and the button itself disappears.
  Timer(kSecondsForDebugger).Subscribe(this, [this] {
    _isValidShowMaxMenu = false;
    _showMaxMenuBtn->GetObject().SetActive(false);
  });
}

}  // namespace pellow
