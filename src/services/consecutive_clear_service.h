// The win streak: stages cleared in a row without a reset. Process-wide.
#pragma once

#include "foundation/singleton.h"

namespace pellow {

class ConsecutiveClearService : public Singleton<ConsecutiveClearService> {
 public:
  int ConsecutiveClearCount() const;
  void IncrementConsecutiveClearCount();
  void ResetConsecutiveClearCount();
};

}  // namespace pellow
