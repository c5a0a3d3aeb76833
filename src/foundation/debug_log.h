// Ways to the engine's log for a developer at work. Start-up switches that log off, so a line
// shows only after EngineLog::SetEnabled(true). Assertions are compiled as nothing.
#pragma once

#include <exception>
#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "foundation/qx_util.h"

namespace pellow {

// Each method that logs ends in Write, which sets the level and adds the context's name. The
// format variants take no context: an object passed to them is one more value for the format.
struct DebugLog {
  using Level = EngineLog::Level;
  using Text = std::string_view;

  static void Log(Text text, const Object* context = nullptr) { Write(Level::Info, text, context); }
  static void LogWarning(Text text, const Object* context = nullptr) {
    Write(Level::Warning, text, context);
  }
  static void LogError(Text text, const Object* context = nullptr) {
    Write(Level::Error, text, context);
  }
  // The text is built before the engine's log is reached, so formatting costs its time even while
  // the log is off.
  static void LogFormat(Text format, const auto&... values) { Log(Format(format, values...)); }
  static void LogException(const std::exception& error, const Object* context = nullptr) {
    LogError(error.what(), context);
  }
  // As a function and not a macro, it still has its arguments evaluated at the call; a false
  // condition has no effect.
  static void Assert(bool, const auto&...) {}

 private:
  // With a context named "Shop", the text "Saved" becomes "Saved (Shop)"; a null context leaves it
  // as it is.
  static void Write(Level level, Text text, const Object* context) {
    EngineLog::Write(level, context ? Format("{0} ({1})", text, context->Name()) : text);
  }
};

struct Debug : DebugLog {
  // Code behind a plain `if` on this never runs, but still has to compile.
  static constexpr bool isDebugBuild = false;

  static void LogWarningFormat(Text format, const auto&... values) {
    LogWarning(Format(format, values...));
  }
  static void LogErrorFormat(Text format, const auto&... values) {
    LogError(Format(format, values...));
  }
  static void AssertFormat(bool, const auto&...) {}
  static void LogAssertion(const auto&...) {}
  static void LogAssertionFormat(const auto&...) {}

  // These act on an editor and its console, of which a running game has neither.
  static void Break() {}
  static void DebugBreak() {}
  static void ClearDeveloperConsole() {}
  static void DrawLine(Vec3 /*start*/, Vec3 /*end*/, const auto&...) {}
  static void DrawRay(Vec3 /*start*/, Vec3 /*direction*/, const auto&...) {}
};

struct QXAdvancedDebugLog : DebugLog {
  static void DBLog(Text text) { Log(text); }
  static void AdLog(Text text) { Log(text); }
};

struct QXDebug {
  // clang-format off
  enum class LogColor {
    // The names matter as well as the values: Colored lower-cases them for SetColor, so DarkBlue
    // is passed as "darkblue".
    Black, Blue, Brown, Cyan, DarkBlue, Green, Grey, LightBlue, Lime,
    Magenta, Maroon, Navy, Olive, Orange, Purple, Red, White, Yellow,
  };
  // clang-format on

  static void Log(const std::string& text) { DebugLog::Log(text); }
  static void Log(const std::string& text, LogColor color) { Log(Colored(text, color)); }
  // Red changes just the text; the level stays Error, whereas the coloured Log writes at Info.
  static void LogError(const std::string& text) {
    DebugLog::LogError(Colored(text, LogColor::Red));
  }
  static void DBLog(const std::string& text) { Log(text, LogColor::Maroon); }
  // AdLog("ready") colours the whole of "[AdService] ready", prefix included.
  static void AdLog(const std::string& text) { Log("[AdService] " + text, LogColor::Olive); }
  static void ABLog(const std::string& text) { Log("[AssetBundle] " + text, LogColor::Purple); }
  // With two texts nothing is written, unlike the overload above.
  static void ABLog(const std::string&, const std::string&) {}
  static void LABLog(const std::string& text) {
    Log("[Local AssetBundle] " + text, LogColor::Olive);
  }

 private:
  static std::string Colored(const std::string& text, LogColor color) {
    return QXUtil::SetColor(text, ToLower(EnumExt::GetName(color)));
  }
};

}  // namespace pellow
