// The texts of the SQL statements that follow from a table's column description.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "database/schema/schema.h"

namespace pellow::Shared::Database::QueryBuilder {

using Texts = std::vector<std::string>;

/// The attributes with their DEFAULT clauses; the key column has none.
Texts GetInsertAttriList(const Texts& attriList, const Texts& defaultList);

/// Empty when there are no columns, or one of them lacks its name or its attribute.
std::string CreateTableQuery(const std::string& tableName, const Texts& attriList,
                             const Texts& nameList, const Texts& defaultList);

/// Stores the first `cnt` columns of a row, each from a parameter.
std::string InsertDataQuery(const std::string& tableName, const Texts& nameList, size_t cnt);

/// One list for each column, holding that field of every record as a text.
std::vector<Texts> CreateDataList(const TableSchema& schema,
                                  std::span<const BaseDTO* const> dtoList);

}  // namespace pellow::Shared::Database::QueryBuilder
