// Small settings that outlast the process, in a file of the data folder. A change is written at
// once, and a damaged file reads as empty.
#pragma once

#include <string>
#include <string_view>

namespace engine::StoredSettings {

int GetInt(std::string_view key, int defaultValue = 0);
void SetInt(std::string_view key, int value);

std::string GetString(std::string_view key, std::string_view defaultValue = "");
void SetString(std::string_view key, std::string_view value);

}  // namespace engine::StoredSettings
