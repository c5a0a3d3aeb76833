// The tuning asset: every timing, ease and offset of the puzzle's motion, and the developer's
// switches. NutParameter holds it. Times are seconds; lengths are world units unless marked.
#pragma once

#include <string>
#include <vector>

#include "engine/flow/ease.h"
#include "foundation/prelude.h"

namespace pellow::Rozev::SortPuzzle {

/// Whether a leg of a flight takes its length over a speed, or a fixed time.
enum class MovePieceSpeedType { Speed = 0, Duration = 1 };

enum class StartEffectType { None = 0, BallSort = 1, StartContainerTop = 2 };

class ParameterData {
 public:
  // Developer overrides of the master data.
  bool FixStageNumber = false;
  int FixedStageNumber = 0;
  bool IgnoreMasterStagePositionPrefab = false;
  std::string FixedStagePositionPrefab;
  bool IgnoreMasterLightConfig = false;

  // Pieces in general.
  float ContinuousPieceMoveInterval = 0.08f;
  float DisplayGameClearDelay = 0.6f;
  float PickupRotatePowerMultiplier = 1;
  /// From the progress of the shine's loop to the fraction of its full power.
  Curve TutorialPieceShineCurve;
  float TutorialPieceShineCancelDuration = 0.1f;
  float SelectingPieceOutlineFadeDuration = 0.1f;
  float SelectingPieceOutlineScaleFactor = 25;
  bool PushPieceTop = true;
  bool RotatePiece = false;
  float PickUpPiecePushPieceDuration = 0.45f;
  Ease PickUpPiecePushPieceEase = Ease::InOutCubic;
  float PutPiecePushPieceDuration = 0.45f;
  Ease PutPiecePushPieceEase = Ease::OutBack;

  // Putting and picking.
  float PutPieceDuration = 0.1f;
  Ease PutPieceMoveEase = Ease::OutBounce;
  Ease PutPieceRotateEase = Ease::OutBounce;
  float PutPieceSEDelay = 0.05f;
  float PutPieceEffectDelay = 0.05f;
  float PickUpPieceToWayPointDuration = 0.3f;
  float PickUpPieceToSelectPointDuration = 0.3f;
  Ease PickUpPieceEase = Ease::OutCubic;
  float PickUpPieceSEDelay = 0.05f;

  // Plates.
  Vec3 PlateGimmickHitRotation{0.8f, 0, 0};
  float PlateGimmickHitDuration = 0.2f;
  int PlateGimmickHitVibrateCount = 10;
  float PlateGimmickJumpPower = 2;
  float PlateGimmickJumpDuration = 0.5f;
  float PlateGimmickHideDuration = 0.5f;
  Ease PlateGimmickJumpEase = Ease::OutQuad;
  /// A freed plate waits the constant part, and the other for each moved piece after the first:
  /// the gap between the pieces of a run, so that it goes as long after the last one as after one.
  float PlateGimmickRemoveDelay = ContinuousPieceMoveInterval;
  float PlateGimmickRemoveDelayConst = 0.12f;

  // Flights.
  SortPuzzle::MovePieceSpeedType MovePieceSpeedType = SortPuzzle::MovePieceSpeedType::Duration;
  float MovePieceSpeed = 25;
  float MovePieceDuration = 0.15f;
  float MovePieceDurationToWaypoint = 0.05f;
  float ContainerWaitingForConfettiTime = 0.2f;

  // Tutorials.
  float TutorialIconPositionLocalOffsetY = -40;  ///< In canvas units.
  float TutorialMessageFadeDuration = 0.1f;
  float TutorialMessageDisplayDuration = 2;
  float TutorialMessageHideDurationOnClearLevel = 0.1f;
  float TutorialMessage_V1_0_3_ScaleSize = 1.05f;
  float TutorialMessage_V1_0_3_ScaleDuration = 0.5f;
  float TutorialFingerMoveDuration = 0.6f;
  float TutorialFingerMoveWorldPositionOffsetY = -0.5f;
  float TutorialFingerMoveWorldDistance = -0.4f;
  float TutorialFingerEnableGrayOutDelay = 0.2f;
  float TutorialFingerEnableGrayOutDuration = 0.2f;
  Ease TutorialFingerEnableGrayOutEase = Ease::OutQuad;
  float TutorialFingerDisableGrayOutDelay = 0;
  float TutorialFingerDisableGrayOutDuration = 0.2f;
  Ease TutorialFingerDisableGrayOutEase = Ease::OutQuad;

  // The result popup and the skin screen.
  float GiftProgressIncreaseDelay = 0;
  float GiftProgressIncreaseDuration = 0.5f;
  Ease GiftProgressIncreaseEase = Ease::OutQuad;
  float SkinSceneUnlockSkinEffectScale = 0.4f;
  float NoThanksFadeDuration = 0.5f;
  Ease NoThanksFadeEase = Ease::Linear;

  // The finger cursor and the start effects: 01 is BallSort, 02 is StartContainerTop.
  bool ShowFinger = true;
  SortPuzzle::StartEffectType StartEffectType = SortPuzzle::StartEffectType::None;
  float PutPieceEffect01InitialPositionOffset = 2;
  float PutPieceEffect01InitialPositionOffsetYFromCamera = -5;
  float PutPieceEffect01Duration = 0.25f;
  float PutPieceEffect01Interval = 0.12f;
  Ease PutPieceEffect01Ease = Ease::InOutSine;
  float PutPieceEffect02StartDelay = 0.25f;
  float PutPieceEffect02ScaleDuration = 0.25f;
  float PutPieceEffect02Interval = 0.12f;
  float PutPieceEffect02PutDuration = 0.25f;
  Ease PutPieceEffect02ScaleEase = Ease::InOutSine;
  float PutPieceEffect01SEDelay = 0.05f;
  float PutPieceEffect01EffectDelay = 0.05f;
  bool PutPieceEffect01OrderYoyo = true;
  bool PutPieceEffect01Override = false;
  std::vector<int> PutPieceEffect01OverrideOrder;
  float PutPieceEffect01_PlateFallPositionZ = -5;
  Ease PutPieceEffect01_PlateFallEase = Ease::Unset;
  bool ShowDebugSphere = false;

  // The daily-mission panel.
  float WinDescDuration = 3.5f;
  float ShinyEffectDuration = 1;
  float AfterUIUpdateDuration = 0.8f;
  float RewardItemIconDelay = 0.2f;
  float RewardItemOpenDelay = 1;
  float RewardItemOpenDuration = 2.4f;
  float AfterRewardItemOpenDuration = 1;

  /// Lets the master data replace the seven timings below, if it asks to.
  void SetUpPieceMoveValues();

  SortPuzzle::MovePieceSpeedType GetMovePieceSpeedType() const;
  float GetMovePieceSpeed() const;
  float GetMovePieceDuration() const;
  float GetMovePieceDurationToWaypoint() const;
  /// A start effect always takes the asset's own.
  float GetPutPieceDuration(bool isStartEffect) const;
  float GetPickUpPieceToWayPointDuration() const;
  float GetPickUpPieceToSelectPointDuration() const;

 private:
  bool _isUseMovePieceMaster = false;
  SortPuzzle::MovePieceSpeedType _movePieceSpeedType{};
  float _movePieceSpeed = 0;
  float _movePieceDuration = 0;
  float _movePieceDurationToWaypoint = 0;
  float _putPieceDuration = 0;
  float _pickUpPieceToWayPointDuration = 0;
  float _pickUpPieceToSelectPointDuration = 0;
};

}  // namespace pellow::Rozev::SortPuzzle
