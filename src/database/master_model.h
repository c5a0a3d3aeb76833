// The two groups of master tables, each filled from one downloaded file. DBModel owns them.
#pragma once

#include "database/base_model.h"
#include "database/schema/master_rows.h"
#include "database/schema/master_rules.h"
#include "engine/flow/action.h"
#include "engine/flow/task.h"
#include "foundation/prelude.h"

namespace pellow::Shared::Database {

enum class MasterType { None, Version, Game };

/// "version" or "game", as the names of files have it.
std::string_view MasterTypeName(MasterType type);

class MasterModel : public BaseModel {
 public:
  /// Downloads, caches and stores this master, and gives whether the database took it. When the
  /// request fails or its body is unreadable, nothing changes, `onFailed` runs, and it never ends.
  Task<bool> Download(std::string url, Action<> onFailed);

  /// Replaces the cache of every table that the master object has. Throws UnreadableMaster, with
  /// every cache as it was.
  virtual void CacheFromJson(const nlohmann::json& json);

  /// Rewrites every stored table from its cache, all or nothing. Returns whether that worked.
  bool SaveAllCache();

  const MasterType _masterType;

 protected:
  explicit MasterModel(MasterType type) : _masterType(type) {}

  /// Throws UnreadableMaster when the tables read from a file, by name, must not be kept.
  virtual void Check(const MasterRules::Tables& /*read*/) const {}
};

inline namespace Version {

using VersionInfoDAO = MasterDAO<VersionInfoDTO>;
using ReleasedMasterDAO = MasterDAO<ReleasedMasterDTO>;

class VersionMasterModel : public MasterModel {
 public:
  VersionMasterModel();
  ~VersionMasterModel() override;

  /// Both tables must have a row, and every released version must be fit for an address.
  void CacheFromJson(const nlohmann::json& json) override;

  VersionInfoDAO VersionInfo{*this};
  ReleasedMasterDAO ReleasedMaster{*this};
};

}  // namespace Version

inline namespace Game {

using WordDAO = MasterDAO<WordDTO>;
using ParameterDAO = MasterDAO<ParameterDTO>;
using AbTestDAO = MasterDAO<AbTestDTO>;
using SdkIdsDAO = MasterDAO<SdkIdsDTO>;
using TenjinEventDAO = MasterDAO<TenjinEventDTO>;
using PushDAO = MasterDAO<PushDTO>;
using StageOrderDAO = MasterDAO<StageOrderDTO>;
using StageDAO = MasterDAO<StageDTO>;
using StageSpecialDAO = MasterDAO<StageSpecialDTO>;
using StageSpecialOrderDAO = MasterDAO<StageSpecialOrderDTO>;
using StagePositionDAO = MasterDAO<StagePositionDTO>;
using StagePositionDetailDAO = MasterDAO<StagePositionDetailDTO>;
using StageContentDAO = MasterDAO<StageContentDTO>;
using StageClearWordDAO = MasterDAO<StageClearWordDTO>;
using SkinDAO = MasterDAO<SkinDTO>;
using SkinPieceDAO = MasterDAO<SkinPieceDTO>;
using GdprPartnerLinkDAO = MasterDAO<GdprPartnerLinkDTO>;
using FingerTutorialDAO = MasterDAO<FingerTutorialDTO>;
using FingerTutorialStepDAO = MasterDAO<FingerTutorialStepDTO>;
using StagePositionRowDAO = MasterDAO<StagePositionRowDTO>;
using StageMaterialChangeSetDAO = MasterDAO<StageMaterialChangeSetDTO>;
using StageClearGiftSkinDAO = MasterDAO<StageClearGiftSkinDTO>;
using RaceNpcDAO = MasterDAO<RaceNpcDTO>;
using RaceDAO = MasterDAO<RaceDTO>;
using NpcNameDAO = MasterDAO<NpcNameDTO>;
using StagePlateContentDAO = MasterDAO<StagePlateContentDTO>;
using StageCalendarDAO = MasterDAO<StageCalendarDTO>;
using StageCalendarOrderDAO = MasterDAO<StageCalendarOrderDTO>;
using BackgroundDAO = MasterDAO<BackgroundDTO>;
using DailyMissionDAO = MasterDAO<DailyMissionDTO>;
using RewardDAO = MasterDAO<RewardDTO>;

class GameMasterModel : public MasterModel {
 public:
  GameMasterModel();
  ~GameMasterModel() override;

  /// Reads what the stored tables hold. False, with every table empty, when one of them is missing
  /// or cannot be read, or when the rows break the game's rules as a download would.
  bool TryCacheFromDB();

  WordDAO Word{*this};
  ParameterDAO Parameter{*this};
  AbTestDAO AbTest{*this};
  SdkIdsDAO SdkIds{*this};
  TenjinEventDAO TenjinEvent{*this};
  PushDAO Push{*this};
  StageOrderDAO StageOrder{*this};
  StageDAO Stage{*this};
  StageSpecialDAO StageSpecial{*this};
  StageSpecialOrderDAO StageSpecialOrder{*this};
  StagePositionDAO StagePosition{*this};
  StagePositionDetailDAO StagePositionDetail{*this};
  StageContentDAO StageContent{*this};
  StageClearWordDAO StageClearWord{*this};
  SkinDAO Skin{*this};
  SkinPieceDAO SkinPiece{*this};
  GdprPartnerLinkDAO GdprPartnerLink{*this};
  FingerTutorialDAO FingerTutorial{*this};
  FingerTutorialStepDAO FingerTutorialStep{*this};
  StagePositionRowDAO StagePositionRow{*this};
  StageMaterialChangeSetDAO StageMaterialChangeSet{*this};
  StageClearGiftSkinDAO StageClearGiftSkin{*this};
  RaceNpcDAO RaceNpc{*this};
  RaceDAO Race{*this};
  NpcNameDAO NpcName{*this};
  StagePlateContentDAO StagePlateContent{*this};
  StageCalendarDAO StageCalendar{*this};
  StageCalendarOrderDAO StageCalendarOrder{*this};
  BackgroundDAO Background{*this};
  DailyMissionDAO DailyMission{*this};
  RewardDAO Reward{*this};

 protected:
  /// Refuses a master that cannot be played, by the rules that the publisher follows too.
  void Check(const MasterRules::Tables& read) const override;
};

}  // namespace Game
}  // namespace pellow::Shared::Database
