// Tracking consent, on the platform that asks for it. This one does not, so every answer is the
// default. A scene would own the manager; none does.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace pellow {

enum class AttStatus { AUTHORIZED, DENIED, OTHER };

struct AttStatusDto {
  AttStatus Status = AttStatus::AUTHORIZED;
  std::string AdvertisingId;
};

class AttManager : public QXSingletonBehaviour<AttManager> {
 public:
  void RequestAuthorization() {}
  AttStatusDto GetStatus() const { return {}; }
  int GetOsVersion() const { return 0; }
};

}  // namespace pellow
