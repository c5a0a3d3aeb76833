// Where the guiding finger points, step by step, in the stages that have one. Process-wide.
#pragma once

#include <map>

#include "database/schema/master_rows.h"
#include "foundation/singleton.h"
#include "services/rows.h"

namespace pellow {

class FingerTutorialService : public Singleton<FingerTutorialService> {
 public:
  /// Throws when two rows of `finger_tutorial` name one stage.
  void RefreshCache();

  /// The steps in table order; none for a special stage or a stage without a sequence.
  /// The list is good until the next refresh.
  const RowList<FingerTutorialStepDTO>& GetSteps(int normalStageId, bool isNormalStage) const;

 private:
  std::map<int, RowPtr<FingerTutorialDTO>> _fingerTutorialDTOs;           ///< By stage number.
  std::map<int, RowList<FingerTutorialStepDTO>> _fingerTutorialStepDTOs;  ///< By sequence id.
};

}  // namespace pellow
