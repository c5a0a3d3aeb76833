/*
 * Small views that set texts and sprites and start animator states by name.
 */
#include "ingame/spare_views.h"

#include "foundation/resource.h"

namespace pellow {

void GameOverConfirmView::Init(std::function<void()> onClickCb) {
  GetObject().SetActive(false);
  _button->OnClick().Subscribe(this, std::move(onClickCb));
  // Keeps the animator still until Show() asks for an animation; a show without one leaves it off.
  _animator->SetEnabled(false);
}

void GameOverConfirmView::Show(bool isAnimation) {
  GetObject().SetActive(true);
  if (!isAnimation) return;
  _animator->SetEnabled(true);
  _animator->Play(_showAnimationKey);
}

void GameOverConfirmView::Hide() {
  _animator->Play(_hideAnimationKey);
  // Leaves the hiding animation 0.3 seconds before the object is switched off.
  DelayedCall(this, 0.3f, [this] { GetObject().SetActive(false); });
  // Clicks are cut off at once, not after the delay, so Init() is needed again before the button
  // can be reused.
  _button->RemoveAllListeners();
}

void ConsecutiveClearCountView::Init(int prevCount, int nextCount) {
  _prevCount = prevCount;
  _nextCount = nextCount;
  _prevCountText->SetText(std::to_string(prevCount));
  _nextCountText->SetText(std::to_string(nextCount));
}

void ConsecutiveClearCountView::Play(std::string_view state) {
  // A request made while the object is inactive is dropped, not kept for later.
  if (GetObject().IsActiveInTree()) _animator->Play(state);
}

void RewardThumbView::Init(const RewardData& data) {
  _thumb->SetSprite(QXResource::Load<Sprite>(data.ThumbPath));
  _countText->SetText(RewardUtil::GetCountText(data));
}

}  // namespace pellow
