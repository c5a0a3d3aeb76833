// Reads the settings, plugs the engine, the outside services and the templates together, and runs.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/errors.h"
#include "engine/core/scenes.h"
#include "engine/core/strings.h"
#include "engine/host/app.h"
#include "engine/host/window_host.h"
#include "engine/io/data_folder.h"
#include "engine/io/files.h"
#include "foundation/globals.h"
#include "foundation/launch_settings.h"
#include "platform/desktop/desktop_clients.h"
#include "templates/art/art.h"
#include "templates/debug/roulette_scene.h"
#include "templates/templates.h"

#ifdef PELLOW_LEAK_SUPPRESSIONS
#include <dlfcn.h>
#include <link.h>

// The sanitize build's leak check reads these, as if they were in LSAN_OPTIONS.
extern "C" const char* __lsan_default_options() { return "suppressions=" PELLOW_LEAK_SUPPRESSIONS; }
#endif

namespace pellow {
namespace {

constexpr char kTitle[] = "Pellow";

/// In the sanitize build, keeps every library that is loaded by now until the process ends. A
/// library that has gone before the leak check runs (the GL driver does) can no longer be named,
/// and so its leaks could not be told from ours.
void KeepLibrariesForTheLeakCheck() {
#ifdef PELLOW_LEAK_SUPPRESSIONS
  dl_iterate_phdr(
      [](dl_phdr_info* library, size_t, void*) {
        if (*library->dlpi_name)
          dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
      },
      nullptr);
#endif
}

struct Settings {
  std::string dataDir, masterUrl, legalUrl, window, demo;
  bool dev = false;
};

/// Nothing when the command line only asked for the help or the version, which are then printed.
std::optional<Settings> ReadSettings(int argc, char** argv) {
  const auto isAddress = [](const std::string& url) {
    const bool known =
        url.starts_with("http://") || url.starts_with("https://") || url.starts_with("file://");
    return known ? "" : "an address begins with http://, https:// or file://";
  };

  Settings settings;
  CLI::App command("Pellow: sort the nuts on their bolts by colour.", "pellow");
  command.set_version_flag("--version", "Pellow " PELLOW_VERSION);
  command
      .add_option("--data-dir", settings.dataDir, "Where progress is kept [$XDG_DATA_HOME/pellow]")
      ->type_name("DIR");
  command.add_option("--master-url", settings.masterUrl, "The host of orvu/ [the package]")
      ->type_name("URL")
      ->check(isAddress);
  command.add_option("--legal-url", settings.legalUrl, "The host of vto/ [the package]")
      ->type_name("URL")
      ->check(isAddress);
  command.add_option("--window", settings.window, "The window's size [540x960]")->type_name("WxH");
  command.add_flag("--dev", settings.dev, "Carry the developer tools, and print errors");
  command.add_option("--demo", settings.demo, "Show a demo instead of the game")
      ->check(CLI::IsMember({"roulette"}));

  try {
    command.parse(argc, argv);
  } catch (const CLI::Success& request) {
    command.exit(request);
    return std::nullopt;
  }
  return settings;
}

std::optional<glm::ivec2> WindowSize(const std::string& setting) {
  constexpr int kSmallest = 100, kLargest = 8192;
  if (setting.empty()) return std::nullopt;

  const std::vector<std::string> sides = Split(setting, 'x');
  const glm::ivec2 size(ParseNumber<int>(sides.front()).value_or(0),
                        ParseNumber<int>(sides.back()).value_or(0));
  if (sides.size() != 2 || size != glm::clamp(size, kSmallest, kLargest)) {
    throw StartError(fmt::format("--window: \"{}\" is not WxH with sides from {} to {}", setting,
                                 kSmallest, kLargest));
  }
  return size;
}

std::filesystem::path DataDir(const std::string& setting) {
  const auto variable = [](const char* name) {
    const char* value = std::getenv(name);
    return std::filesystem::path(value ? value : "");
  };
  if (!setting.empty()) return setting;
  if (const auto data = variable("XDG_DATA_HOME"); data.is_absolute()) return data / "pellow";
  if (const auto home = variable("HOME"); !home.empty()) return home / ".local/share/pellow";
  throw StartError("there is no home folder; name a data folder with --data-dir");
}

/// The package, with every file that the build put into it: its list is files.txt.
std::filesystem::path PackageDir() {
  const std::filesystem::path package = ExecutableDir() / "package";
  const auto require = [](const std::filesystem::path& file) {
    if (!std::filesystem::is_regular_file(file)) {
      throw StartError(fmt::format("the game's package is missing: {}", file.string()));
    }
  };
  const std::filesystem::path listing = package / "files.txt";
  require(listing);
  // A list that cannot be read would pass for an empty one.
  const std::optional<std::string> files = ReadFile(listing);
  if (!files)
    throw StartError(fmt::format("the game's package cannot be read: {}", listing.string()));
  for (const std::string& file : Split(*files, '\n')) {
    if (!file.empty()) require(package / file);
  }
  return package;
}

void Play(const Settings& settings) {
  const std::optional<glm::ivec2> size = WindowSize(settings.window);
  const std::filesystem::path package = PackageDir();
  const DataFolder data(DataDir(settings.dataDir));
  if (settings.dev) {
    SetErrorSink([](std::string_view message) { fmt::print(stderr, "error: {}\n", message); });
  }

  WindowHost window(kTitle, size);
  KeepLibrariesForTheLeakCheck();
  window.SetIcon(templates::WindowIcon());
  App app(window, {.version = PELLOW_VERSION, .dataDir = data.Path(), .packageDir = package});
  platform::DesktopClients clients({.masterUrl = settings.masterUrl, .notifier = "notify-send"});
  LaunchSettings::I()->masterUrl = settings.masterUrl;
  LaunchSettings::I()->legalUrl = settings.legalUrl;
  templates::RegisterAll({.developerTools = settings.dev});

  Scenes::Load(settings.demo.empty() ? GlobalSceneName::Loading : templates::kRouletteScene);
  app.Run();
}

}  // namespace
}  // namespace pellow

int main(int argc, char** argv) {
  try {
    if (const auto settings = pellow::ReadSettings(argc, argv)) pellow::Play(*settings);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "pellow: {}\n", error.what());
    engine::WindowHost::ShowErrorBox(pellow::kTitle, error.what());
    return EXIT_FAILURE;
  }
}
