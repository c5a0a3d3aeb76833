// The popup layer: makes popups by kind and counts those that are open, during which the puzzle
// takes no touches. The loading scene brings it, and it stays for the life of the process.
#pragma once

#include <string>
#include <vector>

#include "engine/flow/tween.h"
#include "foundation/singleton.h"

namespace engine {
class Button;
}

namespace pellow {

class KeyPanel;
class SettingPanel;
class WalletPanel;

enum class Popup {
  Common = 0,
  ClearPopup = 1,
  NormalSkinPopup = 2,
  SpecialSkinPopup = 3,
  SelectBoxPopup = 4,
  ItemPopup = 5,
  ConfirmationOfTermsPopup = 6,
  ConfigPopup = 7,
  GDPRConfigPopup = 8,
  StageSpecialChoicePopup = 9,
  AskGoToHomePopup = 10,
  ContinuePopup = 14,
  RaceStartPopup = 15,
  RaceResultPopup = 16,
  RaceRankingPopup = 17,
  GetSkinPopup = 18,
  ResetConfirmationPopup = 19,
  ResetConsecutiveClearPopup = 20,
};

class QXPopupManager : public QXSingletonBehaviour<QXPopupManager> {
 public:
  /// Where the template of a kind is among the built-in resources, below "BuildIn".
  static std::string PathOf(Popup type);

  /// Empty when the kind has no template, or the template no T.
  template <class T>
  Ref<T> Create(Popup type, bool wallet = false) {
    const Object* popup = CreateObject(type, wallet);
    return popup ? popup->Find<T>() : nullptr;
  }

  int PopupCount() const { return _popupCount; }
  void IncreaseCount(Object& popup);
  void DecreaseCount();
  void RemoveAll();

  void ShowLoading() { _loading->SetActive(true); }
  void HideLoading() { _loading->SetActive(false); }
  bool IsLoading() const { return _loading->IsActive(); }

  void ShowWallet();
  void HideWallet();
  void ShowKey(int keyCount);
  void HideKey();
  void ShowSetting();
  void HideSetting();

  // Wired by the template.
  Ref<Object> _root;
  Ref<Object> _loading;
  Ref<WalletPanel> _wallet;
  Ref<KeyPanel> _key;
  Ref<SettingPanel> _setting;
  Ref<Button> _showMaxMenuBtn;

 private:
  void OnStart() override;
  Object* CreateObject(Popup type, bool wallet);
  void ArmMediationDebugger();

  int _tapShowMaxMenuCount = 0;
  bool _isValidShowMaxMenu = true;
  int _popupCount = 0;
  Tween _tween;
  float _fadeTime = 0.6f;
  std::vector<Ref<Object>> _displayedStack;
};

}  // namespace pellow
