// Where the master files are, below the base address that the launch settings give.
#pragma once

#include <string>

#include "foundation/launch_settings.h"

namespace pellow::URL {

inline constexpr char PROJECT_NAME[] = "orvu/";
inline constexpr char OS[] = "and";

inline std::string CLOUD_FRONT_URL() { return LaunchSettings::I()->MasterBaseUrl() + "/"; }
inline std::string CLOUD_FRONT_ROOT() { return CLOUD_FRONT_URL() + PROJECT_NAME; }
inline std::string SERVER_TIME_URL() { return CLOUD_FRONT_URL() + "time"; }

// Formats of the path below CLOUD_FRONT_ROOT(), which is kept out of them because a brace in a
// setting is no placeholder. {0} is the environment and the last one the master's type.
inline constexpr char VERSION_MASTER_URL[] = "master/{0}/{1}.json.encrypted.zip";
inline constexpr char AB_TEST_URL[] = "master/{0}/{1}.json.encrypted.zip";
/// {1} is the released version of the application.
inline const std::string GAME_MASTER_URL =
    std::string("master/{0}/{1}_") + OS + "_{2}.json.encrypted.zip";

}  // namespace pellow::URL
