#include "database/base_model.h"

#include "database/sqlite_helper.h"

namespace pellow::Shared::Database {

void BaseModel::CacheFromDB() {
  const bool read = SQLiteHelper::I()->Transaction([this] {
    for (TableDAO* table : _tables) table->Record2Cache();
    return true;
  });
  if (!read) SQLiteHelper::I()->RefuseStart("cannot be read");
}

}  // namespace pellow::Shared::Database
