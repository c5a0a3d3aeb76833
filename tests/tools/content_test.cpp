// What the game ships with, as the real services hand it out after a real start.

#include <gmock/gmock.h>

#include <numeric>
#include <regex>
#include <set>

#include "database/schema/master_rules.h"
#include "engine/core/format.h"
#include "engine/core/object.h"
#include "engine/core/strings.h"
#include "engine/io/files.h"
#include "engine/io/resources.h"
#include "foundation/const.h"
#include "foundation/enum_ext.h"
#include "puzzle/solver/solver.h"
#include "puzzle/view/stage_position_view.h"
#include "rules/colours.h"
#include "services/booster_service.h"
#include "services/finger_tutorial_service.h"
#include "services/parameter_service.h"
#include "services/skin_service.h"
#include "services/stage_misc_service.h"
#include "services/stage_service.h"
#include "support/game.h"
#include "support/stages.h"

namespace pellow::test {
namespace {

using testing::Contains;
using testing::Each;
using tools::Board;
using tools::FindWin;
using tools::Position;

// The first two are the least numbers of stages that Stages() accepts. kNormalStages is also where
// the numbers past the last stage begin, and kLessons counts the opening stages that the finger
// plays and that are exempt from the usual filling of bolts.
constexpr int kNormalStages = 300, kSpecialStages = 60, kLessons = 2;

class Content : public testing::Test {
 protected:
  /// The normal stages, then the special ones.
  std::vector<StageData> Stages() const {
    // The normal stages must come first: EveryStageFitsItsLayout takes the first kLessons entries
    // for the lessons.
    std::vector<StageData> stages;
    // The first number that the service reports as past the end stops the loop and is not loaded.
    for (int number = 1; !StageService::I()->IsReachLastNormalStage(number); ++number) {
      stages.push_back(StageService::I()->GetStageDataAtNormal(number));
    }
    for (int number = 1; !StageService::I()->IsReachLastSpecialStage(number); ++number) {
      stages.push_back(StageService::I()->GetStageDataAtSpecial(number));
    }
    // An EXPECT, since an ASSERT can only be used in a function that returns void. Without this
    // check, a service that reports the end too early would leave the tests with few or no stages
    // to look at, and they would pass.
    EXPECT_GE(std::ssize(stages), kNormalStages + kSpecialStages);
    return stages;
  }

