// The calls that the game makes into the operating system by name.
#pragma once

#include <string>

#include "engine/host/app.h"
#include "foundation/prelude.h"
#include "platform/clients.h"

namespace pellow::CommonNativePlugin {

inline std::string GetTimeZoneNeme() { return platform::Clients::Current().device.TimeZoneId(); }

/// The advertising id; empty on a device that has none.
inline std::string GetAndroidADID() {
  return platform::Clients::Current().device.AdvertisingId().value_or("");
}

/// The application, and the window that it runs in.
inline App& GetAndroidContext() { return App::Current(); }
inline Host& GetAndroidCurrentActivity() { return GetAndroidContext().GetHost(); }

}  // namespace pellow::CommonNativePlugin
