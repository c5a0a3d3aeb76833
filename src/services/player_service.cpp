/*
 * Reads and changes the player's single profile row in the cache, and saves the table as part of
 * each change. Most setters go through Store, which assigns one column and saves at once. The
 * master-data environment is chosen from two remote configurations, and a change of it also resets
 * the stored game version. Init must run before an environment is stored, because it recognises a
 * new profile by that column.
 */
#include "services/player_service.h"

#include <type_traits>

#include <algorithm>

#include "database/db_model.h"
#include "database/schema/master_file.h"
#include "foundation/app_version.h"
#include "foundation/audio_manager.h"
#include "foundation/const.h"
#include "foundation/globals.h"
#include "foundation/number_util.h"
#include "foundation/time_util.h"
#include "integration/analytics_service.h"
#include "integration/firebase_service.h"
#include "services/parameter_service.h"
#include "services/skin_service.h"

namespace pellow {
namespace {

// What a text column holds until it is first written.
constexpr char kUnset[] = "0";

// Gives a reference into the cached row, so an assignment through it changes the profile in memory
// at once but reaches the file only with Save.
PlayerInfoDTO& Info() { return OnlyRow(DBModel::I()->Player.PlayerInfo); }

void Save() { DBModel::I()->Player.PlayerInfo.SaveAll(); }

// The identity type keeps the value out of template deduction, so T comes from the column alone
// and the value converts to it. Without it, a column and a value of different types would not
// compile.
template <class T>
void Store(T& column, std::type_identity_t<T> value) {
  column = std::move(value);
  Save();
}

void AddTo(int& column, int amount) { Store(column, NumberUtil::AddCapped(column, amount)); }

float Param(std::string_view key) { return ParameterService::I()->GetParam(key); }

// The environment becomes part of an address, so anything but one plain segment is production.
std::string UsableEnv(const std::string& env) {
  return MasterFile::IsPlainSegment(env) ? env : GlobalMasterEnv::Prd;
}

}  // namespace

void PlayerService::Init() {
  // With no profile row loaded there is nothing to fill in.
  if (!DBModel::I()->Player.PlayerInfo.Value()) return;
  PlayerInfoDTO& info = Info();

  // The environment column doubles as the mark of a new profile. Since this block sets it, later
  // starts skip the defaults and leave the player's own settings alone.
  if (info.MasterEnv == kUnset) {
    info.SeVolume = info.BgmVolume = 1;
    info.EnableSound = info.EnableVibe = true;
    info.IsFirstReview = info.IsTutorial = info.IsShareMyData = true;
    info.PlayerName = "Player";
    info.MasterEnv = GlobalMasterEnv::Prd;
    info.CurrentStageNum = info.PlayerCurrentSpecialStageOrder = 1;
    info.PlayerSkinId = info.PlayerItemId = 1;
    Save();
  }

  // A step of its own, because a profile that is older than these two columns needs it too.
  if (info.PlayerContainerSkinId == 0) {
    // The block above does not set these two columns, so a new profile in which they are still 0
    // gets them here as well.
    info.PlayerContainerSkinId = 2;
    info.PlayerThemeSkinId = 3;
    Save();
  }
}

bool PlayerService::Sound() const { return Info().EnableSound; }
bool PlayerService::Vibe() const { return Info().EnableVibe; }
bool PlayerService::Noti() const { return Info().EnableNoti; }
float PlayerService::SeVolume() const { return Info().SeVolume; }
float PlayerService::BgmVolume() const { return Info().BgmVolume; }
bool PlayerService::IsAgreeServiceTerms() const { return Info().IsAgreeServiceTerms; }
bool PlayerService::IsShareMyData() const { return Info().IsShareMyData; }

void PlayerService::SwitchEnableSound() { Store(Info().EnableSound, !Sound()); }
void PlayerService::SwitchEnableVibe() { Store(Info().EnableVibe, !Vibe()); }
void PlayerService::SetNoti(bool enable) { Store(Info().EnableNoti, enable); }
void PlayerService::SetAgreeServiceTerms(bool agree) { Store(Info().IsAgreeServiceTerms, agree); }
void PlayerService::SetShareMyData(bool isShare) { Store(Info().IsShareMyData, isShare); }

void PlayerService::SetSeVolume(float val) {
  // The audio manager is told as well as the row; storing the value alone would leave the manager
  // at its former volume.
  QXAudioManager::I()->SetSEVolume(val);
  Store(Info().SeVolume, val);
}

void PlayerService::SetBgmVolume(float val) {
  QXAudioManager::I()->SetBgmVolume(val);
  Store(Info().BgmVolume, val);
}

// Both numbers count from 1, also when the file says otherwise.
int PlayerService::CurrentStageNum() const { return std::max(Info().CurrentStageNum, 1); }
bool PlayerService::IsSpecialLevel() const { return Info().IsSpecialLevel; }

int PlayerService::PlayerCurrentSpecialStageOrder() const {
  return std::max(Info().PlayerCurrentSpecialStageOrder, 1);
}

int PlayerService::ClearedStageCount() const { return CurrentStageNum() - 1; }

void PlayerService::InCreaseCurrentStageNum() {
  // Counts on from the corrected number, not from the raw column: a stored 0 reads as 1 and
  // becomes 2.
  Store(Info().CurrentStageNum, NumberUtil::AddCapped(CurrentStageNum(), 1));
}

void PlayerService::IncrementPlayerCurrentSpecialStageOrder() {
  Store(Info().PlayerCurrentSpecialStageOrder,
        NumberUtil::AddCapped(PlayerCurrentSpecialStageOrder(), 1));
}

void PlayerService::SetSpecialLevelFlag(bool isSpecialLevel) {
  Store(Info().IsSpecialLevel, isSpecialLevel);
}

int PlayerService::PlayerSkinId() const { return Info().PlayerSkinId; }
int PlayerService::PlayerContainerSkinId() const { return Info().PlayerContainerSkinId; }
int PlayerService::PlayerThemeSkinId() const { return Info().PlayerThemeSkinId; }

void PlayerService::SetPlayerSkinId(int skinId) {
  // The caller gives no type, so the lookup is made with None, and the type in the row found
  // decides which of the three columns takes the id.
  const auto skin = SkinService::I()->GetSkinDTO(skinId, SkinType::None);
  if (!skin) return;
  const auto type = static_cast<SkinType>(skin->SkinType);
  if (type == SkinType::Nut) Info().PlayerSkinId = skinId;
  if (type == SkinType::Bolt) Info().PlayerContainerSkinId = skinId;
  if (type == SkinType::Theme) Info().PlayerThemeSkinId = skinId;
  Save();
}

bool PlayerService::IsGuidedAddContainer() const { return Info().IsGuidedAddContainer; }

int PlayerService::PlayerCurrentGuidedAddContainerStage() const {
  return Info().PlayerCurrentGuidedAddContainerStage;
}

bool PlayerService::IsAddContainerGuideStage(int currentStageOrder) const {
  const float first = Param(Const::AddContainerGuideStageOrder);
  const float last = first + Param(Const::AddContainerGuideStageLimit);
  // Both ends are included: with a first stage of 10 and a limit of 3, stages 10 to 13 qualify. A
  // stage must also lie beyond the last one recorded as guided, so after 11 only 12 and 13 remain.
  // Once the guided flag is set, none do.
  return !IsGuidedAddContainer() && first <= currentStageOrder && currentStageOrder <= last &&
         PlayerCurrentGuidedAddContainerStage() < currentStageOrder;
}

bool PlayerService::IsShowGuideInStack() const {
  return ParameterService::I()->GetInt(Const::IsShowGuideInStack) != 0;
}

bool PlayerService::IsNeedWarningSameColor(int /*stageNum*/) const {
  // Compares the limit with the number of stages warned in so far; the stage number plays no part.
  // A limit of 3 allows the warning at counts 0, 1 and 2, and a missing parameter reads as 0 and
  // so turns it off.
  return Param(Const::WarningSameColorStageCount) > Info().PlayerCurrentWarnedSameColorStageCount;
}

bool PlayerService::IsNeedWarningMaximum() const {
  return Param(Const::WarningMaximumStageCount) > Info().PlayerCurrentWarnedMaximumStageCount;
}

void PlayerService::ActivateAddContainerGuideFlag() { Store(Info().IsGuidedAddContainer, true); }

void PlayerService::SetPlayerCurrentGuidedAddContainerStage(int stageOrder) {
  Store(Info().PlayerCurrentGuidedAddContainerStage, stageOrder);
}

void PlayerService::IncrementCurrentWarnedSameColorStageCount() {
  AddTo(Info().PlayerCurrentWarnedSameColorStageCount, 1);
}

void PlayerService::IncrementCurrentWarnedMaximumStageCount() {
  AddTo(Info().PlayerCurrentWarnedMaximumStageCount, 1);
}

int PlayerService::GameVersion() const { return Info().GameVersion; }
std::string PlayerService::MasterEnv() const { return Info().MasterEnv; }
std::string PlayerService::FirstAppVersion() const { return Info().FirstAppVersion; }

void PlayerService::SetGameVersion(int version) { Store(Info().GameVersion, version); }
void PlayerService::SaveGameStartTime() { Store(Info().GameStartedAt, QXTimeUtil::GetNow()); }

std::string PlayerService::SetMasterEnv() {
  const std::string env = GetABTestMasterEnv();
  // Has to be compared before Store replaces the old environment. The stored version describes the
  // old environment's master data, and 0 asks for a new download. The save inside Store writes
  // this column too.
  if (env != Info().MasterEnv) Info().GameVersion = 0;
  Store(Info().MasterEnv, env);
  return env;
}

// Asks the first service, and the second only if the first leaves the player in production.
// Although const, each call also reports the answers to analytics.
std::string PlayerService::GetABTestMasterEnv() const {
  using GlobalMasterEnv::Ctrl, GlobalMasterEnv::Prd;

  const std::string chosen = FirebaseService::I()->GetRemoteConfigValue(GlobalMasterEnv::Key);
  // Both reports carry the value as received, before UsableEnv may replace it with production.
  AnalyticsService::I()->SetMasterEnvCustomDimension01(chosen);
  FirebaseService::I()->SetMasterProperty(chosen);
  // An unusable value has become production by now, so it moves on to the second service, as does
  // the control group of production. Any other environment is final here, and the second service
  // is not asked.
  if (const auto env = UsableEnv(chosen); env != Prd && env != std::string(Prd) + Ctrl) return env;

  // Whoever the first service leaves in production may still be in a test of the second.
  const std::string group = AnalyticsService::I()->GetRemoteConfigValue(GlobalMasterEnv::Key, Prd);
  AnalyticsService::I()->SetMasterEnvCustomDimension02(group);
  // No further choice follows, so a control group named by the second service is returned as it
  // is, provided it is a plain segment.
  return UsableEnv(group);
}

void PlayerService::SetFirstAppVersion() {
  // An empty text counts as unrecorded, just like the initial value of the column.
  const bool isRecorded = !FirstAppVersion().empty() && FirstAppVersion() != kUnset;
  const std::string version = isRecorded ? FirstAppVersion() : QXAppVersion::GetAppVersion();
  // Reports the first version even after an update: a profile that recorded 1.2 still reports 1.2
  // when the app is at 1.5.
  FirebaseService::I()->SetAppVersion(version);
  AnalyticsService::I()->SetMasterEnvCustomDimension03(version);
  if (!isRecorded) Store(Info().FirstAppVersion, version);
}

int PlayerService::Coin() const { return Info().Coin; }
int PlayerService::Key() const { return Info().Key; }
bool PlayerService::IsTutorial() const { return Info().IsTutorial; }
std::string PlayerService::PlayerName() const { return Info().PlayerName; }
int PlayerService::PlayerItemId() const { return Info().PlayerItemId; }
int PlayerService::PlayerNormalSkinParamCount() const { return Info().PlayerNormalSkinParamCount; }
// Reads the column that AddToPlayerItemParamCount raises.
int PlayerService::PlayerLaserParamCount() const { return Info().PlayerItemParamCount; }
float PlayerService::CurrentGiftProgress() const { return Info().CurrentGiftProgress; }
int PlayerService::RaceStartedCount() const { return Info().RaceStartedCount; }

void PlayerService::SetKey(int num) { Store(Info().Key, num); }
void PlayerService::ClearTutorial() { Store(Info().IsTutorial, false); }
void PlayerService::SetPlayerName(std::string name) { Store(Info().PlayerName, std::move(name)); }
void PlayerService::SetPlayerItemId(int itemId) { Store(Info().PlayerItemId, itemId); }
void PlayerService::SetRaceStartedCount(int count) { Store(Info().RaceStartedCount, count); }

int PlayerService::AddCoin(int num) {
  // The 0 returned here is not the balance, which stays as it was; adding 0 coins returns the real
  // one.
  if (num < 0) return 0;
  AddTo(Info().Coin, num);
  return Coin();
}

bool PlayerService::PayCoin(int num) {
  // Checked before any change, so a refused payment writes nothing. A balance equal to the price
  // is enough: 50 coins pay 50 and leave 0.
  if (Coin() < num) return false;
  AddTo(Info().Coin, -num);
  return true;
}

void PlayerService::AddToPlayerNormalSkinParamCount(int count) {
  AddTo(Info().PlayerNormalSkinParamCount, count);
}

void PlayerService::AddToPlayerItemParamCount(int count) {
  AddTo(Info().PlayerItemParamCount, count);
}

void PlayerService::SetCurrentGiftProgress(float progress) {
  Store(Info().CurrentGiftProgress, progress);
}

}  // namespace pellow
