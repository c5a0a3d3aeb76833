#include "debug/pages/service_pages.h"

#include "database/db_model.h"
#include "database/sqlite_helper.h"
#include "debug/debug_service.h"
#include "engine/core/format.h"
#include "foundation/game_manager.h"
#include "foundation/globals.h"
#include "integration/ad_service.h"
#include "platform/clients.h"
#include "services/booster_service.h"
#include "services/daily_mission_service.h"
#include "services/mission_key_service.h"
#include "services/player_service.h"
#include "services/reward_service.h"
#include "services/stage_service.h"

namespace pellow::DebugMenu {

void Ad::Show() {
  CreateList().AddItem("動画リワード広告を表示する",
                       [] { AdService::I()->ShowRewardVideoAd([] {}, [] {}); });
}

void Booster::Show() {
  DebugListView& entries = CreateList();
  entries.AddItem("一手戻るの数を設定", SetRevertMoveCount, std::nullopt);
  entries.AddItem("コンテナ追加の数を設定", SetAddContainerCount, std::nullopt);
}

void Booster::SetRevertMoveCount(int count) {
  BoosterService::I()->SetCount(BoosterType::RevertMove, count);
}

void Booster::SetAddContainerCount(int count) {
  BoosterService::I()->SetCount(BoosterType::AddContainer, count);
}

void Crashlytics::Show() {
  DebugListView& entries = CreateList();
  entries.AddItem("テストクラッシュを送信する", SendTestCrash);
  entries.AddItem("テスト例外を送信する", SendException);
}

void Crashlytics::SendTestCrash() {
  platform::Clients::Current().appAnalytics.LogEvent("test_crash");
}

void MasterData::Show() {
  DebugListView& entries = CreateList();
  _masterEnv = entries.AddItem("マスタ環境:", [this] { SetMasterEnv(); });
  _masterVer = entries.AddItem("マスタバージョン:", [this] { SetMasterVersion(); });
  entries.AddItem("マスタ毎回更新", SetMasterEveryTimeUpdate,
                  DebugService::IsMasterEveryTimeUpdate());

  const auto offer = [&](const std::string& name, const std::string& env) {
    entries.AddItem(name + "マスタを読み込む", [env] { DownloadMasterData(env); });
  };
  offer("dev", GlobalMasterEnv::Dev);
  for (char group = 'A'; group <= 'Z'; ++group) {
    offer(std::string(group < 'P' ? "test" : "Test") + group, std::string("test") + group);
  }
  offer("stg", GlobalMasterEnv::Stg);
  offer("prd", GlobalMasterEnv::Prd);

  SetMasterEnv();
  SetMasterVersion();
}

void MasterData::SetMasterEnv() {
  if (!_masterEnv) return;
  _masterEnv->SetTitle("マスタ環境: " + PlayerService::I()->MasterEnv(), ColorEnum::White);
}

void MasterData::SetMasterVersion() {
  if (!_masterVer) return;
  _masterVer->SetTitle(Format("マスタバージョン: {0}", PlayerService::I()->GameVersion()),
                       ColorEnum::White);
}

void MasterData::SetMasterEveryTimeUpdate(bool isOn) {
  DebugService::SetIsMasterEveryTimeUpdate(isOn);
}

void MasterData::DownloadMasterData(const std::string& env) {
  StageService::I()->ResetNowStage();
  const PlayerModel& player = DBModel::I()->Player;
  SQLiteHelper::I()->DropTable(player.PlayerRace.TableName());
  SQLiteHelper::I()->DropTable(player.PlayerRaceParticipant.TableName());

  DebugService::SetMasterEnv(env);
  DebugService::SetIsForceUpdateMaster(true);
  DebugService::SetIsMasterEveryTimeUpdate(true);
  GM::I()->Reboot();
  LeaveFor(GlobalSceneName::Loading);
}

void Mission::Show() {
  DebugListView& entries = CreateList();
  entries.AddInputItem("指定したキーの値を1増やす", AddMissionKey);
  entries.AddInputItem("指定したキーで失敗して更新する", FailMissionKey);
  entries.AddInputItem("指定したキーの値をリセットする", ResetMissionKey);
  entries.AddItem("デイリーミッション有効化", EnableDailyMissions);
  entries.AddItem("デイリーミッション進捗一覧", DumpDailyMissions);
  entries.AddItem("デイリーミッションを更新する", UpdateDailyMissions);
  entries.AddItem("デイリーミッションを完了する", CompleteAllKeys);
}

void Mission::AddMissionKey(const std::string& key) {
  MissionKeyService::I()->AddKey(key, /*isSuccess=*/true, /*isContinue=*/true, 1);
}

void Mission::FailMissionKey(const std::string& key) {
  MissionKeyService::I()->AddKey(key, /*isSuccess=*/false, /*isContinue=*/false, 1);
}

void Mission::ResetMissionKey(const std::string& key) {
  MissionKeyService::I()->Debug_ResetKey(key);
}

void Mission::EnableDailyMissions() { DailyMissionService::I()->SetEnable(true); }
void Mission::DumpDailyMissions() { DailyMissionService::I()->GetDailyMissions(); }
void Mission::UpdateDailyMissions() { DailyMissionService::I()->UpdateProgressAll(); }

void Mission::CompleteAllKeys() {
  for (const MissionData& mission : DailyMissionService::I()->GetDailyMissions()) {
    const auto row =
        FindRow(DBModel::I()->Game.DailyMission, &DailyMissionDTO::MissionId, mission.MissionId);
    MissionKeyService::I()->AddKey(row->MissionKey, /*isSuccess=*/true, /*isContinue=*/true,
                                   mission.ClearCount - mission.ProgressCount);
  }
}

void Reward::Show() {
  DebugListView& entries = CreateList();
  entries.AddItem("reward_id を指定して付与", ReceiveReward, std::nullopt);
  entries.AddItem("item_id を指定して付与", ReceiveBoosterReward, std::nullopt);
}

void Reward::ReceiveReward(int rewardId) { RewardService::I()->Receive(rewardId); }

void Reward::ReceiveBoosterReward(int itemId) {
  RewardService::I()->Receive(ItemType::Booster, itemId, 1);
}

}  // namespace pellow::DebugMenu
