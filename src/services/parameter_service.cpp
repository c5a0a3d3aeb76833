/*
 * Answers lookups of numeric settings from a map that RefreshCache fills, and turns to the table
 * itself for a keyword the map lacks. The typed getters and the stage rules all build on GetParam
 * and differ in how they convert its float.
 */
#include "services/parameter_service.h"

#include "database/db_model.h"
#include "database/schema/master_rules.h"
#include "foundation/const.h"
#include "services/rows.h"

namespace pellow {

void ParameterService::RefreshCache() {
  _cache.clear();
  for (const auto& row : DBModel::I()->Game.Parameter.Values()) _cache[row->Keyword] = row->Number;
}

float ParameterService::GetParam(std::string_view key) const {
  if (const auto cached = _cache.find(key); cached != _cache.end()) return cached->second;
  const auto row = FindRow(DBModel::I()->Game.Parameter, &ParameterDTO::Keyword, key);
  return row ? row->Number : 0;
}

// An older stored master may still hold what a download would now be refused for.
int ParameterService::GetMember(std::string_view key) const {
  return MasterRules::InEnumeration(key, GetParam(key));
}

int ParameterService::GetInt(std::string_view key) const {
  return MasterRules::WholeNumber(GetParam(key));
}

// Tests the float itself: 0.5 is true here, while GetInt truncates it to 0.
bool ParameterService::GetBool(std::string_view key) const { return GetParam(key) != 0; }

bool ParameterService::IsTutorialFullIconNotice(int stageOrder) const {
  // A missing parameter reads as 0, which leaves out every stage from 1 on.
  return GetInt(Const::TutorialFullIconNoticeStageCount) >= stageOrder;
}

bool ParameterService::IsEnableContinuousPieceMove() const {
  return GetInt(Const::EnableContinuousPieceMove) == 1;
}

bool ParameterService::IsEnableSameColorRule() const {
  return GetInt(Const::EnableSameColorRule) == 1;
}

bool ParameterService::IsEnableIconGuideForWrongMove(int stageOrder) const {
  // The lower bound is exclusive and the upper one inclusive: with 5 and 10, stages 6 to 10
  // qualify.
  return GetInt(Const::TutorialEnableIconsLimitOrder) < stageOrder &&
         GetInt(Const::EnableCorrectionGuideForWrongMove) >= stageOrder;
}

}  // namespace pellow
