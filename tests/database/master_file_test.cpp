/*
 * Feeds small JSON tables through the game master parser into the DAOs of the shared DBModel and
 * compares the cached rows as joined text. One test works on the scrambling of text alone and on
 * its round trip through packing. The DAOs keep their rows between calls, which the last test
 * relies on.
 */
#include "database/schema/master_file.h"

#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "database/db_model.h"

namespace pellow::test {
namespace {

using testing::ElementsAre;

/// One table on its own: the whole of a game master would have to be fit for play.
template <class Table>
void Cache(Table& table, const std::string& tables) {
  table.CacheFromJson(MasterFile::Parse(R"({"gameMaster": {)" + tables + "}}"));
}

/// The cached rows, each as its fields joined by "|".
template <class Table>
std::vector<std::string> RowsOf(const Table& table) {
  std::vector<std::string> rows;
  for (const auto& record : table.Values()) {
    std::string row;
    for (const std::string& field : FieldTexts(table.Schema(), *record)) row += "|" + field;
    rows.push_back(row.substr(1));
  }
  return rows;
}

TEST(MasterFile, ScramblesUtf16CodeUnits) {
  // U+1F529 is D83D DD29, which becomes D867 DD73.
  EXPECT_EQ(MasterFile::Scramble("Aあ🔩"), "\x1B\u3018\U00029D73");
  // The result is one NUL byte, so the expected string is built by length: a literal "\0" would
  // end at once and compare as empty.
  EXPECT_EQ(MasterFile::Scramble("Z"), std::string(1, '\0'));
  const std::string text = "Zig Zag, ナット \U0001F529 \U00010000\U0010FFFF\uD7FF\uE000";
  EXPECT_EQ(MasterFile::GetUnzipData(MasterFile::Pack(text)), text);
}

TEST(MasterFile, ConvertsValuesToTheTypeOfTheirColumn) {
  ParameterDAO& parameters = DBModel::I()->Game.Parameter;
  // Halves round to the even number, so 2.5 gives 2 and 3.5 gives 4. The row that is an object is
  // passed over.
  Cache(parameters, R"("parameter": [["id", "keyword", "number"], {"any": "thing"},
           [2.5, 12, "0.25"], [3.5, 1.5, true], ["7", true, null], [true, false, 3],
           [null, null, -1e3], [-2147483648, "[[[[[[[[[[[[[[[[[[[[\"", false]])");
  EXPECT_THAT(RowsOf(parameters), ElementsAre("2|12|0.25", "4|1.5|1", "7|True|0", "1|False|3",
                                              "0||-1000", "-2147483648|[[[[[[[[[[[[[[[[[[[[\"|0"));
}

TEST(MasterFile, FindsColumnsByNameAndKeepsTheTablesThatItLacks) {
  WordDAO& words = DBModel::I()->Game.Word;
  Cache(words, R"("word": [["text", "extra", "id"], [], ["Undo", [], 5]], "unknown": {})");
  for (const char* lacking : {"", R"("word": [])", R"("word": null)", R"("word": "text")"}) {
    Cache(words, lacking);
    EXPECT_THAT(RowsOf(words), ElementsAre("5|0|Undo")) << lacking;
  }
  // A header without a usable row empties the table, unlike the four cases above, which bring no
  // header and leave the old row in place.
  Cache(words, R"("word": [["id"], []])");
  EXPECT_THAT(RowsOf(words), ElementsAre());
}

}  // namespace
}  // namespace pellow::test
