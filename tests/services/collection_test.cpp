// What the player has: the profile, boosters and skins.

#include <gmock/gmock.h>

#include "services/booster_service.h"
#include "services/consecutive_clear_service.h"
#include "services/player_service.h"
#include "services/reward_service.h"
#include "services/skin_service.h"
#include "services/stage_clear_gift_service.h"
#include "support/game.h"

namespace pellow::test {
namespace {

using enum BoosterType;
using testing::ElementsAre;

// Ids from the master data: kBrass ends up in the container slot of the profile, and kStudio is
// the skin that a lookup among the themes falls back to.
constexpr int kGear = 2, kBrass = 102, kStudio = 201;

// These ask for the instance on every call, so no reference is kept from one launch to the next.
PlayerService& Profile() { return *PlayerService::I(); }
BoosterService& Boosters() { return *BoosterService::I(); }
SkinService& Skins() { return *SkinService::I(); }

// Takes rows of any type that point to something with a SkinId, and keeps their order, so that a
// test can check the sorting too.
std::vector<int> SkinIds(const auto& rows) {
  std::vector<int> ids;
  for (const auto& row : rows) ids.push_back(row->SkinId);
  return ids;
}

// Both launches share one installation. The first makes the changes and the second only reads, so
// what it sees must have come through the stored data.
TEST(Profile, HasEachChangeInTheFileWhenItsOperationReturns) {
  const Installation installation;
  installation.Launch({.scene = kEmptyScene}, [](Game&) {
    EXPECT_TRUE(Profile().Sound() && Profile().Vibe() && Profile().IsShareMyData());
    Profile().InCreaseCurrentStageNum();
    Profile().IncrementPlayerCurrentSpecialStageOrder();
    Profile().SwitchEnableSound();
    // The kind of skin decides the slot: this one goes to the container, and PlayerSkinId stays 1.
    // The unknown 9999 after it changes neither.
    Profile().SetPlayerSkinId(kBrass);
    Profile().SetPlayerSkinId(9999);
    ConsecutiveClearService::I()->IncrementConsecutiveClearCount();
    Boosters().SetCount(RevertMove, 41);
    // Creating the same skin three times, whatever the flag, must leave its id in the list once.
    Skins().CreatePlayerSkin(kGear, false);
    Skins().CreatePlayerSkin(kGear, true);
    Skins().CreatePlayerSkin(kGear, false);
  });
  installation.Launch({.scene = kEmptyScene}, [](Game&) {
    EXPECT_EQ(Profile().CurrentStageNum(), 2);
    EXPECT_EQ(Profile().PlayerCurrentSpecialStageOrder(), 2);
    EXPECT_FALSE(Profile().Sound());
    EXPECT_EQ(Profile().PlayerSkinId(), 1);
    EXPECT_EQ(Profile().PlayerContainerSkinId(), kBrass);
    EXPECT_EQ(ConsecutiveClearService::I()->ConsecutiveClearCount(), 1);
    EXPECT_EQ(Boosters().GetCount(RevertMove), 41);
    EXPECT_THAT(Skins().GetAllAcquiredSkinIds(), testing::Contains(kGear).Times(1));
  });
}

TEST(Profile, GuidesToTheExtraBoltOnceInEachOfAFewStages) {
  Game game({.scene = kEmptyScene,
             .parameters = {{"container_add_item_guide_stage_order", 5},
                            {"container_add_guide_stage_limit", 2}}});
  // Gives those of the stages 4 to 8 at which the guide would be shown now.
  const auto guided = [] {
    std::vector<int> stages{4, 5, 6, 7, 8};
    std::erase_if(stages, [](int stage) { return !Profile().IsAddContainerGuideStage(stage); });
    return stages;
  };
  // The limit counts the stages after the first one: 5 with a limit of 2 reaches up to 5 + 2 = 7.
  EXPECT_THAT(guided(), ElementsAre(5, 6, 7));
  // A guide given at stage 6 uses up 6 and the ones before it, so only 7 is left. The flag then
  // ends the guide altogether.
  Profile().SetPlayerCurrentGuidedAddContainerStage(6);
  EXPECT_THAT(guided(), ElementsAre(7));
  Profile().ActivateAddContainerGuideFlag();
  EXPECT_THAT(guided(), ElementsAre());
}

TEST(Boosters, AreGrantedOnceAndRememberRunningOut) {
  Game game({.scene = kEmptyScene,
             .parameters = {{"booster_first_count_revertmove", 3},
                            {"booster_first_count_addcontainer", 0}}});
  // A booster whose first count is 0 does not pass for one that still has its first supply.
  EXPECT_FALSE(Boosters().IsInitialCount(AddContainer));
  // Taking more than there is takes nothing: 3 less 4 stays 3, and only the next call, for 1,
  // brings it to 2.
  EXPECT_EQ(Boosters().Remove(RevertMove, 4), 3);
  EXPECT_EQ(Boosters().Remove(RevertMove, 1), 2);
  EXPECT_TRUE(Boosters().IsInitialCount(RevertMove));

  // The 5 below proves two things. A count of -2 is treated as none, or the sum would be 3, and
  // Init does not hand out the first 3 again, or it would be 8.
  Boosters().SetCount(RevertMove, -2);
  Boosters().Init();
  EXPECT_EQ(Boosters().Add(RevertMove, 5, true), 5);
  EXPECT_FALSE(Boosters().IsInitialCount(RevertMove));
}

TEST(Rewards, GrantBoostersAndNothingElse) {
  Game game({.scene = kEmptyScene});
  // The count is ten times the id, so the two boosters cannot be mistaken for each other. Of the
  // three rows with id 1 just one is to count: the expected gain is 10, where all three would give
  // 30.
  for (const auto& [type, id] : {std::pair{"Booster", 2}, {"1", 1}, {"booster", 1}, {"7", 1}}) {
    RewardDTO& item = AppendRow(DBModel::I()->Game.Reward);
    item.RewardId = 9999;
    item.ItemType = type;
    item.ItemId = id;
    item.ItemCount = 10 * id;
  }
  auto expected = Boosters().GetCountAll();
  expected[RevertMove] += 10;
  expected[AddContainer] += 20;

  RewardService::I()->Receive(9999);
  // Asked directly for coins, the service throws instead of passing over them as it does over a
  // row that it cannot use.
  EXPECT_THROW(RewardService::I()->Receive(ItemType::Coin, 1, 5), std::logic_error);
  DBModel::I()->Player.PlayerBooster.Record2Cache();
  EXPECT_EQ(Boosters().GetCountAll(), expected);
  // The first row has the item id 2, which the path writes with four digits.
  EXPECT_EQ(RewardService::I()->GetRewardDatas(9999)[0].ThumbPath, "Sprites/Item/Booster/0002");
}

void AddSkin(DBModel& db, int id, SkinAcquisitionType way, int stage, int sortOrder, bool visible) {
  SkinDTO& skin = AppendRow(db.Game.Skin);
  skin.SkinId = id;
  // The type None keeps these rows apart from the other skins, so a list of that type holds only
  // what a test has added.
  skin.SkinType = static_cast<int>(SkinType::None);
  skin.AcquisitionType = static_cast<int>(way);
  skin.AcquisitionStage = stage;
  skin.SortOrder = sortOrder;
  skin.IsVisible = visible;
}

TEST(Skins, ComeWithTheStagesThatHaveBeenCleared) {
  // A player at stage 10 has cleared 9 stages. So 901 is owned, 902 is unlocked but still has to
  // be received, 903 comes one stage too early, and 904 stays locked because it is not visible.
  Game game({.stage = 10, .scene = kEmptyScene, .edit = [](DBModel& db) {
               AddSkin(db, 903, SkinAcquisitionType::Free, 10, 1, true);
               AddSkin(db, 902, SkinAcquisitionType::Reward, 9, 1, true);
               AddSkin(db, 901, SkinAcquisitionType::Free, 9, 3, true);
               AddSkin(db, 904, SkinAcquisitionType::Free, 1, 0, false);
             }});
  EXPECT_TRUE(Skins().IsAcquired(901));
  EXPECT_TRUE(Skins().IsUnlocked(902) && !Skins().IsAcquired(902));
  EXPECT_FALSE(Skins().IsUnlocked(903) || Skins().IsUnlocked(904));
  // Sort order goes first, which puts 901 with its 3 at the end. 902 and 903 share order 1, and
  // 902 leads although it was added later. The hidden 904 is left out.
  EXPECT_THAT(SkinIds(Skins().GetSkinTypeList(SkinType::None)), ElementsAre(902, 903, 901));

  // An id that cannot be used gives null for the type None, but a default skin for a type that has
  // one.
  EXPECT_EQ(Skins().GetSkinDTO(904, SkinType::None), nullptr);
  EXPECT_EQ(Skins().GetSkinDTO(904, SkinType::Theme)->SkinId, kStudio);
  EXPECT_THROW(Skins().LoadSkinPiecePrefab(901, 1), std::out_of_range);
}

TEST(Skins, AreWornOnlyAsTheirOwnType) {
  Game game({.scene = kEmptyScene});
  OnlyRow(DBModel::I()->Player.PlayerInfo).PlayerContainerSkinId = 0;
  PlayerService::I()->Init();  // Brings an old profile up to date, with the ids of two nuts.
  // Neither id in the profile belongs to a bolt or a theme, so both lookups have to answer with
  // the default of the type.
  for (const SkinType type : {SkinType::Bolt, SkinType::Theme}) {
    EXPECT_EQ(Skins().GetWornSkinId(type), Skins().GetDefaultSkinId(type));
  }
}

TEST(Gifts, AreTheNextOnesThatThePlayerLacks) {
  Game game({.scene = kEmptyScene, .edit = [](DBModel& db) {
               ClearRows(db.Game.StageClearGiftSkin);
               // Added out of order on purpose: the skins 21 to 25 must come back by gift number,
               // not by row.
               for (const int number : {4, 2, 5, 1, 3}) {
                 StageClearGiftSkinDTO& gift = AppendRow(db.Game.StageClearGiftSkin);
                 gift.GiftSkinNumber = number;
                 gift.SkinId = 20 + number;
               }
             }});
  const StageClearGiftService& gifts = *StageClearGiftService::I();
  // The owned skins are taken out before the limit of 2 applies. The other way round, 21 and 22
  // would be picked first and only 22 would remain.
  EXPECT_THAT(SkinIds(gifts.GetStageClearGiftSkinDTOsWithoutKeyIds({21, 23}, 2)),
              ElementsAre(22, 24));
  EXPECT_EQ(gifts.FindNextSkinGiftId({21, 22, 23, 24, 25}), std::nullopt);
}

}  // namespace
}  // namespace pellow::test
