// The named counters from which missions read their progress. Process-wide.
//
// What happens during a stage is only reserved: it counts once the stage is cleared, and is dropped
// when the player resets the stage or leaves it.
#pragma once

#include <functional>
#include <span>
#include <string_view>
#include <vector>

#include "database/schema/player_rows.h"
#include "foundation/singleton.h"
#include "services/mission_data.h"
#include "services/rows.h"

namespace pellow {

class MissionKeyService : public Singleton<MissionKeyService> {
 public:
  /// Null until the key's first update.
  RowPtr<PlayerMissionKeyDTO> GetKey(std::string_view key) const;
  int GetCount(std::string_view key, MissionCountType type = MissionCountType::Daily) const;

  /// Applies one update in memory. A failure only ends the run of successes.
  RowPtr<PlayerMissionKeyDTO> UpdateKey(std::string_view key, bool isSuccess, bool isContinue,
                                        int val);

  /// Apply updates and write them.
  void AddKey(std::string_view key, bool isSuccess, bool isContinue, int val);
  void AddKey(const MissionKeyData& data);
  void AddKey(std::span<const MissionKeyData> datas);

  /// The action may run in a later scene, so it captures values only.
  void ReserveKey(std::function<void()> action);

  /// Runs the reserved actions in their order, and then brings today's missions up to date.
  void ExecuteReservedActions();
  void ClearReservedActions() { ReservedActions.clear(); }

  void ResetKeyAll();
  void Debug_ResetKey(std::string_view /*key*/) {}

  std::vector<std::function<void()>> ReservedActions;
};

}  // namespace pellow
