/*
 * Drives the look of one piece: its spin on the bolt, its shine, its outline and its landing
 * particles. Setup() finds the renderer and creates the rim, which the shine, outline and focus
 * methods use, so it has to come first. The spin depends on a current and a target level: in the
 * Nuts style a tween moves the level and OnFrame() turns the piece while the two differ, whereas
 * in the Screw style the tween sets the angle itself. Shine and spin share one object, but shine
 * sets its position and spin its rotation.
 */
#include "puzzle/view/piece_skin_view.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/flow/motion.h"
#include "engine/render/camera.h"
#include "foundation/const.h"
#include "foundation/qx_util.h"
#include "puzzle/view/nut_parameter.h"
#include "services/parameter_service.h"
#include "services/word_service.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

/// How far a nut rises on its bolt per unit of shine power, in the units of its skin, up to a power
/// of kLiftingPower.
constexpr float kShineLiftPerPower = 0.5f;
// Caps the lift at 0.2 * 0.5 = 0.1 units, however strong the light gets.
constexpr float kLiftingPower = 0.2f;

Color ColorOfWord(std::string_view key) {
  return QXUtil::GetColorFromCode(WordService::I()->GetWord(key));
}

/// The master data gives an outline's width in steps, each so many per cent of the piece.
float OutlineScale(std::string_view widthKey) {
  const float width = ParameterService::I()->GetParam(widthKey);
  // With the default factor of 25, a width of 2 gives 1 + 2 * 25 / 100 = 1.5 times the piece's
  // size.
  return 1 + width * Tuning().SelectingPieceOutlineScaleFactor / 100;
}

}  // namespace

void PieceSkinView::Setup(NutMoveType nutMoveType) {
  const PrefabReferencesData& prefabs = NutParameter::I()->Prefabs();
  _nutMoveType = nutMoveType;

  _canRenderer = GetObject().FindBelow<MeshRenderer>();
  // The overlay is appended to the skin's own materials, so each call of Setup() on the same
  // renderer adds another.
  _canRenderer->materials.push_back(prefabs.PieceShiningOverlayMaterial);
  _canRenderer->properties.SetColor(ShaderProperty::ShineColor,
                                    ColorOfWord(Const::TutorialPieceShineColor));

  _outlineEnabled = ParameterService::I()->GetBool(Const::SelectingPieceOutlineEnabled);
  _rim = Instantiate<SelectionRim>(prefabs.SelectionRim, &GetObject());
  _rim->Setup(_canRenderer->GetObject(), Camera::Main());
  _rim->SetColor(ColorOfWord(Const::SelectingPieceOutlineColor));
  _rim->GetObject().SetActive(false);

  // The container is optional and this returns without it, so anything that every skin needs must
  // be set up above.
  if (!_putEffectsContainer) return;
  for (const Object* child : _putEffectsContainer->Children()) {
    if (auto* effect = child->Find<ParticleSystem>()) _putEffects.emplace_back(effect);
  }
}

void PieceSkinView::Setup(const PieceSkinView& other) {
  Setup(other._nutMoveType);
  // The level is taken over as settled, without a spin; a tween that runs on the old skin does not
  // carry over.
  SetRotateCount(other._currentRotateLevel);
  // Shine and outline animations start afresh here, and the power in the material tells whether
  // the old skin was shining.
  if (other.GetShinePower() > 0) EnableShining();
  if (other._rim->GetObject().IsActive()) EnableOutlineIfPossible();
  if (other._isTutorialFocusing) EnableTutorialFocus();
}

void PieceSkinView::OnFrame() {
  if (_nutMoveType != NutMoveType::Nuts) return;
  // Equal levels mean that the piece is at rest. Its free-running angle is then dropped, so that
  // it sits straight whatever the frame times added up to.
  if (_currentRotateLevel == _targetRotateLevel) {
    _rotateXOrigin->SetLocalRotation(kNoRotation);
    return;
  }
  const bool unscrewing = _currentRotateLevel > _targetRotateLevel;
  // A falling level turns the piece the positive way, scaled by the tuning; a rising one turns it
  // the negative way at plain power. At 360 degrees a second, a frame of 1/60 s turns it by 6
  // degrees.
  const float direction = unscrewing ? Tuning().PickupRotatePowerMultiplier : -1;
  _rotateXOrigin->Rotate({0, 0, direction * _rotatePower * Clock::Delta()});
}

void PieceSkinView::SetRotateCount(float rotateCount) {
  // Setting both levels keeps OnFrame() from taking the change for a spin.
  _currentRotateLevel = _targetRotateLevel = rotateCount;
  _rotateXOrigin->SetLocalRotation(kNoRotation);
}

