// A component that shows a sprite in its object's rectangle, or without one a plain colour.
#pragma once

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// How an image that is less than full is cut.
enum class FillMethod {
  Horizontal,  ///< From the left. A nine-sliced image keeps its rounded end.
  Vertical,    ///< From the bottom.
  Radial180,   ///< Clockwise from the left, about the middle of the bottom edge.
  Radial360,   ///< Clockwise from the top, about the centre.
};

/// What becomes of a sprite whose proportions are not the rectangle's.
enum class ImageFit { Stretch, KeepAspect, Cover };

class Image : public Graphic {
 public:
  explicit Image(SpritePtr sprite = nullptr) : _sprite(std::move(sprite)) {}

  const SpritePtr& GetSprite() const { return _sprite; }
  void SetSprite(SpritePtr sprite) { Change(_sprite, std::move(sprite)); }

  float FillAmount() const { return _fillAmount; }
  void SetFillAmount(float amount) { Change(_fillAmount, Clamp01(amount)); }
  void SetFillMethod(FillMethod method) { Change(_fillMethod, method); }
  void SetFit(ImageFit fit) { Change(_fit, fit); }
  /// Leaves out the middle of a nine-sliced sprite, where that is clear or covered anyway.
  void SetHollow(bool hollow) { Change(_hollow, hollow); }

 private:
  void BuildMesh(GraphicMesh& mesh, const Rect& rect, float density) const override;
  void AddWhole(GraphicMesh& mesh, const Rect& rect, float density) const;
  void AddSlices(GraphicMesh& mesh, const Rect& rect, float density) const;
  void AddTinted(GraphicMesh& mesh, const Rect& rect, const Rect& area, Vec2 from, Vec2 to) const;
  void CutToFill(GraphicMesh& mesh, const Rect& rect) const;

  SpritePtr _sprite;
  float _fillAmount = 1;
  FillMethod _fillMethod = FillMethod::Horizontal;
  ImageFit _fit = ImageFit::Stretch;
  bool _hollow = false;
};

/// Owned by the image's object.
Tween TweenFill(Image& image, float to, float duration);

}  // namespace engine
