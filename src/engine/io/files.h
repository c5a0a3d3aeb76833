// Whole files, and where the running program is.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Nothing when the file cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

enum class FileAccess { Owner, Everyone };

/// Replaces the file in one step: whoever reads it, even after a crash, finds the old one or the
/// new one. Returns whether that worked.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes, FileAccess readableBy);

std::filesystem::path ExecutableDir();

}  // namespace engine
