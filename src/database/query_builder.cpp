/*
 * Builds the SQL texts that create a table and store its rows, and lays out the values for them.
 * CreateTableQuery() joins names with the attributes that GetInsertAttriList() has completed.
 * InsertDataQuery() writes placeholders, and CreateDataList() gives the texts to bind to them,
 * column by column. Names, attributes and defaults enter the SQL verbatim, so they must already be
 * valid SQL, with text defaults in their quotes.
 */
#include "database/query_builder.h"

#include "database/schema/data_table.h"

namespace pellow::Shared::Database::QueryBuilder {

// An empty `defaultList` means that no column gets a default. Otherwise it runs parallel to
// `attriList`: the key's entry is not read but must hold its place, and a list that is too short
// makes at() throw. "INTEGER" with the default "0" becomes "INTEGER DEFAULT 0".
Texts GetInsertAttriList(const Texts& attriList, const Texts& defaultList) {
  Texts attributes = attriList;
  if (defaultList.empty()) return attributes;
  for (size_t i = 0; i < attributes.size(); ++i) {
    const bool isKey = attributes[i].find("PRIMARY KEY") != std::string::npos;
    if (!isKey) attributes[i] += " DEFAULT " + defaultList.at(i);
  }
  return attributes;
}

std::string CreateTableQuery(const std::string& tableName, const Texts& attriList,
                             const Texts& nameList, const Texts& defaultList) {
  // A bad description yields an empty text and not half a statement, so callers must test for it
  // before they run the result.
  if (attriList.empty() || nameList.size() != attriList.size()) return "";
  const Texts attributes = GetInsertAttriList(attriList, defaultList);
  std::string columns;
  for (size_t i = 0; i < nameList.size(); ++i) {
    if (nameList[i].empty() || attriList[i].empty()) return "";
    columns += (i == 0 ? "" : ", ") + nameList[i] + " " + attributes[i];
  }
  return "CREATE TABLE " + tableName + " ( " + columns + " );";
}

std::string InsertDataQuery(const std::string& tableName, const Texts& nameList, size_t cnt) {
  std::string names, parameters;
  // A `cnt` of 2 gives the parameters "?,?". It must be at least 1, as an empty column list is no
  // valid SQL, and one beyond the names makes at() throw.
  for (size_t i = 0; i < cnt; ++i) {
    names += (i == 0 ? "" : ",") + nameList.at(i);
    parameters += i == 0 ? "?" : ",?";
  }
  // REPLACE removes a row that has the same key before it inserts, so columns after the first
  // `cnt` fall back to their defaults and do not keep their old values.
  return "REPLACE INTO " + tableName + " (" + names + ") VALUES (" + parameters + ");";
}

std::vector<Texts> CreateDataList(const TableSchema& schema,
                                  std::span<const BaseDTO* const> dtoList) {
  // Sized by the schema, so that without records there is still one empty list for each column.
  // FieldTexts() returns its texts in the same column order, which keeps the index below in range.
  std::vector<Texts> dataList(schema.columns.size());
  for (const BaseDTO* dto : dtoList) {
    Texts fields = FieldTexts(schema, *dto);
    for (size_t i = 0; i < fields.size(); ++i) dataList[i].push_back(std::move(fields[i]));
  }
  return dataList;
}

}  // namespace pellow::Shared::Database::QueryBuilder
