// A canvas lays the objects below it over the whole screen; a group fades a part of them, and a
// mask cuts one off. All are components.
//
// Parents are drawn before their children, and earlier children before later ones. The pointer
// meets them in the opposite order.
#pragma once

#include <vector>

#include "engine/ui/rect_transform.h"

namespace engine {

inline constexpr Vec2 kReferenceSize{640, 1136};

class Canvas : public Component, public Roster<Canvas> {
 public:
  explicit Canvas(int sortOrder = 0) : SortOrder(sortOrder) {}

  /// Higher is further in front. Below zero, the canvas lies behind what the main camera sees;
  /// otherwise it lies over every camera's picture.
  int SortOrder;

  /// The scaler: at 0 the canvas is as wide as the reference size, at 1 as high.
  void SetMatchWidthOrHeight(float match);

  /// Pixels to a canvas unit.
  float ScaleFactor() const;
  /// In canvas units.
  Vec2 Size() const;

  /// The live canvases, from back to front.
  static std::vector<Canvas*> InOrder();
  /// For the App: follows the size of the screen.
  static void FitAll();

 private:
  void OnCreate() override { Fit(); }
  void Fit();

  float _match = 0;
};

/// Holds for its object and all below it.
class CanvasGroup : public Component {
 public:
  float Alpha = 1;
  /// When off, the pointer passes through.
  bool BlocksPointer = true;
};

/// What its object and those below it have outside its rectangle is neither drawn nor touched.
class RectMask : public Component {};

/// Owned by the group's object.
Tween TweenAlpha(CanvasGroup& group, float to, float duration);

}  // namespace engine
