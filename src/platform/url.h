// Opening a page or a mail link in whatever program the player has for it.
#pragma once

#include <string>

namespace platform {

void OpenUrl(const std::string& url);

}  // namespace platform
