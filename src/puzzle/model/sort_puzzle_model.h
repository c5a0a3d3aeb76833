// The board of one stage: its containers and pieces, the piece in hand, the undo stack, the stock
// of boosters and the switches of the rules. The stage presenter owns it and applies the rules.
//
// The model is always ahead of the screen: a move is complete here the moment it is made, while its
// pieces are still flying.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "puzzle/model/piece_container_model.h"
#include "puzzle/model/puzzle_dto.h"

namespace pellow::Rozev::SortPuzzle {

/// An undo record: one piece that went from one container to another.
struct PieceMoveCache {
  Guid PieceUniqId;
  Guid PieceContainerFromUniqId;
  Guid PieceContainerToUniqId;
};

class SortPuzzleModel : public Lifetime {
 public:
  using ContainerList = std::vector<std::unique_ptr<PieceContainerModel>>;
  using PieceList = std::vector<std::unique_ptr<PieceModel>>;
  using PuzzlePtr = std::shared_ptr<const SortPuzzle::PuzzleDTO>;

  SortPuzzleModel() = default;
  SortPuzzleModel(PuzzlePtr dto, ContainerList pieceContainers, PieceList pieces);

  /// Takes the stage, and reads the switches for it.
  void Setup(PuzzlePtr dto, ContainerList pieceContainers);
  /// Begins to run the landing actions.
  void Bind();

  const SortPuzzle::PuzzleDTO& PuzzleDTO() const { return *_puzzleDto; }
  int ClearPieceCount() const { return _puzzleDto ? _puzzleDto->ClearPieceCount : 99; }

  // The board.

  /// In the layout's order; the added container joins them when it is first used.
  ContainerList PieceContainers;
  PieceList Pieces;
  /// Each container with its pieces, bottom first, as the stage began.
  std::optional<std::vector<std::pair<Guid, std::vector<Guid>>>> InitStageCache;

  /// Null when there is none with that identifier.
  PieceModel* FindPiece(Guid uniqId) const;
  PieceContainerModel* FindContainer(Guid uniqId) const;
  /// The pieces that are in a container, container by container.
  std::vector<PieceModel*> FetchAllActivatingPieces() const;
  /// Brings back the initial layout. What is hidden stays hidden, and a removed plate stays away.
  void ResetPuzzleByItem();

  // The piece in hand.

  bool IsPicking = false;
  PieceModel* PickingPiece = nullptr;
  /// Where it came from, also after it has been put down.
  PieceContainerModel* FromContainer = nullptr;

  /// Does nothing while another piece is held.
  void SetPickPiece(PieceModel& piece, PieceContainerModel& container);
  void SetNotPickingPiece();

  // Undo. A turn is all that one tap moved.

  int CacheOrderCount() const { return static_cast<int>(_pieceMoveCaches.size()); }
  void InCrementCacheOrder() { ++_currentCacheOrder; }
  void AddPieceCache(const PieceMoveCache& cache);
  /// Takes the last turn off the stack; its latest record comes first.
  std::vector<PieceMoveCache> FetchLastPieceMoveCaches();

  // Landings.

  /// What is to happen, once, when a piece lands.
  std::map<const PieceView*, std::function<void()>> OnPieceViewMovedActionList;
  /// Once for each tap that moved pieces to another container.
  Subject<> OnMovedPiece;
  Subject<PieceContainerView*> OnSortedPieceContainer;

  // Boosters. Every change of a count is saved at once.

  const ObservableValue<int>& CurrentRevertItemRemainCount() const {
    return _currentRevertItemRemainCount;
  }
  const ObservableValue<int>& CurrentAddContainerItemRemainCount() const {
    return _currentAddContainerItemRemainCount;
  }
  void InitRevertItemCount();
  void InitAddContainerItemCount();
  void AddRevertItemByAd();
  void AddAddContainerItemByAd();
  void RemoveRevertItem(int count);
  void RemoveAddContainerItem(int count);

  /// The slots that the added container has been given so far.
  int CurrentAddedContainerCount = 0;
  bool IsReachedMaxAddContainer() const;

  int CurrentResetCount = 0;
  /// Seconds until a reset may be an advertising moment again.
  float CurrentResetInterval = 0;

  // Analytics.

  void SendResetLog() const;
  void SendInterAd() const;
  void SendRevertLog() const;
  void SendRevertAddLog() const;
  void SendAddContainerLog() const;
  void SendAddContainerAddLog() const;

  // Switches.

  /// A piece may only go onto its own colour.
  bool EnableSameColorRule = false;
  /// The pieces of the same colour below a moved one go along.
  bool EnableContinuousPieceMove = false;
  /// The two above, and the invisible gimmick, as the move rule takes them.
  MoveRule::Switches MoveSwitches() const {
    return {EnableSameColorRule, EnableContinuousPieceMove, _puzzleDto->IsInvisibleStage};
  }
  bool EnableWarningSameColor = false;
  bool EnableWarningMaximum = false;
  /// A move onto a full container flashes that container's label.
  bool EnableTutorialFullIcon = false;
  /// A refused move arms the icons that show where a piece may go, until the next good move.
  bool EnableIconGuideForWrongMove = false;
  bool IconGuideForWrongMoveActiveFlag = false;
  bool IsAddContainerGuideStage = false;
  bool IsShowGuideInStack = false;
  bool IsShowConsecutiveClearResetConfirmPopup = false;
  /// The win streak counts, so a reset costs it.
  bool EnableConsecutiveClear = false;
  float FailPutPieceWaveAnimationPower = 0;

 private:
  void SetRevertItemCount(int count);
  void SetAddContainerItemCount(int count);

  PuzzlePtr _puzzleDto;
  /// Each record with the number of its turn.
  std::vector<std::pair<int, PieceMoveCache>> _pieceMoveCaches;
  int _currentCacheOrder = 0;
  ObservableValue<int> _currentRevertItemRemainCount;
  ObservableValue<int> _currentAddContainerItemRemainCount;
};

}  // namespace pellow::Rozev::SortPuzzle
