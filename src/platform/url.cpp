/*
 * Hands the address unchanged to the running application's host.
 */
#include "platform/url.h"

#include "engine/host/app.h"

namespace platform {

void OpenUrl(const std::string& url) { engine::App::Current().GetHost().OpenUrl(url); }

}  // namespace platform
