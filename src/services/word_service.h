// The display texts and colour codes of the master table `word`, by keyword. Process-wide.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace pellow {

class WordService : public Singleton<WordService> {
 public:
  /// Of two rows with one keyword, the later counts from here on.
  void RefreshCache();

  /// "" when no row has the keyword.
  std::string GetWord(std::string_view key);

 private:
  std::map<std::string, std::string, std::less<>> _cache;
};

}  // namespace pellow
