// The player's profile: the one row of the table `player_info`. Process-wide.
//
// It keeps nothing of its own. Every property reads the cached row when asked, and every change is
// in the file when its operation returns.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace pellow {

class PlayerService : public Singleton<PlayerService> {
 public:
  /// Fills a new profile with its first values, and brings an older one up to date.
  void Init();

  // Settings and consents.
  bool Sound() const;
  bool Vibe() const;
  bool Noti() const;
  float SeVolume() const;
  float BgmVolume() const;
  bool IsAgreeServiceTerms() const;
  bool IsShareMyData() const;
  void SwitchEnableSound();
  void SwitchEnableVibe();
  void SetNoti(bool enable);
  void SetSeVolume(float val);
  void SetBgmVolume(float val);
  void SetAgreeServiceTerms(bool agree);
  void SetShareMyData(bool isShare);

  // Progress. Both numbers count from 1 and name the next stage of their kind.
  int CurrentStageNum() const;
  int PlayerCurrentSpecialStageOrder() const;
  /// The normal stages before the current one; never negative.
  int ClearedStageCount() const;
  /// Whether the next visit of the in-game scene plays the special stage.
  bool IsSpecialLevel() const;
  void InCreaseCurrentStageNum();
  void IncrementPlayerCurrentSpecialStageOrder();
  void SetSpecialLevelFlag(bool isSpecialLevel);

  // The selected nut, bolt and theme.
  int PlayerSkinId() const;
  int PlayerContainerSkinId() const;
  int PlayerThemeSkinId() const;
  /// Selects a skin of any of the three types. An id that is no visible skin changes nothing.
  void SetPlayerSkinId(int skinId);

  // Guides and warnings. A warning is shown in a limited number of stages in the player's life.
  bool IsGuidedAddContainer() const;
  int PlayerCurrentGuidedAddContainerStage() const;
  bool IsAddContainerGuideStage(int currentStageOrder) const;
  bool IsShowGuideInStack() const;
  bool IsNeedWarningSameColor(int stageNum) const;
  bool IsNeedWarningMaximum() const;
  void ActivateAddContainerGuideFlag();
  void SetPlayerCurrentGuidedAddContainerStage(int stageOrder);
  void IncrementCurrentWarnedSameColorStageCount();
  void IncrementCurrentWarnedMaximumStageCount();

  // Versions, and the master-data environment.
  /// The version of the game master that the database holds; 0 when it has to be downloaded.
  int GameVersion() const;
  std::string MasterEnv() const;
  std::string FirstAppVersion() const;
  void SetGameVersion(int version);
  /// Stores and returns GetABTestMasterEnv(). A change of environment forgets the game version.
  std::string SetMasterEnv();
  /// The environment that the two remote configurations choose; always one plain path segment.
  std::string GetABTestMasterEnv() const;
  /// Records the installed version at the first start, and reports the recorded one at every start.
  void SetFirstAppVersion();
  void SaveGameStartTime();

  // The rest of the row.
  int Coin() const;
  int Key() const;
  bool IsTutorial() const;
  std::string PlayerName() const;
  int PlayerItemId() const;
  int PlayerNormalSkinParamCount() const;
  int PlayerLaserParamCount() const;
  float CurrentGiftProgress() const;
  int RaceStartedCount() const;
  /// Returns the new balance; a negative amount changes nothing and returns 0.
  int AddCoin(int num);
  /// Returns whether the balance was enough; if not, it stays.
  bool PayCoin(int num);
  void SetKey(int num);
  void ClearTutorial();
  void SetPlayerName(std::string name);
  void SetPlayerItemId(int itemId);
  void AddToPlayerNormalSkinParamCount(int count);
  void AddToPlayerItemParamCount(int count);
  void SetCurrentGiftProgress(float progress);
  void SetRaceStartedCount(int count);
};

}  // namespace pellow
