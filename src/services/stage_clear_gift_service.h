// The skins that clearing stages earns, in the order in which they are offered. Process-wide.
#pragma once

#include <optional>
#include <vector>

#include "database/schema/master_rows.h"
#include "foundation/singleton.h"
#include "services/rows.h"

namespace pellow {

class StageClearGiftService : public Singleton<StageClearGiftService> {
 public:
  void RefreshCache();

  /// The next gifts that the player does not have yet, at most `count` of them.
  RowList<StageClearGiftSkinDTO> GetStageClearGiftSkinDTOsWithoutKeyIds(
      const std::vector<int>& unlockedSkinIds, int count) const;
  std::optional<int> FindNextSkinGiftId(const std::vector<int>& unlockedSkinIds) const;

 private:
  RowList<StageClearGiftSkinDTO> _stageClearGiftSkinDTOs;
};

}  // namespace pellow
