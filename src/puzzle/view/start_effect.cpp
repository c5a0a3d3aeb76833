/*
 * Brings the pieces of a stage in, one layer after another. Setup() moves them away and sorts them
 * into layers, and one of the two play methods then sends each piece by way of its container's
 * waypoint down to its slot. Setup() adds to the lists and counts, and playing uses up the slot
 * counts, so an object serves for one run. The end is reached when as many entrances have ended as
 * Setup() counted pieces.
 */
#include "puzzle/view/start_effect.h"

#include "engine/flow/motion.h"
#include "foundation/audio_manager.h"
#include "puzzle/view/nut_parameter.h"
#include "puzzle/view/piece_view.h"

namespace pellow::Rozev::SortPuzzle {
namespace {

// Shared last leg of both entrances: it extends the arrival, so the piece first reaches the
// waypoint and then moves and turns down to its slot. The effects and the sound wait for the
// landing.
Tween ScrewDown(PieceView& piece, const PiecePose& slot, const Sequence& arrival, float duration) {
  return arrival
      .Append(TweenPosition(piece.GetObject(), slot.position, duration)
                  .SetEase(Tuning().PutPieceMoveEase))
      .Join(piece.DORotate(slot.rotateCount, duration, Tuning().PutPieceRotateEase))
      .OnComplete([&piece] {
        piece.PlayPutEffects();
        QXAudioManager::I()->PlayPutSe();
      });
}

Tween FlyIn(PieceView& piece, const PiecePose& waypoint, const PiecePose& slot) {
  const ParameterData& tuning = Tuning();
  const float flight = tuning.PutPieceEffect01Duration, drop = tuning.GetPutPieceDuration(true);
  const Ease ease = tuning.PutPieceEffect01Ease;

  // Runs beside the sequence and spans both legs: a flight of 0.4 and a drop of 0.2 seconds give
  // the plate 0.6.
  piece.DOFallPlate(tuning.PutPieceEffect01_PlateFallPositionZ, flight + drop,
                    tuning.PutPieceEffect01_PlateFallEase);
  const Sequence arrival =
      Sequence(piece)
          .Append(TweenPosition(piece.GetObject(), waypoint.position, flight).SetEase(ease))
          .Join(piece.DORotate(waypoint.rotateCount, flight, ease));
  return ScrewDown(piece, slot, arrival, drop);
}

Tween PopIn(PieceView& piece, const PiecePose& waypoint, const PiecePose& slot) {
  const ParameterData& tuning = Tuning();
  Object& object = piece.GetObject();
  const float growth = tuning.PutPieceEffect02ScaleDuration;
  const Ease ease = tuning.PutPieceEffect02ScaleEase;

  // Scale and plate are read before they are changed, as the growth and the final restore need the
  // original values.
  const Vec3 scale = object.LocalScale();
  const bool hasPlate = piece.IsPlateShow();
  object.SetLocalScale(0);
  object.SetPosition(waypoint.position);
  piece.ShowPlate(false);

  const Sequence arrival = Sequence(piece)
                               .Append(TweenScale(object, scale, growth).SetEase(ease))
                               .Join(piece.DORotate(waypoint.rotateCount, growth, ease));
  // Restored at the end and not only on landing, so a piece whose entrance is cut short isn't left
  // shrunken or without its plate.
  return ScrewDown(piece, slot, arrival, tuning.PutPieceEffect02PutDuration)
      .OnEnd([&piece, scale, hasPlate] {
        piece.GetObject().SetLocalScale(scale);
        piece.ShowPlate(hasPlate);
      });
}

}  // namespace

void StartEffect01_BallSort::Setup(const std::vector<Ref<PieceContainerView>>& containers,
                                   StartEffectType effectType) {
  for (const auto& container : containers) {
    // Read before any piece is moved, since moving them changes what the container reports.
    const PiecePose top = container->GetLastPiecePutPositionAndRotation();
    // A copy: placing a piece rewrites its container's list.
    const std::vector<Ref<PieceView>> pieces = container->ContainPieces();
    // Grows to the fullest container: with 4 and 2 pieces there are four layers, and the upper two
    // hold one piece each.
    _pieceLists.resize(std::max(_pieceLists.size(), pieces.size()));

    for (int slot = 0; slot < std::ssize(pieces); ++slot) {
      Object& object = pieces[slot]->GetObject();
      const Vec3 direction = UnitOrZero(container->PieceMoveWaypoint() - object.Position());
      const Vec3 start = GetInvisiblePosition(*Camera::Main(), top.position, direction,
                                              Tuning().PutPieceEffect01InitialPositionOffset);
      pieces[slot]->SetPositionAndRotation(start, top.rotation, top.rotateCount, container);
      // This entrance begins inside the view, so the piece stays switched off until PlayLayers()
      // reaches its layer.
      if (effectType == StartEffectType::StartContainerTop) object.SetActive(false);
      _pieceLists[slot].push_back(pieces[slot]);
      _pieceContainerMap[pieces[slot]] = container;
      ++_pieceCount;
    }
  }
}

Vec3 StartEffect01_BallSort::GetInvisiblePosition(const Camera& camera, Vec3 basePosition,
                                                  Vec3 normal, float offset) {
  float seen = 0, unseen = 100;
  // Halves the span between a distance in view and one out of it, 14 times to get from 100 to
  // below 0.01. Neither end is tested: the base has to be visible and the view has to end within
  // 100 units. Leaving it sideways doesn't count.
  while (unseen - seen > 0.01f) {
    const float middle = (seen + unseen) / 2;
    const Vec3 point = camera.WorldToViewportPoint(basePosition + normal * middle);
    (point.y < 0 || point.y > 1 || point.z <= 0 ? unseen : seen) = middle;
  }
  // Uses the outer end of the span, so the point lies past the edge even with an offset of 0.
  return basePosition + normal * (unseen + offset);
}

Task<> StartEffect01_BallSort::Play(std::function<void()> onComplete) {
  return PlayLayers(FlyIn, Tuning().PutPieceEffect01Interval, std::move(onComplete));
}

Task<> StartEffect01_BallSort::PlayContainerWayPoint(std::function<void()> onComplete) {
  co_await Seconds(Tuning().PutPieceEffect02StartDelay);
  co_await PlayLayers(PopIn, Tuning().PutPieceEffect02Interval, onComplete);
}

Task<> StartEffect01_BallSort::PlayLayers(Entrance entrance, float interval,
                                          std::function<void()> onComplete) {
  for (const auto& layer : _pieceLists) {
    for (PieceView* piece : layer) {
      const PieceContainerView& container = *_pieceContainerMap.at(piece);
      // A container's count starts at 0 on first use, so its pieces get slots 0, 1, 2 in layer
      // order.
      const PiecePose slot = container.GetPiecePutPositionAndRotation(_pieceCounts[&container]++);
      piece->GetObject().SetActive(true);
      piece->Move(
          entrance(*piece, container.GetWayPointPositionPieceRotation(), slot).OnEnd([this] {
            ++_arrivedCount;
          }));
    }
    co_await Seconds(interval);
  }
  // The interval may be shorter than an entrance, so pieces can still be moving after the last
  // layer is sent. With no pieces, 0 equals 0 and the wait ends at once.
  co_await Until([this] { return _arrivedCount == _pieceCount; });
  if (onComplete) onComplete();
}

}  // namespace pellow::Rozev::SortPuzzle
