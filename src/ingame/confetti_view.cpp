#include "ingame/confetti_view.h"

#include "engine/core/random.h"
#include "engine/core/screen.h"
#include "engine/flow/timers.h"
#include "integration/vibrate_manager.h"

namespace pellow {
namespace {

constexpr float kBlastInterval = 2;

}  // namespace

void ConfettiView::Setup() {
  _shower->GetObject().SetActive(false);
  for (const auto& blast : _blasts) blast->GetObject().SetActive(false);
}

void ConfettiView::Show() {
  _shower->GetObject().SetActive(true);
  Interval(kBlastInterval).Subscribe(this, [this, index = size_t{0}]() mutable {
    ParticleSystem& blast = *_blasts.at(index++ % _blasts.size());
    // The confetti lies on a canvas, over the dimmed board, and a canvas's world is the screen.
    blast.GetObject().SetPosition({Vec2(Camera::Main()->WorldToScreenPoint(GetRandomPos())), 0});
    blast.GetObject().SetActive(true);
    QXVibrateManager::I()->PlayVibrate(VibrateType::Selection);
    blast.Play();
  });
}

Vec3 ConfettiView::GetRandomPos() const {
  const Camera& camera = *Camera::Main();
  const Vec3 low = GetBottomLeftPos(camera), high = GetTopRightPos(camera);
  // The camera is tilted, so depth goes with height: that keeps the point between the corners.
  Vec3 position = Lerp(low, high, Random::Value());
  position.x = Random::Range(low.x, high.x);
  return position;
}

Vec3 ConfettiView::GetBottomLeftPos(const Camera& camera) const {
  return camera.ScreenToWorldPoint({Vec2(_confettiScreenPlay), _confettiZPos});
}

Vec3 ConfettiView::GetTopRightPos(const Camera& camera) const {
  return camera.ScreenToWorldPoint({Screen::Size() - _confettiScreenPlay, _confettiZPos});
}

}  // namespace pellow
