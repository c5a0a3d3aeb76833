// Whole files, and where the running program is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine {

/// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

std::filesystem::path ExecutableDir();

}  // namespace engine
