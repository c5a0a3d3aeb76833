/*
 * Decides when the store's review prompt is due and runs it. Three things must agree: the master
 * parameter, the player's switch, and a count of clears that has reached its threshold.
 */
#include "integration/review_service.h"

#include "database/db_model.h"
#include "foundation/number_util.h"
#include "platform/clients.h"
#include "services/parameter_service.h"
#include "services/rows.h"

namespace pellow {
namespace {

PlayerInfoDAO& Profile() { return DBModel::I()->Player.PlayerInfo; }

}  // namespace

bool ReviewService::canReview() const {
  return ParameterService::I()->GetBool("can_review_Android");
}

bool ReviewService::canReviewAfterUpdate() const {
  return ParameterService::I()->GetBool("after_update_can_review_Android");
}

void ReviewService::SetEnabledReview(bool enable) {
  OnlyRow(Profile()).EnableReview = enable;
  Profile().SaveAll();
}

void ReviewService::IncreaseClearCountForReview() {
  int& count = OnlyRow(Profile()).ClearCountForReview;
  count = NumberUtil::AddCapped(count, 1);
  Profile().SaveAll();
}

bool ReviewService::ShouldShowReview() const {
  const PlayerInfoDTO& profile = OnlyRow(Profile());
  // The threshold itself is enough: with 5, a count of 4 is not due and 5 is. The count is not
  // reset by the prompt, so turning the switch on again makes it due at once.
  return canReview() && profile.EnableReview &&
         ParameterService::I()->GetParam("clear_count_for_review") <= profile.ClearCountForReview;
}

Task<> ReviewService::ShowReviewPopup() {
  if (!ShouldShowReview()) co_return;
  // Switched off before the first wait, so that a second call during the store's flow finds
  // nothing due. It stays off even if the store gives no ticket.
  SetEnabledReview(false);
  SetEnabledFirstReview(false);
  co_await ShowAndroidReview();
}

Task<> ReviewService::ShowAndroidReview() {
  platform::StoreReview& store = platform::Clients::Current().review;
  const auto ticket = co_await store.Request();
  if (ticket) co_await store.Launch(*ticket);
}

}  // namespace pellow