  // googletest builds a new fixture for each test, so a test starts with a freshly started game
  // and the services are up before its body runs.
  Game _game{{.scene = kEmptyScene}};
};

TEST_F(Content, EveryStageIsANewPuzzleThatTapsAloneCanWin) {
  std::set<std::string> seen;
  for (const StageData& stage : Stages()) {
    SCOPED_TRACE(Format("content {0}", stage.ContentId));
    const Board board = BoardOf(stage);
    EXPECT_TRUE(FindWin(board));
    // The fingerprint ignores the names of colours and the order of bolts, so a stage that is
    // another one recoloured or rearranged fails here too.
    EXPECT_TRUE(seen.insert(tools::Fingerprint(board)).second);
    // Built from the bolts alone. With hidden nuts or a plate, a full bolt of one colour does not
    // count as finished and would go unnoticed.
    EXPECT_FALSE(Position({board.capacity, board.bolts}).HasFinishedBolt());
    // This one needs the whole board, as the position above has no plates.
    EXPECT_FALSE(Position(board).HasFreePlate());

    // The developer menu's check leaves the gimmicks out.
    using namespace SortPuzzleSolver;
    // Only the capacity and the bolts go in, so a stage must be winnable without its gimmicks as
    // well as with them, which FindWin has shown above.
    EXPECT_EQ(
        Solver(board.capacity, board.bolts, true).Solve(SolveMethod::DFS, 200'000, true).result,
        SolveResult::Solved);
  }
}

TEST_F(Content, StagesPastTheLastCanBeWonWithTheGimmicksTheyGetThere) {
  // Runs from 301 to 600, as many numbers again as there are normal stages. The stage is fetched
  // by its number, so the board carries what the service gives at that number. Fingerprints are
  // not compared here.
  for (int number = kNormalStages + 1; number <= 2 * kNormalStages; ++number) {
    const StageData stage = StageService::I()->GetStageDataAtNormal(number);
    EXPECT_TRUE(FindWin(BoardOf(stage))) << "content " << stage.ContentId;
  }
}

TEST_F(Content, EveryStageFitsItsLayout) {
  std::map<int, const StagePositionView*> layouts;
  const std::vector<StageData> stages = Stages();
  for (int index = 0; index < std::ssize(stages); ++index) {
    const StageData& stage = stages[index];
    SCOPED_TRACE(Format("content {0}", stage.ContentId));
    // A position seen for the first time gets a null entry, which the next lines fill through this
    // reference. Stages that share a position then share one view.
    auto& layout = layouts[stage.PositionId];
    if (!layout) {
      layout = &Instantiate<StagePositionView>(Resources::LoadTemplate(
          Format(Const::StagePositionPath, stage.StagePosition->PositionName)));
    }
    const Board board = BoardOf(stage);
    const int bolts = static_cast<int>(board.bolts.size());
    const std::vector<int> rows = layout->Debug_GetRowContainerCounts();
    // An ASSERT, because the row ends worked out below are used as bolt indices and hold only if
    // the rows add up to the bolts.
    ASSERT_EQ(std::reduce(rows.begin(), rows.end()), bolts);
    ASSERT_EQ(layout->ClearPieceCount, board.capacity);
    if (index < kLessons) continue;

    for (int bolt = 0; bolt < bolts; ++bolt) {
      // A 0 is an empty place. With 7 bolts of capacity 4, bolts 0 to 4 hold four nuts each and
      // bolts 5 and 6 hold none.
      EXPECT_EQ(std::ranges::count_if(board.bolts[bolt], [](int color) { return color > 0; }),
                bolt < bolts - 2 ? board.capacity : 0);
    }
    // A plate is marked on its first bolt and reaches over to the next one. The last filled bolt,
    // bolts - 3, has an empty neighbour, and bolts - 2 is itself empty, so neither can carry a
    // mark.
    std::vector<int> withoutPlate = {bolts - 3, bolts - 2};
    // The last bolt of a row has no neighbour beside it. Rows of 3 and 4 make `end` 3 and then 7,
    // which adds bolts 2 and 6.
    for (int end = 0; const int count : rows) withoutPlate.push_back((end += count) - 1);
    for (const int bolt : withoutPlate) {
      // The plates can have fewer entries than there are bolts, as on a board without plates.
      if (bolt >= std::ssize(board.plates)) continue;
      EXPECT_THAT(board.plates[bolt], Each(0));
    }
  }
}

TEST_F(Content, TheFingerWinsTheLessons) {
  for (int number = 1; number <= kLessons; ++number) {
    Position position(BoardOf(StageService::I()->GetStageDataAtNormal(number)));
    const auto& steps = FingerTutorialService::I()->GetSteps(number, true);
    for (size_t step = 0; step < steps.size(); step += 2) {
      // Steps come in pairs, the bolt to take from and the bolt to put on. Containers count from 1
      // and moves from 0, so steps at 1 and 3 become the move from 0 to 2. An odd number of steps
      // makes at() throw instead of reading past the end.
      const tools::Move move{steps[step]->ContainerNumber - 1,
                             steps.at(step + 1)->ContainerNumber - 1};
      // Checked before the move is played, so a step that the rules forbid stops the test there.
      ASSERT_THAT(position.LegalMoves(), Contains(move));
      position.Play(move);
    }
    EXPECT_TRUE(position.IsWon()) << "stage " << number;
  }
}

TEST_F(Content, EverySkinAndBackgroundHasItsArt) {
  auto& skins = *SkinService::I();
  for (const auto& skin : skins.GetAllSkins()) {
    EXPECT_TRUE(skins.LoadListThumbnail(skin->SkinId) && skins.LoadGiftImage(skin->SkinId))
        << skin->Name;
  }
  for (const auto& skin : skins.GetSkinTypeList(SkinType::Nut)) {
    // Colours start at 1, since 0 stands for an empty place.
    for (int color = 1; color <= Colours::kCount; ++color) {
      EXPECT_TRUE(skins.LoadSkinPiecePrefab(skin->SkinId, color)) << skin->Name << color;
    }
  }
  for (const auto& skin : skins.GetSkinTypeList(SkinType::Bolt)) {
    // Bolt skins are looked up by name, unlike the pieces above, so renaming a skin in the table
    // means renaming its template too.
    EXPECT_TRUE(Resources::LoadTemplate(Format("{0}/{1}", Const::ContainerSkinPath, skin->Name)))
        << skin->Name;
  }
  for (const auto& background : DBModel::I()->Game.Background.Values()) {
    EXPECT_TRUE(StageMiscService::I()->GetBackgroundSprite(background->BackgroundId))
        << background->Name;
  }
}

/// What the first group of `pattern` matches in the game's source, wherever `marker` is in a line.
std::set<std::string> FindInSource(std::string_view marker, const std::regex& pattern) {
  std::set<std::string> found;
  for (const auto& file : std::filesystem::recursive_directory_iterator(PELLOW_SOURCE_DIR)) {
    if (!file.is_regular_file()) continue;
    for (const std::string& line : Split(ReadFile(file).value(), '\n')) {
      // The marker may stand anywhere in the line and need not be part of the match. As the search
      // goes line by line, a match cannot span two lines.
      if (line.find(marker) == std::string::npos) continue;
      for (std::sregex_iterator it(line.begin(), line.end(), pattern), end; it != end; ++it) {
        found.insert((*it)[1]);
      }
    }
  }
  return found;
}

/// The text between the bracket that opens at `open` and the one that closes it.
std::string Enclosed(std::string_view text, size_t open) {
  // Counts brackets of the opening kind and passes over the others. For "(a(b)c)" the depth goes
  // 1, 2, 1, 0 and the result is "a(b)c".
  const char opening = text[open], closing = opening == '(' ? ')' : '}';
  for (size_t at = open, depth = 0; at < text.size(); ++at) {
    if (text[at] == opening) ++depth;
    if (text[at] == closing && --depth == 0) {
      return std::string(text.substr(open + 1, at - open - 1));
    }
  }
  // Without a closing bracket the rest of the text is returned, opening bracket included.
  return std::string(text.substr(open));
}

/// The keys that the game's source hands to the services as literals, straight or through a
/// function or lambda of its file that passes a parameter on, and the prefixes of the names it
/// builds (a literal that something is added to).
std::pair<std::set<std::string>, std::set<std::string>> FindKeysInSource() {
  const std::string readers = R"(Get(?:Param|Int|Bool|Word|Enum<[\w:]+>))";
  // Matches the head of a function or of a lambda assigned to a name, up to and including the
  // brace of its body. Group 1 is the name and group 2 the parameters. A mere declaration ends in
  // a semicolon, which the pattern does not cross.
  const std::regex helper(R"((\w+)(?: = \[[^\]]*\])?\(([^()]*)\)[^;{}()]*\{)");
  const std::regex parameter(R"((?:const char\*|std::string_view|const std::string&) (\w+))");
  // The raw string needs its own delimiter, as the pattern contains a closing bracket followed by
  // a quote. The second group matches when a plus follows the literal, which makes it a prefix.
  const std::regex key(R"re("(\w+)"(\s*\+)?)re");
  std::set<std::string> keys, prefixes;
  for (const auto& file : std::filesystem::recursive_directory_iterator(PELLOW_SOURCE_DIR)) {
    if (!file.is_regular_file()) continue;
    const std::string text = ReadFile(file).value();
    // Starts again for each file, so a helper's name counts in its own file and not in another
    // where the same name may mean something else.
    std::string callees = readers;
    for (std::sregex_iterator it(text.begin(), text.end(), helper), end; it != end; ++it) {
      const std::string parameters = (*it)[2];
      // The last character of the match is the opening brace, where Enclosed has to start.
      const std::string body = Enclosed(text, it->position() + it->length() - 1);
      for (std::sregex_iterator name(parameters.begin(), parameters.end(), parameter); name != end;
           ++name) {
        // The parameter must be the sole argument of a reader. The search is for readers and not
        // for `callees`, so helpers are followed one level deep.
        if (std::regex_search(body,
                              std::regex(Format(R"({0}\({1}\))", readers, (*name)[1].str())))) {
          callees += "|" + (*it)[1].str();
        }
      }
    }
    // The word boundary keeps a name such as TryGetInt from matching as GetInt.
    const std::regex call(Format(R"(\b(?:{0})\()", callees));
    for (std::sregex_iterator it(text.begin(), text.end(), call), end; it != end; ++it) {
      const std::string arguments = Enclosed(text, it->position() + it->length() - 1);
      for (std::sregex_iterator found(arguments.begin(), arguments.end(), key); found != end;
           ++found) {
        ((*found)[2].matched ? prefixes : keys).insert((*found)[1].str());
      }
    }
  }
  return {keys, prefixes};
}

// A missing key reads as 0 or "" and raises no error, so nothing else would tell.
TEST_F(Content, HasEveryParameterAndWordThatTheSourceNames) {
  auto [keys, prefixes] = FindKeysInSource();
  // The one name built from an enumeration, for every member.
  ASSERT_THAT(prefixes, testing::ElementsAre("booster_first_count_"));
  // The check above allows one prefix exactly, so a second name built in the source fails the test
  // until its keys are added here.
  for (const auto& booster : EnumExt::Members<BoosterType>()) {
    keys.insert("booster_first_count_" + ToLower(booster.name));
  }
  // Guards the patterns: if they stopped matching, `keys` would be nearly empty and the final
  // check would pass without testing anything.
  ASSERT_THAT(keys, testing::IsSupersetOf({"skin_gauge_show_delay", "cs_mail_body", "pick_se_name",
                                           "is_show_contact_us_btn", "default_skin_id"}));
  for (const auto& enumeration : MasterRules::EnumeratedParameters()) {
    keys.emplace(enumeration.keyword);
  }
  const std::string table = ReadFile(PELLOW_SOURCE_DIR "/foundation/const.h").value();
  for (const std::string& name : FindInSource("Const::", std::regex(R"(Const::(\w+))"))) {
    const size_t declaration = table.find(Format(" {0}[]", name));
    // The value is the first quoted text after the declaration. For a name not declared as an
    // array, both searches return npos and `start` wraps to 0, so the head of the header goes to
    // the match below.
    const size_t start = table.find('"', declaration) + 1;
    const std::string value = table.substr(start, table.find('"', start) - start);
    // Lets through what is spelled like a key and drops other constants, such as paths with a
    // slash.
    if (std::regex_match(value, std::regex("[a-z0-9_]+"))) keys.insert(value);
  }
  keys.erase(Const::StartLogoSe);  // The name of a sound.
  ASSERT_THAT(keys, Contains(Const::EnableSameColorRule));

  // The source scan does not tell parameters from words, so a key may be in either table. What is
  // left afterwards is in neither.
  for (const auto& row : DBModel::I()->Game.Parameter.Values()) keys.erase(row->Keyword);
  for (const auto& row : DBModel::I()->Game.Word.Values()) keys.erase(row->Keyword);
  EXPECT_THAT(keys, testing::IsEmpty());
}

// A plain TEST, since the fixture would already have started a game in the default environment.
TEST(Environment, TestAChangesSomeParametersAndKeepsTheRest) {
  const Game game({.scene = kEmptyScene, .environment = "testA"});
  EXPECT_TRUE(ParameterService::I()->GetBool("use_under_ui"));
  EXPECT_TRUE(ParameterService::I()->IsEnableSameColorRule());
}

}  // namespace
}  // namespace pellow::test
