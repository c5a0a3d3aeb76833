/*
 * Keeps a row of stock for each booster type, made when the type is first added to. Add() is the
 * one place that makes a row, and Remove() goes through SetCount(), so that a stock that runs out
 * loses its IsInitialCount mark.
 */
#include "services/booster_service.h"

#include <algorithm>

#include "database/db_model.h"
#include "engine/core/strings.h"
#include "foundation/enum_ext.h"
#include "foundation/number_util.h"
#include "services/parameter_service.h"

namespace pellow {
namespace {

auto& Stocks() { return DBModel::I()->Player.PlayerBooster; }

}  // namespace

void BoosterService::Init() {
  if (std::ssize(Stocks().Values()) >= EnumExt::GetLength<BoosterType>()) return;
  for (const auto& [type, name] : EnumExt::Members<BoosterType>()) {
    // A type that has a row keeps it, even at 0, so that the first stock is not granted again.
    if (GetPlayerBooster(type)) continue;
    Add(type, ParameterService::I()->GetInt("booster_first_count_" + ToLower(name)),
        /*isSave=*/false);
  }
  Stocks().SaveAll();
}

RowPtr<PlayerBoosterDTO> BoosterService::GetPlayerBooster(BoosterType type) const {
  return GetPlayerBooster(static_cast<int>(type));
}

RowPtr<PlayerBoosterDTO> BoosterService::GetPlayerBooster(int typeId) const {
  return FindRow(Stocks(), &PlayerBoosterDTO::TypeId, typeId);
}

int BoosterService::GetCount(BoosterType type) const {
  const auto stock = GetPlayerBooster(type);
  return stock ? stock->Count : 0;
}

std::map<BoosterType, int> BoosterService::GetCountAll() const {
  std::map<BoosterType, int> counts;
  for (const auto& [type, name] : EnumExt::Members<BoosterType>()) {
    if (const auto stock = GetPlayerBooster(type)) counts[type] = stock->Count;
  }
  return counts;
}

bool BoosterService::IsInitialCount(BoosterType type) const {
  const auto stock = GetPlayerBooster(type);
  return stock && stock->IsInitialCount;
}

int BoosterService::Add(BoosterType type, int count, bool isSave) {
  return Add(static_cast<int>(type), count, isSave);
}

int BoosterService::Add(int typeId, int count, bool isSave) {
  auto stock = GetPlayerBooster(typeId);
  if (!stock) {
    stock = AddRow(Stocks());
    stock->TypeId = typeId;
    // Set only with a new row: a stock that ran out and is filled again stays unmarked.
    stock->IsInitialCount = count > 0;
  }
  stock->Count = NumberUtil::AddCapped(stock->Count, count);
  if (isSave) Stocks().Save(stock);
  return stock->Count;
}

int BoosterService::Remove(BoosterType type, int count) {
  const auto stock = GetPlayerBooster(type);
  // Removing 3 from a stock of 2 leaves 2, and the caller gets 2 back.
  if (stock && stock->Count >= count) SetCount(type, stock->Count - count);
  return GetCount(type);
}

void BoosterService::SetCount(BoosterType type, int count) {
  // Adding 0 makes the row if there is none, so that the lookup below finds one. Saving waits for
  // the final count.
  Add(type, 0, /*isSave=*/false);
  const auto stock = GetPlayerBooster(type);
  stock->Count = std::max(count, 0);
  if (count <= 0) stock->IsInitialCount = false;
  Stocks().Save(stock);
}

}  // namespace pellow
