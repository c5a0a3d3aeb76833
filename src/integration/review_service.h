// Asks for a store review: once the player has cleared enough stages, and again after each update.
// Process-wide.
#pragma once

#include "engine/flow/task.h"
#include "foundation/singleton.h"

namespace pellow {

class ReviewService : public Singleton<ReviewService> {
 public:
  bool canReview() const;
  bool canReviewAfterUpdate() const;

  void SetEnabledReview(bool enable);
  /// The same switch as SetEnabledReview().
  void SetEnabledFirstReview(bool enable) { SetEnabledReview(enable); }
  void IncreaseClearCountForReview();

  bool ShouldShowReview() const;
  /// Runs the store's flow if it is due, which uses the prompt up.
  Task<> ShowReviewPopup();
  Task<> ShowAndroidReview();
};

}  // namespace pellow
