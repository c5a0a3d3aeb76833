/*
 * Joins two master tables through maps in memory: a stage number leads to its tutorial row, and
 * that row's sequence id leads to the list of steps.
 */
#include "services/finger_tutorial_service.h"

#include <stdexcept>

#include "database/db_model.h"
#include "engine/core/format.h"

namespace pellow {

void FingerTutorialService::RefreshCache() {
  decltype(_fingerTutorialDTOs) tutorials;
  // Filled into a local map first, so a duplicate stage throws before either cached map has been
  // touched.
  for (const auto& row : DBModel::I()->Game.FingerTutorial.Values()) {
    if (!tutorials.emplace(row->StageId, row).second) {
      throw std::invalid_argument(Format("finger_tutorial has the stage {0} twice", row->StageId));
    }
  }

  _fingerTutorialDTOs = std::move(tutorials);
  _fingerTutorialStepDTOs.clear();
  for (const auto& row : DBModel::I()->Game.FingerTutorialStep.Values()) {
    _fingerTutorialStepDTOs[row->SequenceId].push_back(row);
  }
}

const RowList<FingerTutorialStepDTO>& FingerTutorialService::GetSteps(int normalStageId,
                                                                      bool isNormalStage) const {
  // One shared empty list, so that a miss can also return a reference that outlives the call.
  static const RowList<FingerTutorialStepDTO> kNoSteps;
  const auto tutorial = _fingerTutorialDTOs.find(normalStageId);
  if (!isNormalStage || tutorial == _fingerTutorialDTOs.end()) return kNoSteps;
  const auto steps = _fingerTutorialStepDTOs.find(tutorial->second->SequenceId);
  return steps == _fingerTutorialStepDTOs.end() ? kNoSteps : steps->second;
}

}  // namespace pellow
