// A half dial of coloured cells, each with a multiplier, and an arrow that sweeps over it: across
// in one second and back in the next. It belongs to its panel.
#pragma once

#include <optional>
#include <vector>

#include "engine/core/template.h"
#include "engine/flow/stream.h"
#include "engine/ui/image.h"
#include "foundation/prelude.h"

namespace pellow {

/// One cell of the dial.
struct ArrowRateValue {
  float _rate = 0;  ///< Its share of the dial, in percent.
  float _magnifyRate = 0;
  Ref<Object> _cell;
  Ref<Image> _cellOn;  ///< Shows while the arrow is over the cell.
};

namespace QX::Roulette {

struct RouletteItemConfig {
  float _displayRatePercent = 0;
  float _magnifyRate = 0;
  Color32 _color;
};

class RouletteView : public Component {
 public:
  /// Cells that are given take the place of the template's.
  void Init(const std::optional<std::vector<RouletteItemConfig>>& overrideItemConfigs);
  void Create();
  void SetEvent();
  void UpdateBonusRate();
  void UpdateArrowIcon();
  /// Returns the multiplier under the arrow.
  float StopArrow();

  /// The multiplier of each cell that the arrow enters.
  Stream<float> OnUpdateBonusRate() const { return _onUpdateBonusRate; }

  // Wired by the template.
  /// An image that fills radially from the left, with a child image "On" that does the same.
  TemplatePtr _rateCellObj;
  TemplatePtr _textMagnificationObj;
  Ref<Object> _rouletteObj;
  Ref<Object> _cellParentTrn, _bonusRouletteParentTrn;
  Ref<Object> _arrowTrn;
  /// From the left end of the dial.
  std::vector<ArrowRateValue> _magnifyRateList;
  /// It repeats when there are more cells.
  std::vector<Color32> _colorList{{158, 85, 233, 255},
                                  {0, 193, 234, 255},
                                  {215, 33, 33, 255},
                                  {166, 234, 0, 255},
                                  {158, 85, 233, 255}};

 private:
  /// How far the arrow is from the left end.
  float ArrowDegrees() const;
  int CellAt(float percent) const;

  int _bonusRatePrevIndex = -1;
  int _bonusRateIndex = 0;
  bool _activeArrowMove = true;
  /// The phase of the sweep in degrees; it begins upright, on its way to the left.
  float _arrowRate = 90;
  Subject<float> _onUpdateBonusRate;
};

}  // namespace QX::Roulette
}  // namespace pellow
