/*
 * Chooses, for seven move settings, between the tuning asset's public value and a replacement from
 * the parameter service. SetUpPieceMoveValues() reads the switch and the replacements, and the
 * getters test the switch at each call. Until it has run the switch is off, so they return the
 * asset's values.
 */
#include "puzzle/view/parameter_data.h"

#include "services/parameter_service.h"

namespace pellow::Rozev::SortPuzzle {

void ParameterData::SetUpPieceMoveValues() {
  const ParameterService& parameters = *ParameterService::I();
  _isUseMovePieceMaster = parameters.GetBool("is_use_move_piece_master");
  // With the switch off the replacements are not read and may still be zero, but no getter returns
  // them then.
  if (!_isUseMovePieceMaster) return;

  _movePieceSpeedType = parameters.GetEnum<SortPuzzle::MovePieceSpeedType>("move_piece_speed_type");
  _movePieceSpeed = parameters.GetParam("move_piece_speed");
  _movePieceDuration = parameters.GetParam("move_piece_duration");
  _movePieceDurationToWaypoint = parameters.GetParam("move_piece_duration_to_waypoint");
  _putPieceDuration = parameters.GetParam("put_piece_duration");
  _pickUpPieceToWayPointDuration = parameters.GetParam("pick_up_piece_to_way_point_duration");
  _pickUpPieceToSelectPointDuration = parameters.GetParam("pick_up_piece_to_select_point_duration");
}

MovePieceSpeedType ParameterData::GetMovePieceSpeedType() const {
  // Inside the class the bare MovePieceSpeedType is the data member, which hides the enum of that
  // name; hence the qualified enum name in SetUpPieceMoveValues().
  return _isUseMovePieceMaster ? _movePieceSpeedType : MovePieceSpeedType;
}

float ParameterData::GetMovePieceSpeed() const {
  return _isUseMovePieceMaster ? _movePieceSpeed : MovePieceSpeed;
}

float ParameterData::GetMovePieceDuration() const {
  return _isUseMovePieceMaster ? _movePieceDuration : MovePieceDuration;
}

float ParameterData::GetMovePieceDurationToWaypoint() const {
  return _isUseMovePieceMaster ? _movePieceDurationToWaypoint : MovePieceDurationToWaypoint;
}

float ParameterData::GetPutPieceDuration(bool isStartEffect) const {
  return _isUseMovePieceMaster && !isStartEffect ? _putPieceDuration : PutPieceDuration;
}

float ParameterData::GetPickUpPieceToWayPointDuration() const {
  return _isUseMovePieceMaster ? _pickUpPieceToWayPointDuration : PickUpPieceToWayPointDuration;
}

float ParameterData::GetPickUpPieceToSelectPointDuration() const {
  return _isUseMovePieceMaster ? _pickUpPieceToSelectPointDuration
                               : PickUpPieceToSelectPointDuration;
}

}  // namespace pellow::Rozev::SortPuzzle
