// ZIP archives held in memory.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace engine::ZipArchive {

/// The data of the first entry. Nothing when there is none, when it is damaged, or when it unpacks
/// to more than `maxBytes`, whatever size it claims.
std::optional<std::string> ReadFirstEntry(std::string_view archive, size_t maxBytes);

/// An archive of one entry. The same arguments always give the same bytes.
std::string Pack(const std::string& name, std::string_view data);

}  // namespace engine::ZipArchive
