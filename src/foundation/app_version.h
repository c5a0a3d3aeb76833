// What is installed, and where it may keep files.
#pragma once

#include <string>

#include "engine/host/app.h"
#include "foundation/prelude.h"

namespace pellow {

namespace QXAppVersion {

struct PackageInfo {
  std::string packageName;
  std::string versionName;
};

inline PackageInfo GetPackageInfo() { return {"pellow", App::Current().Version()}; }
inline std::string GetAppVersion() { return GetPackageInfo().versionName; }

}  // namespace QXAppVersion

namespace QXAndroidPath {

inline std::string GetInternalFilePath() {
  return std::filesystem::weakly_canonical(App::Current().DataDir());
}

}  // namespace QXAndroidPath
}  // namespace pellow
