/*
 * Answers which moves a board allows and whether it is sorted, and builds the board that follows a
 * move. CanMove holds the rules; BuildNextState and BuildStep do not check them for the first
 * piece, so callers ask CanMove before. Each move copies the rows into a new state, and the text
 * forms behind equality and hash are built on first use and then kept.
 */
#include "puzzle/solver/board_state.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

namespace pellow::SortPuzzleSolver {

BoardState::BoardState(int capacity, Rows pieceNumbers, bool sortBeforeCompare)
    : _capacity(capacity),
      _pieceNumbers(std::move(pieceNumbers)),
      _sortBeforeCompare(sortBeforeCompare) {}

bool BoardState::CanMove(int from, int to) const {
  const auto& source = _pieceNumbers.at(from);
  const auto& target = _pieceNumbers.at(to);
  if (from == to || source.empty()) return false;
  if (IsClearedContainer(from) || IsClearedContainer(to)) return false;
  return target.empty() || (std::ssize(target) < _capacity && target.back() == source.back());
}

bool BoardState::IsClearedContainer(int index) const {
  const auto& row = _pieceNumbers.at(index);
  // Looks for two neighbours that differ. With capacity 4, the row 2,2,2,2 is cleared, while 2,2,2
  // and 2,2,2,1 are not.
  return std::ssize(row) >= _capacity &&
         std::ranges::adjacent_find(row, std::not_equal_to()) == row.end();
}

bool BoardState::IsGoal() const {
  for (int index = 0; index < std::ssize(_pieceNumbers); ++index) {
    if (!_pieceNumbers[index].empty() && !IsClearedContainer(index)) return false;
  }
  return true;
}

BoardState BoardState::BuildNextState(int from, int to) const {
  Rows rows = _pieceNumbers;
  // On an empty row the index wraps round to a huge value, so at() throws instead of reading
  // outside the row.
  const int piece = rows.at(from).at(rows[from].size() - 1);
  rows[from].pop_back();
  rows.at(to).push_back(piece);
  return {_capacity, std::move(rows), _sortBeforeCompare};
}

Step BoardState::BuildStep(int from, int to, bool continuousMove) const {
  // With capacity 4, a continuous move from 1,2,2 to 2 carries both 2s and stops at the 1, which
  // leaves 1 and 2,2,2.
  BoardState next = BuildNextState(from, to);
  while (continuousMove && next.CanMove(from, to)) next = next.BuildNextState(from, to);
  return {from, to, std::move(next)};
}

const std::string& BoardState::ToString() const {
  if (!_stringValue) {
    std::string text;
    for (const auto& row : _pieceNumbers) {
      for (const int piece : row) text += fmt::format("{},", piece);
      text += '\n';
    }
    _stringValue = std::move(text);
  }
  return *_stringValue;
}

const std::string& BoardState::ToSortedString() const {
  if (!_sortedStringValue) {
    std::vector<std::string> lines;
    for (const auto& row : _pieceNumbers) lines.push_back(fmt::to_string(fmt::join(row, ",")));
    // The lines are sorted as text, so 10 comes before 2; any fixed order would do for comparing.
    std::ranges::sort(lines);
    _sortedStringValue = fmt::to_string(fmt::join(lines, "\n"));
  }
  return *_sortedStringValue;
}

uint32_t BoardState::GetHashCode() const {
  return static_cast<uint32_t>(std::hash<std::string>()(Key()));
}

}  // namespace pellow::SortPuzzleSolver
