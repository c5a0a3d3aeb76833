// A list of key/value records that can also be read as a dictionary. A plain value.
#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

namespace pellow {

template <class TKey, class TValue>
struct KeyAndValue {
  KeyAndValue(TKey key, TValue value) : Key(std::move(key)), Value(std::move(value)) {}
  explicit KeyAndValue(std::pair<TKey, TValue> pair)
      : KeyAndValue(std::move(pair.first), std::move(pair.second)) {}

  TKey Key;
  TValue Value;
};

template <class TKey, class TValue, class Type = KeyAndValue<TKey, TValue>>
class TableBase {
 public:
  explicit TableBase(std::vector<Type> list = {}) : _list(std::move(list)) {}

  const std::vector<Type>& GetList() const { return _list; }

  /// Built on first use.
  const std::map<TKey, TValue>& GetTable() {
    if (!_table) {
      _table.emplace();
      for (const Type& record : _list) _table->emplace(record.Key, record.Value);
    }
    return *_table;
  }

 private:
  std::vector<Type> _list;
  std::optional<std::map<TKey, TValue>> _table;
};

}  // namespace pellow
