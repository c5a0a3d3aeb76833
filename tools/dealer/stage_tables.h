// Dealt stages in the form of the master tables that hold them.
#pragma once

#include <map>
#include <span>
#include <string>

#include "dealer/dealer.h"

namespace pellow::tools {

/// The text of each table, by the name of its file.
std::map<std::string, std::string> FormatStageTables(std::span<const Stage> stages);

}  // namespace pellow::tools
