// The player's stock of boosters. Process-wide.
#pragma once

#include <map>

#include "database/schema/player_rows.h"
#include "foundation/singleton.h"
#include "services/rows.h"

namespace pellow {

enum class BoosterType { RevertMove = 1, AddContainer = 2 };

class BoosterService : public Singleton<BoosterService> {
 public:
  /// Grants the first stock of every booster that the player has never had.
  void Init();

  /// Null for a booster that the player has never had.
  RowPtr<PlayerBoosterDTO> GetPlayerBooster(BoosterType type) const;
  RowPtr<PlayerBoosterDTO> GetPlayerBooster(int typeId) const;

  int GetCount(BoosterType type) const;
  std::map<BoosterType, int> GetCountAll() const;

  /// Whether the stock still stems from the first grant, having never run out.
  bool IsInitialCount(BoosterType type) const;

  /// Each returns the stock afterwards. Removing more than there is changes nothing.
  int Add(BoosterType type, int count, bool isSave);
  int Add(int typeId, int count, bool isSave);
  int Remove(BoosterType type, int count);

  /// A negative count is stored as 0.
  void SetCount(BoosterType type, int count);
};

}  // namespace pellow
