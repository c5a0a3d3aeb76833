/*
 * Builds the dial from a list of percentage shares and sweeps an arrow over it. Init may replace
 * the list, creates the cells and then subscribes to the frames. Each frame advances one phase,
 * from which both the current cell and the arrow's rotation are worked out, so the picture and the
 * multiplier agree.
 */
#include "debug/roulette/roulette_view.h"

#include <cmath>

#include "engine/core/format.h"
#include "engine/flow/timers.h"
#include "engine/ui/text.h"

namespace pellow::QX::Roulette {
namespace {

constexpr float kDegreesPerPercent = 1.8f;
constexpr float kDegreesPerSecond = 180;
/// The dial's radius over that of the labels.
constexpr float kLabelInset = 1.4f;

// Turns a percentage into a point on the half circle: 0 gives 180 degrees, the left end, 50 gives
// 90, the top, and 100 gives 0, the right end.
Vec3 LabelPosition(Vec2 cellSize, float percent) {
  const float angle = glm::radians(180 - percent * kDegreesPerPercent);
  const float radius = cellSize.x / 2 / kLabelInset;
  return {radius * std::cos(angle), radius * std::sin(angle) - cellSize.y / 2, 0};
}

}  // namespace

void RouletteView::Init(const std::optional<std::vector<RouletteItemConfig>>& overrideItemConfigs) {
  if (overrideItemConfigs) {
    _magnifyRateList.clear();
    _colorList.clear();
    for (const RouletteItemConfig& config : *overrideItemConfigs) {
      _magnifyRateList.push_back({config._displayRatePercent, config._magnifyRate});
      _colorList.push_back(config._color);
    }
  }
  Create();
  SetEvent();
}

// Every cell is filled from the left end, and lies behind those before it, which hide all but its
// own span.
void RouletteView::Create() {
  float reached = 0;
  for (size_t i = 0; i < _magnifyRateList.size(); ++i) {
    ArrowRateValue& value = _magnifyRateList[i];
    reached += value._rate;

    auto& cell = Instantiate<Image>(_rateCellObj, _cellParentTrn);
    value._cell = cell.GetObject();
    value._cell->MoveToFirstSibling();
    cell.GetRect().SetAnchoredPosition(Vec2(0));
    if (!_colorList.empty()) cell.SetColor(_colorList[i % _colorList.size()].ToColor());
    cell.SetFillAmount(reached / 100);
    value._cellOn = Ref(value._cell->FindChild("On"))->Get<Image>();
    value._cellOn->SetFillAmount(reached / 100);

    auto& label = Instantiate<Text>(_textMagnificationObj, _bonusRouletteParentTrn);
    // Half the share back from the running total is the cell's middle: shares of 20 and 30 put the
    // second label at 50 - 15 = 35 percent.
    label.GetObject().SetLocalPosition(
        LabelPosition(cell.GetRect().Size(), reached - value._rate / 2));
    label.SetText(Format("x{0}", value._magnifyRate));
  }
}

void RouletteView::SetEvent() {
  EveryFrame().Subscribe(this, [this] {
    if (!_activeArrowMove) return;
    _arrowRate = std::fmod(_arrowRate + Clock::Delta() * kDegreesPerSecond, 360.f);
    UpdateBonusRate();
    UpdateArrowIcon();
  });
}

// Folds the 360-degree phase into a sweep there and back: 0 gives 180, 90 gives 90, 180 gives 0
// and 270 gives 90 again.
float RouletteView::ArrowDegrees() const { return std::abs(_arrowRate - 180); }

// Adds up shares until they cover the percentage: with 20, 30 and 50, a value of 35 gives index 1.
// A value on a border belongs to the earlier cell, and one beyond the total falls back to 0.
int RouletteView::CellAt(float percent) const {
  float reached = 0;
  for (int i = 0; i < std::ssize(_magnifyRateList); ++i) {
    reached += _magnifyRateList[i]._rate;
    if (reached >= percent) return i;
  }
  return 0;
}

void RouletteView::UpdateBonusRate() {
  _bonusRatePrevIndex = std::exchange(_bonusRateIndex, CellAt(ArrowDegrees() / kDegreesPerPercent));
  if (_bonusRateIndex == _bonusRatePrevIndex) return;

  const ArrowRateValue& entered = _magnifyRateList[_bonusRateIndex];
  _onUpdateBonusRate.Publish(entered._magnifyRate);
  for (const ArrowRateValue& value : _magnifyRateList) {
    value._cellOn->GetObject().SetActive(&value == &entered);
  }
}

void RouletteView::UpdateArrowIcon() {
  const Vec3 angles = EulerAngles(_arrowTrn->LocalRotation());
  _arrowTrn->SetLocalRotation(Euler(angles.x, angles.y, 90 - ArrowDegrees()));
}

float RouletteView::StopArrow() {
  _activeArrowMove = false;
  return _magnifyRateList.at(_bonusRateIndex)._magnifyRate;
}

}  // namespace pellow::QX::Roulette
