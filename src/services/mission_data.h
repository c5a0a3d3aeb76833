// The words of the daily missions: the keys that play raises, the ways to count them, and a mission
// as the screens see it. All values.
#pragma once

#include <string>

#include "foundation/prelude.h"

namespace pellow {

namespace MissionKey {
inline constexpr char Clear_Stage[] = "clear_stage";
inline constexpr char Clear_Container[] = "clear_container";
inline constexpr char Piece1[] = "piece_1";
inline constexpr char Piece2[] = "piece_2";
inline constexpr char Piece3[] = "piece_3";
inline constexpr char Piece4[] = "piece_4";
inline constexpr char Piece5[] = "piece_5";
inline constexpr char Piece6[] = "piece_6";
inline constexpr char Piece7[] = "piece_7";
inline constexpr char Piece8[] = "piece_8";
inline constexpr char Piece9[] = "piece_9";
inline constexpr char UseBoosterRevertMove[] = "use_booster_revert_move";
inline constexpr char UseBoosterAddContainer[] = "use_booster_add_container";
inline constexpr char Play[] = "play";
inline constexpr char ad[] = "ad";
inline constexpr char reward_video_ad[] = "reward_video_ad";
inline constexpr char interstitial_ad[] = "interstitial_ad";
}  // namespace MissionKey

enum class MissionCountType {
  None = 0,
  Daily = 1,     ///< Today's sum.
  Total = 2,     ///< The sum of all time.
  Continue = 3,  ///< The current run of successes.
  Max = 4,       ///< The largest single update.
};

enum class MissionType { None = 0, All = 1, Daily = 2, Main = 3 };

/// One update of a key's counters.
struct MissionKeyData {
  std::string Key;
  bool IsSuccess = true;
  bool IsContinue = false;
  int Value = 0;
};

/// One of today's missions, with the player's progress in it.
struct MissionData {
  MissionType Type = MissionType::Daily;
  int MissionId = 0;
  std::string Title;
  int RewardId = 0;
  int GroupId = 0;
  int ClearCount = 0;
  int ProgressCount = 0;
  bool IsClear = false;
  bool IsReceiveReward = false;
};

}  // namespace pellow
