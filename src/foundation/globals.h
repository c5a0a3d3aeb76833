// The fixed names and numbers that more than one place needs.
#pragma once

#include <array>
#include <string>

#include "foundation/prelude.h"

namespace pellow {

namespace GlobalSceneName {
inline constexpr char Loading[] = "Loading";
inline constexpr char Home[] = "Home";
inline constexpr char InGame[] = "InGame";
inline constexpr char Skin[] = "Skin";
inline constexpr char AdventureMap[] = "AdventureMap";
inline constexpr char AdventureInGame[] = "AdventureInGame";
}  // namespace GlobalSceneName

namespace GlobalParameter {
inline constexpr int Fps = 60;
inline constexpr int TimeOutSeconds = 30;
inline constexpr int StageMaxCount = 36;
inline constexpr int StageSheetMaxCount = 9;
inline constexpr int InvalidFlagNum = -1;
inline constexpr int EventBannerScrollIntervalSeconds = 5;
inline constexpr int EventBannerScrollDurationSeconds = 1;
inline constexpr int RankMin = 1;
inline constexpr int RankMax = 50;
inline constexpr int EventPreviousShowCount = 3;
inline constexpr int Star_01 = 1;
inline constexpr int Star_02 = 2;
inline constexpr int Star_03 = 3;
inline constexpr int DateLineHour = 0;
inline constexpr Vec2 ScreenSize{640, 1136};
inline constexpr std::array FoodOffsetKeys{"FoodOffset1", "FoodOffset2", "FoodOffset3"};
}  // namespace GlobalParameter

/// Texts that are needed before the master data is there, or that belong to outside services.
namespace GlobalWord {
inline constexpr char MasterNone[] = "none";
inline constexpr char FailDownloadMasterdataTitle[] = "Error";
inline constexpr char FailDownloadMasterdataWord[] = "Network is unstable...";
inline constexpr char NetworkErrorTitle[] = "通信エラー";
inline constexpr char NetworkErrorDesc[] =
    "通信に失敗しました\n通信状況の良いところで\nお試しください";
inline constexpr char OutGameEnvironmentKey[] = "outgame";
inline constexpr char ForceUpdateTitle[] = "Notice";
inline constexpr char ForceUpdateDesc[] = "Please update to the latest version from the store";
inline constexpr char ForceUpdateOkText[] = "OK";
// A failed save can come before the words are there, and must be told in any case.
inline constexpr char SaveFailedTitle[] = "Not saved";
inline constexpr char SaveFailedNoSpace[] = "There is no space left to save your progress.";
inline constexpr char SaveFailedNotWritable[] = "Your progress cannot be saved here.";
inline constexpr char SaveFailedOkText[] = "OK";
inline constexpr char PopupGameVersionUpdateTitle[] = "新しいデータがあります";
inline constexpr char PopupGameVersionUpdateDesc[] =
    "新しいデータがあるため、タイトル画面に移動します";
inline constexpr char PopupGameVersionUpdateYes[] = "OK";
inline constexpr char LevelTitle[] = "Level.";
inline constexpr char ConfirmationOfTermsPopupDescription[] =
    "You can start playing if you agree to the following items.";

extern const char TENJIN_API_KEY[];

/// The legal pages, below the address that the settings give.
std::string TermsURL();
std::string PrivacyPolicyURL();
}  // namespace GlobalWord

/// The stage messages; they travel on the message broker as std::string.
namespace GlobalEventName {
inline constexpr char GameOver[] = "GameOver";
inline constexpr char Clear[] = "Clear";
inline constexpr char GameRetire[] = "GameRetire";
}  // namespace GlobalEventName

/// The master-data environments.
namespace GlobalMasterEnv {
inline constexpr char Key[] = "masterEnv";
inline constexpr char Dev[] = "dev";
inline constexpr char Stg[] = "stg";
inline constexpr char Prd[] = "prd";
inline constexpr char TestA[] = "testA";
inline constexpr char TestB[] = "testB";
inline constexpr char TestC[] = "testC";
inline constexpr char TestD[] = "testD";
inline constexpr char TestE[] = "testE";
inline constexpr char TestF[] = "testF";
inline constexpr char TestG[] = "testG";
inline constexpr char TestH[] = "testH";
inline constexpr char TestI[] = "testI";
inline constexpr char TestJ[] = "testJ";
inline constexpr char TestK[] = "testK";
inline constexpr char TestL[] = "testL";
inline constexpr char TestM[] = "testM";
inline constexpr char TestN[] = "testN";
inline constexpr char TestO[] = "testO";
inline constexpr char TestP[] = "testP";
inline constexpr char TestQ[] = "testQ";
inline constexpr char TestR[] = "testR";
inline constexpr char TestS[] = "testS";
inline constexpr char TestT[] = "testT";
inline constexpr char TestU[] = "testU";
inline constexpr char TestV[] = "testV";
inline constexpr char TestW[] = "testW";
inline constexpr char TestX[] = "testX";
inline constexpr char TestY[] = "testY";
inline constexpr char TestZ[] = "testZ";
inline constexpr char Ctrl[] = "Ctrl";
inline constexpr char Old[] = "old";
inline constexpr char New[] = "new";
}  // namespace GlobalMasterEnv

/// The advertising account, as the build was configured.
namespace GlobalSdkId {
extern const char MaxSdkKey[];
extern const char MaxRewardId[];
}  // namespace GlobalSdkId

namespace GlobalIngameSceneName {
inline constexpr char In[] = "In";
inline constexpr char Out[] = "Out";
inline constexpr char Other[] = "Other";
}  // namespace GlobalIngameSceneName

namespace GlobalRewardName {
inline constexpr char Gem[] = "Gem";
inline constexpr char Music[] = "Music";
}  // namespace GlobalRewardName

namespace GlobalTagName {
inline constexpr char Cone[] = "Cone";
inline constexpr char Skin[] = "Skin";
}  // namespace GlobalTagName

namespace GlobalSEName {
inline constexpr char Cheer[] = "cheer";
}  // namespace GlobalSEName

namespace GlobalBGMName {
inline constexpr char Muteki[] = "bgm_muteki";
inline constexpr char InGameNightBGM[] = "bgm_in_game_night_bgm";
inline constexpr char InGameNoonBGM[] = "bgm_in_game_noon_bgm";
}  // namespace GlobalBGMName

}  // namespace pellow
