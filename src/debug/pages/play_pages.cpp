#include "debug/pages/play_pages.h"

#include <algorithm>

#include "database/db_model.h"
#include "database/sqlite_helper.h"
#include "debug/in_game_debuger.h"
#include "engine/flow/broker.h"
#include "foundation/game_manager.h"
#include "foundation/globals.h"
#include "services/mission_key_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"
#include "services/stage_service.h"

namespace pellow::DebugMenu {
namespace {

PlayerModel& Tables() { return DBModel::I()->Player; }

void ToggleAutoSolveFrom(Menu& page) {
  if (const auto debuger = InGameDebuger::I()) debuger->ToggleAutoSolve();
  page.Hide();
}

// In batches, so that a huge number cannot freeze the game.
Task<> AskForStages(StageData (StageService::*ask)(int), int last) {
  constexpr int kStagesPerFrame = 1000;
  for (int done = 0; done < last; ++done) {
    if (done > 0 && done % kStagesPerFrame == 0) co_await NextFrame();
    (StageService::I()->*ask)(done + 1);
  }
}

void EnterStage(int PlayerInfoDTO::*order, int number, bool isSpecial) {
  PlayerInfoDTO& info = OnlyRow(Tables().PlayerInfo);
  info.*order = number;
  info.IsSpecialLevel = isSpecial;
  Tables().PlayerInfo.SaveAll();
  StageService::I()->ResetNowStage();
  LeaveFor(GlobalSceneName::InGame);
}

}  // namespace

void InGame::Show() {
  DebugListView& entries = CreateList();
  entries.AddItem("クリア", SetClear);
  entries.AddItem("クリア (自動操作)", [this] { ToggleAutoSolve(); });
  entries.AddItem("指定数まで出現する通常ステージ情報をログ出力する",
                  std::bind_front(&InGame::PrintNormalStageInfo, this), std::nullopt);
  entries.AddItem("指定数まで出現する特別ステージ情報をログ出力する",
                  std::bind_front(&InGame::PrintSpecialStageInfo, this), std::nullopt);
}

void InGame::SetClear() { Broker::Publish<std::string>(GlobalEventName::Clear); }

void InGame::ToggleAutoSolve() { ToggleAutoSolveFrom(*this); }

void InGame::PrintNormalStageInfo(int last) {
  StopRoutines(this);
  StartRoutine(this, AskForStages(&StageService::GetStageDataAtNormal, last));
}

void InGame::PrintSpecialStageInfo(int last) {
  StopRoutines(this);
  StartRoutine(this, AskForStages(&StageService::GetStageDataAtSpecial, last));
}

void Player::Show() {
  const PlayerService& player = *PlayerService::I();
  // The order moves on as a special stage starts, so the one before it is the one last played.
  const int lastSpecial = std::max(player.PlayerCurrentSpecialStageOrder(), 2) - 1;

  DebugListView& entries = CreateList();
  entries.AddItem("ステージ", GoToStage, player.CurrentStageNum());
  entries.AddItem("スペシャルステージ", GoToSpecialStage, lastSpecial);
  entries.AddItem("ステージクリア", ClearStage);
  entries.AddItem("ステージクリア (自動操作)", [this] { ToggleAutoSolve(); });
  entries.AddItem("スキン", ChangeSkin, player.PlayerSkinId());
  entries.AddItem("全スキンを解放", [] { UnlockAllSkins(false); });
  entries.AddItem("全スキンを獲得", [] { UnlockAllSkins(true); });
  entries.AddItem("全スキンを削除", LockAllSkins);
  entries.AddItem("データ削除", [this] { ResetAll(); });
}

void Player::ToggleAutoSolve() { ToggleAutoSolveFrom(*this); }

void Player::GoToStage(int val) { EnterStage(&PlayerInfoDTO::CurrentStageNum, val, false); }

void Player::GoToSpecialStage(int val) {
  EnterStage(&PlayerInfoDTO::PlayerCurrentSpecialStageOrder, val, true);
}

void Player::ChangeSkin(int val) {
  SkinService::I()->CreatePlayerSkin(val, /*isAcquired=*/true);
  PlayerService::I()->SetPlayerSkinId(val);
  LeaveFor(GlobalSceneName::InGame);
}

void Player::UnlockAllSkins(bool isAcquired) {
  SkinService& skins = *SkinService::I();
  SQLiteHelper::I()->SaveTogether([&] {
    for (const auto& skin : skins.GetAllSkins()) skins.CreatePlayerSkin(skin->SkinId, isAcquired);
  });
  LeaveFor(GlobalSceneName::InGame);
}

void Player::LockAllSkins() {
  SQLiteHelper::I()->DropTable(Tables().PlayerSkin.TableName());
  Tables().PlayerSkin.Record2Cache();

  const int skinId = SkinService::I()->GetDefaultSkinId(SkinType::Nut);
  SkinService::I()->CreatePlayerSkin(skinId, /*isAcquired=*/true);
  OnlyRow(Tables().PlayerInfo).PlayerSkinId = skinId;
  Tables().PlayerInfo.SaveAll();
  LeaveFor(GlobalSceneName::InGame);
}

void Player::ResetAll() {
  for (const TableDAO* table : Tables().Tables()) SQLiteHelper::I()->DropTable(table->TableName());
  // What the abandoned stage has reserved must not count for the new player.
  MissionKeyService::I()->ClearReservedActions();
  StartRoutine(this, DBModel::I()->Reset([] {
    GM::I()->Reboot();
    LeaveFor(GlobalSceneName::Loading);
  }));
}

}  // namespace pellow::DebugMenu
