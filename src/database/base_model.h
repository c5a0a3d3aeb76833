// A group of tables that are loaded together. DBModel owns the three groups.
#pragma once

#include <span>
#include <vector>

#include "database/dao.h"

namespace pellow::Shared::Database {

class BaseModel {
 public:
  BaseModel() = default;
  virtual ~BaseModel() = default;
  BaseModel(const BaseModel&) = delete;
  BaseModel& operator=(const BaseModel&) = delete;

  virtual void Init() {}

  /// Loads every table from the database. Throws StartError when one cannot be read.
  void CacheFromDB();

  /// In the order of their declaration.
  std::span<TableDAO* const> Tables() const { return _tables; }

 private:
  friend TableDAO;

  std::vector<TableDAO*> _tables;
};

}  // namespace pellow::Shared::Database
