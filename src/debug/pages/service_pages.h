// The pages of the developer menu that each drive one service.
#pragma once

#include <string_view>

#include "debug/menu/menu.h"

namespace pellow::DebugMenu {

class Ad : public Menu {
 public:
  void Show() override;
  static void PrintLog(std::string_view /*msg*/) {}

 private:
  void OnCreate() override { Title = "広告"; }
};

class Booster : public Menu {
 public:
  void Show() override;
  static void SetRevertMoveCount(int count);
  static void SetAddContainerCount(int count);

 private:
  void OnCreate() override { Title = "ブースター"; }
};

class Crashlytics : public Menu {
 public:
  void Show() override;
  /// Records the app-analytics event "test_crash"; the game goes on.
  static void SendTestCrash();
  static void SendException() {}

 private:
  void OnCreate() override { Title = "Firebase Crashlytics"; }
};

class MasterData : public Menu {
 public:
  void Show() override;

  // These two fill in the lines of information.
  void SetMasterEnv();
  void SetMasterVersion();

  static void SetMasterEveryTimeUpdate(bool isOn);
  /// Goes through the start-up again. `env` is only stored: the remote configuration still chooses
  /// the environment that is loaded.
  static void DownloadMasterData(const std::string& env);

 private:
  void OnCreate() override { Title = "マスタ"; }

  Ref<DebugItem> _masterEnv, _masterVer;
};

class Mission : public Menu {
 public:
  void Show() override;

  static void AddMissionKey(const std::string& key);
  static void FailMissionKey(const std::string& key);
  static void ResetMissionKey(const std::string& key);
  static void EnableDailyMissions();
  /// Shows nothing, but begins a new day if one is due.
  static void DumpDailyMissions();
  static void UpdateDailyMissions();
  /// Adds to the key of each of today's missions what that mission still lacks.
  static void CompleteAllKeys();

 private:
  void OnCreate() override { Title = "ミッション"; }
};

class Reward : public Menu {
 public:
  void Show() override;
  static void ReceiveReward(int rewardId);
  static void ReceiveBoosterReward(int itemId);

 private:
  void OnCreate() override { Title = "報酬"; }
};

}  // namespace pellow::DebugMenu
