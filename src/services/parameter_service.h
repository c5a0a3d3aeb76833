// The numeric settings of the master table `parameter`, by keyword. Process-wide.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "foundation/singleton.h"

namespace pellow {

class ParameterService : public Singleton<ParameterService> {
 public:
  /// Of two rows with one keyword, the later counts from here on.
  void RefreshCache();

  /// 0 when no row has the keyword.
  float GetParam(std::string_view key) const;

  /// Truncated toward zero, and held within the range of an int; 0 for what is no number.
  int GetInt(std::string_view key) const;
  bool GetBool(std::string_view key) const;

  /// A parameter that holds a member of an enumeration; its default when it holds another number.
  template <class T>
  T GetEnum(std::string_view key) const {
    return static_cast<T>(GetMember(key));
  }

  bool IsTutorialFullIconNotice(int stageOrder) const;
  bool IsEnableContinuousPieceMove() const;
  bool IsEnableSameColorRule() const;
  bool IsEnableIconGuideForWrongMove(int stageOrder) const;

 private:
  int GetMember(std::string_view key) const;

  std::map<std::string, float, std::less<>> _cache;
};

}  // namespace pellow