Tween PieceSkinView::DORotate(float rotateCount, float duration, Ease ease) {
  if (_nutMoveType == NutMoveType::Nuts) {
    // The target waits for the tween's turn in its sequence, or a piece would already be turning
    // the way of its next bolt while it is still leaving the last.
    return TweenField(this, _currentRotateLevel, rotateCount, duration)
        .SetEase(ease)
        .OnStart([this, rotateCount] { _targetRotateLevel = rotateCount; });
  }
  // The level changes at the call, not as the tween runs, so a second leg that is built at once
  // starts from the first one's end. With 180 degrees to a level, going from 3 to 0 turns from 540
  // to 0, and going from 0 to 3 turns from 0 to -540.
  const float old = std::exchange(_currentRotateLevel, rotateCount);
  const float to = (old > rotateCount ? rotateCount : -rotateCount) * _rotateUnitZ;
  return TweenLocalEuler(*_rotateXOrigin, {0, 0, old * _rotateUnitZ}, {0, 0, to}, duration)
      .SetEase(ease);
}

void PieceSkinView::EnableShining() {
  const float interval = ParameterService::I()->GetParam(Const::TutorialPieceShineInterval);
  const float power = ParameterService::I()->GetParam(Const::TutorialPieceShinePower);
  const auto shine = [this, power](float time) {
    _shineTime = time;
    UpdateShinePower(power * Tuning().TutorialPieceShineCurve.Evaluate(_shineTime));
  };
  // The old tween may be an endless loop or a fade from DisableShining(); either would go on
  // writing the same power.
  _shineTween.Kill();
  _shineTween = Tween(this, interval, shine).SetEase(Ease::Linear).SetLoops(kEndless);
}

void PieceSkinView::DisableShining() {
  _shineTween.Kill();
  // The fade starts from the power in the material, so stopping in the middle of a pulse makes no
  // jump.
  _shineTween = TweenBetween(this, GetShinePower(), 0.f, Tuning().TutorialPieceShineCancelDuration,
                             [this](float power) { UpdateShinePower(power); })
                    .SetEase(Ease::Linear);
}

float PieceSkinView::GetShinePower() const {
  return _canRenderer->properties.GetFloat(ShaderProperty::ShinePower);
}

// Sets the light and the lift together. A power of 0.1 lifts by 0.05, 0.2 and above by 0.1, and a
// negative one not at all.
void PieceSkinView::UpdateShinePower(float shinePower) {
  _canRenderer->properties.SetFloat(ShaderProperty::ShinePower, shinePower);
  // Light alone hardly shows on a red that is already as bright as it goes, so a shining nut also
  // rises a little on its bolt, as if it were eager to be picked.
  const float lift = std::min(std::max(shinePower, 0.f), kLiftingPower) * kShineLiftPerPower;
  _rotateXOrigin->SetLocalPosition(-kForward * lift);  // A piece looks along its bolt, down.
}

void PieceSkinView::EnableOutlineIfPossible() {
  if (!_outlineEnabled) return;
  _rim->GetObject().SetActive(true);
  // This has to come before the width tween is made, because FadeOutline() kills the width tween
  // too.
  FadeOutline(1);

  const float interval =
      ParameterService::I()->GetParam(Const::SelectingPieceOutlineAnimationInterval);
  _outlineWidthTween =
      TweenBetween(this, OutlineScale(Const::SelectingPieceOutlineAnimationWidthMin),
                   OutlineScale(Const::SelectingPieceOutlineAnimationWidthMax), interval,
                   [this](float scale) { _rim->SetScale(scale); })
          .SetEase(Ease::InOutSine)
          .SetLoops(kEndless, LoopType::Yoyo);
}

void PieceSkinView::DisableOutlineIfPossible() {
  if (!_outlineEnabled || !_rim->GetObject().IsActive()) return;
  // The rim stays active until it has faded out, then is switched off.
  FadeOutline(0).OnComplete([this] { _rim->GetObject().SetActive(false); });
}

Tween PieceSkinView::FadeOutline(float alpha) {
  _outlineFadeTween.Kill();
  _outlineWidthTween.Kill();
  // Starts from the present alpha, so a fade that is reversed halfway goes on from there instead
  // of blinking.
  _outlineFadeTween = TweenBetween(this, _outlineAlpha, alpha,
                                   Tuning().SelectingPieceOutlineFadeDuration, [this](float now) {
                                     _outlineAlpha = now;
                                     _rim->SetColor(_rim->GetColor().WithAlpha(now));
                                   });
  return _outlineFadeTween;
}

void PieceSkinView::SetTutorialFocus(bool focused) {
  _isTutorialFocusing = focused;
  const Layer layer = LayerNamed(focused ? Const::TutorialFocusLayer : Const::DefaultLayer);
  _canRenderer->GetObject().SetLayer(layer);
  // The rim is an object of its own and has to change layers along with the piece.
  _rim->SetLayer(layer);
}

void PieceSkinView::PlayPutEffects() {
  for (const auto& effect : _putEffects) effect->Play();
}

}  // namespace pellow::Rozev::SortPuzzle
