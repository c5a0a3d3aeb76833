// What the command line decides for this run. main() fills it in before the first scene.
#pragma once

#include <string>

#include "foundation/singleton.h"

namespace pellow {

class LaunchSettings : public Singleton<LaunchSettings> {
 public:
  /// Where "orvu/" and "vto/" are, without a closing slash: the package, unless a host is given.
  std::string MasterBaseUrl() const;
  std::string LegalBaseUrl() const;

  std::string masterUrl;
  std::string legalUrl;
};

}  // namespace pellow
