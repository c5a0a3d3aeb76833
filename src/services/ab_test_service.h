// The switches of the master table `ab_test`. Process-wide.
#pragma once

#include <string_view>

#include "foundation/singleton.h"

namespace pellow {

class ABTestService : public Singleton<ABTestService> {
 public:
  bool IsDuringABTest(std::string_view key) const;
};

}  // namespace pellow
