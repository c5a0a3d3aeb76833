/*
 * Answers from a map of keyword to text, and on a miss searches the table and keeps what it finds;
 * a keyword without a row is searched again each time.
 */
#include "services/word_service.h"

#include "database/db_model.h"
#include "services/rows.h"

namespace pellow {

void WordService::RefreshCache() {
  _cache.clear();
  for (const auto& row : DBModel::I()->Game.Word.Values()) _cache[row->Keyword] = row->Text;
}

std::string WordService::GetWord(std::string_view key) {
  if (const auto cached = _cache.find(key); cached != _cache.end()) return cached->second;
  const auto row = FindRow(DBModel::I()->Game.Word, &WordDTO::Keyword, key);
  if (!row) return "";
  return _cache[row->Keyword] = row->Text;
}

}  // namespace pellow
