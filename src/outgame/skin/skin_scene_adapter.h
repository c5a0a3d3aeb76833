// The skin screen's dealings with the rest of the game: the way in and out, the rewarded video and
// the analytics events.
#pragma once

#include <functional>

#include "database/schema/master_rows.h"
#include "engine/flow/stream.h"
#include "foundation/singleton.h"

namespace pellow {

/// On the message broker, when the screen is to close.
struct CloseSkinListMessage {
  int SkinId = 0;  ///< The selected nut skin.
};

class SkinSceneAdapter : public QXSingletonBehaviour<SkinSceneAdapter> {
 public:
  /// At every opening of the screen.
  void Init();

  /// Throws when the screen is open already.
  void OpenSkinScene();
  void CloseSkinScene(const CloseSkinListMessage& message);
  Stream<int> OnCloseAsObservable() const { return _onCloseSubject; }

  /// Throws for a skin that the player owns.
  void AcquireSkinByRewardedAd(const SkinDTO& skin, std::function<void()> onSuccess);
  /// Whether another skin of its type is selected.
  bool IsSkinChange(const SkinDTO& skin) const;
  void SendSelectGAEvent(int skinId);

 private:
  void Bind();

  bool _isOpeningScene = false;
  int _defalutSkinIdNut = 0, _defalutSkinIdBolt = 0, _defalutSkinIdTheme = 0;
  Subject<int> _onCloseSubject;
  Subscription _closing;
};

}  // namespace pellow
