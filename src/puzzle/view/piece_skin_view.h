// The look of a piece in one skin and colour, with its spin, shine, outline and landing particles.
// The piece's view owns it, and may exchange it for another.
#pragma once

#include <vector>

#include "engine/flow/tween.h"
#include "engine/render/particle_system.h"
#include "puzzle/model/puzzle_types.h"
#include "puzzle/view/selection_rim.h"

namespace pellow::Rozev::SortPuzzle {

class PieceSkinView : public Component {
 public:
  void Setup(NutMoveType nutMoveType);
  /// Takes over from the skin that it replaces.
  void Setup(const PieceSkinView& other);

  // The spin. A level says how far the piece is screwed on; it turns while that changes.

  void SetRotateCount(float rotateCount);
  Tween DORotate(float rotateCount, float duration, Ease ease);
  float RotatePower() const { return _rotatePower; }
  SortPuzzle::NutMoveType GetNutMoveType() const { return _nutMoveType; }
  float RotateUnitZ() const { return _rotateUnitZ; }

  void EnableShining();
  void DisableShining();
  float GetShinePower() const;
  void UpdateShinePower(float shinePower);

  /// Both do nothing when the master data has switched outlines off.
  void EnableOutlineIfPossible();
  void DisableOutlineIfPossible();

  void EnableTutorialFocus() { SetTutorialFocus(true); }
  void DisableTutorialFocus() { SetTutorialFocus(false); }

  void PlayPutEffects();

  // Wired by the template.
  Ref<Object> _rotateXOrigin;
  Ref<Object> _putEffectsContainer;  ///< Optional.
  float _rotatePower = 360;          ///< Degrees a second.

 protected:
  void OnFrame() override;

 private:
  Tween FadeOutline(float alpha);
  void SetTutorialFocus(bool focused);

  NutMoveType _nutMoveType = NutMoveType::Nuts;
  float _rotateUnitZ = 180;  ///< Degrees to a level, in the Screw style.
  float _currentRotateLevel = 0, _targetRotateLevel = 0;

  Ref<MeshRenderer> _canRenderer;
  Tween _shineTween;
  float _shineTime = 0;

  Ref<SelectionRim> _rim;
  bool _outlineEnabled = false;
  Tween _outlineFadeTween, _outlineWidthTween;
  float _outlineAlpha = 0;

  bool _isTutorialFocusing = false;
  std::vector<Ref<ParticleSystem>> _putEffects;
};

}  // namespace pellow::Rozev::SortPuzzle
