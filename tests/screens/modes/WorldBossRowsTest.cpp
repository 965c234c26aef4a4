// The world boss screen's rows: the damage and tier bounds with the rows'
// amount format, a damage row's look by its claim and damage, the claim of
// several chests at once, a tier of more rewards than slots, and the
// leaderboard row's avatar, frame and VIP name colour.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/constants/VARNConstants.h"
#include "balance/types/BonusType.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "game/content/ModeScreenParts.h"
#include "game/content/WorldBossContent.h"
#include "screens/chests/ChestOpenPopupController.h"
#include "screens/clans/RequestManager.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/league/RankingEntry.h"
#include "screens/modes/ModeBoardRows.h"
#include "screens/modes/ModeRewardSlots.h"
#include "screens/modes/worldboss/WorldBoss_DmgRewardController.h"
#include "screens/modes/worldboss/WorldBoss_LeaderboardRewardController.h"
#include "screens/modes/worldboss/WorldBoss_RankingEntry.h"
#include "tests/screens/modes/ModeScreensFixture.h"
#include "tests/support/WorldBossServerFake.h"

namespace Quenthal::ModeScreenTests {
namespace {

using Reward = WorldBossManager::Reward;
using Type = WorldBossManager::WorldBossRewardType;
using Requirement = WorldBossManager::RequirementType;

// Base builder for the rewards in these tests; the two below call it and overwrite what differs.
// The bound becomes requiredValue, read as a plain number by default and as a share of the board
// with Requirement::Percentage.
Reward Gold(float bound, int32_t quantity, Requirement requirement = Requirement::Constant) {
  Reward r;
  r.requirementType = requirement;
  r.requiredValue = bound;
  r.rewardType = Type::Currency;
  r.currencyType = EnumCurrencyType::Gold;
  r.quantity = quantity;
  return r;
}
// Keeps a bound of 0, so it suits the later places of a tier, where the bound is not what names
// the row.
Reward Diamonds(int32_t quantity) {
  Reward r = Gold(0, quantity);
  r.currencyType = EnumCurrencyType::Diamonds;
  return r;
}
// Only the reward type and chest type are replaced, so currencyType still says Gold underneath.
// Code that shows or grants such a reward has to look at rewardType first.
Reward Chest(EnumChestType type, int32_t quantity, float bound = 0) {
  Reward r = Gold(bound, quantity);
  r.rewardType = Type::Chest;
  r.chestType = type;
  return r;
}

template <class L>
std::string Param(const Engine::Handle<L>& label) {
  return label && !label->Parameters().empty() ? label->Parameters()[0] : "<none>";
}
template <class L>
std::string Text(const Engine::Handle<L>& label) {
  return label ? label->labelController.nonLocalizedText : "<none>";
}
// Looks at the object's own switch only, so a part counts as shown even if a parent is off. An
// empty handle counts as hidden.
bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }

class WorldBossRows : public ModeScreensFixture {};

TEST_F(WorldBossRows, BoundsAndAmountsReadInTheRowsKiloFormat) {
  struct Case {
    int32_t n;
    const char* text;
  };
  // The decimals kept depend on the size: 1,240 is cut to one and reads "1.2k", while 12,340 keeps
  // two and reads "12.34k". Round values drop the point, as 150,000 does in "150k".
  for (const Case& c : {Case{999, "999"}, Case{1000, "1k"}, Case{1240, "1.2k"}, Case{12340, "12.34k"},
                        Case{150000, "150k"}, Case{2500000, "2.5M"}, Case{250000000, "250M"}})
    EXPECT_EQ(RankingEntry::KiloFormat(c.n), c.text) << c.n;
  // Bounds read in the game's kilo format, which keeps the digits below
  // 10,000 where the amounts' format shortens from 1,000.
  struct Bound {
    float value;
    Requirement requirement;
    const char* text;
  };
  // A percentage bound skips the number format and gets only its sign, so 5 reads "5%".
  for (const Bound& b : {Bound{25000, Requirement::Constant, "25k"}, Bound{5000, Requirement::Constant, "5,000"},
                         Bound{1000, Requirement::Constant, "1,000"}, Bound{12500, Requirement::Constant, "12.5k"},
                         Bound{5, Requirement::Percentage, "5%"}})
    EXPECT_EQ(ModeRewardThreshold(ModeReward::From(Gold(b.value, 1, b.requirement))), b.text) << b.value;
}

// The session holds 5,000 damage. A bound of 5,000 is reached and gives state 1, claimable; 5,001
// is missed by one and gives state 0; a claimed reward gives state 2 even with a bound of a
// million that the damage never reached.
TEST_F(WorldBossRows, ADamageRowIsClaimableFromItsBoundAndCollectedOnceClaimedWhateverTheDamage) {
  WorldBossPopupController* screen = OpenWorldBoss();
  ASSERT_NE(screen, nullptr);
  Testing::SetWorldBossSession(shared->worldBossData, {}, {{"0", 5000}});
  WorldBoss_DmgRewardController* row = screen->worldBossDmgRewardControllers.at(0).Get();
  ASSERT_NE(row, nullptr);
  struct Case {
    float bound;
    bool claimed;
    int32_t state;
  };
  for (const Case& c : {Case{5000, false, 1}, Case{5001, false, 0}, Case{1e6f, true, 2}}) {
    SCOPED_TRACE(c.bound);
    // The same row is set up again for each case, so every call also has to switch off what the
    // case before it switched on.
    row->Setup(2, Gold(c.bound, 3300), c.claimed, screen);
    EXPECT_EQ(row->buttonState, c.state);
    EXPECT_EQ(row->claimButton->GetGameObject()->ActiveSelf(), c.state == 1);
    EXPECT_EQ(Shown(row->collectedObject), c.state == 2);
    EXPECT_EQ(Shown(row->disabledObject), c.state == 0);
  }
  // The row still holds the last case here: its bound of 1e6 reads "1M" and its 3,300 gold "3.3k".
  EXPECT_EQ(Param(row->name), "1M");
  EXPECT_TRUE(Shown(row->gold_reward));
  EXPECT_EQ(Text(row->gold_value), "3.3k");
  EXPECT_FALSE(Shown(row->chest_reward));
}

TEST_F(WorldBossRows, AClaimOfThreeChestsQueuesThemAllReportsEachAndOpensTheLast) {
  WorldBossPopupController* screen = OpenWorldBoss();
  ASSERT_NE(screen, nullptr);
  WorldBoss_DmgRewardController* row = screen->worldBossDmgRewardControllers.at(0).Get();
  ASSERT_NE(row, nullptr);
  // Emptied first, so the three entries counted below can only come from this claim.
  SharedManager::SetspecialOffertChestSave({});
  row->Setup(4, Chest(EnumChestType::Grand, 3), false, screen);
  ASSERT_TRUE(Settled());
  row->OnClick();
  const std::vector<int32_t> pending = SharedManager::specialOffertChestSave();
  ASSERT_EQ(pending.size(), 3u);
  // The pending list has one entry per chest and no quantities: a reward of three Grand chests
  // becomes the same type number three times.
  for (int32_t chest : pending) EXPECT_EQ(chest, static_cast<int32_t>(EnumChestType::Grand));
  EXPECT_EQ(analytics->Named("chest_interaction").size(), 3u);
  // The reward's id, the 4 given to Setup, is what gets recorded as claimed, not the row's
  // position on the screen.
  EXPECT_EQ(WorldBossManager::GetClaimRewards(), (std::vector<int32_t>{4}));
  EXPECT_EQ(row->buttonState, 2);
  StepSeconds(1);
  auto* opening = ShownPopup<ChestOpenPopupController>("VARNPopupChestOpen");
  ASSERT_NE(opening, nullptr) << "the chest opening shows";
  EXPECT_EQ(opening->currentChestType, EnumChestType::Grand);
  EXPECT_TRUE(opening->isBought) << "it opens the pending chests in turn";
}

TEST_F(WorldBossRows, AOneChestClaimWhoseOpeningIsRefusedKeepsItsChestPending) {
  WorldBossPopupController* screen = OpenWorldBoss();
  ASSERT_NE(screen, nullptr);
  WorldBoss_DmgRewardController* row = screen->worldBossDmgRewardControllers.at(0).Get();
  ASSERT_NE(row, nullptr);
  SharedManager::SetspecialOffertChestSave({});
  row->Setup(5, Chest(EnumChestType::Boss, 1), false, screen);
  // A ban refuses every chest opening without a word.
  RequestManager::isPlayerBanned = true;
  // The ban is lifted straight after the click because the flag is static and would reach other
  // tests. No chest popup appears in the second that follows either, so a refused opening is not
  // tried again by itself.
  row->OnClick();
  RequestManager::isPlayerBanned = false;
  StepSeconds(1);
  EXPECT_EQ(ShownPopup<ChestOpenPopupController>("VARNPopupChestOpen"), nullptr);
  // The claim is recorded although nothing opened, so the row cannot hand the chest out a second
  // time. The pending list is therefore the place that still holds it.
  EXPECT_EQ(SharedManager::specialOffertChestSave(), (std::vector<int32_t>{static_cast<int32_t>(EnumChestType::Boss)}))
      << "the chest waits for a later opening instead of being lost";
  EXPECT_EQ(WorldBossManager::GetClaimRewards(), (std::vector<int32_t>{5}));
}

TEST_F(WorldBossRows, ARowShowsCollectedFromItsClaimNotFromItsPopupsEnd) {
  // Its popup may never end: one dropped behind another claim popup calls
  // nothing back, and the row would stay to be claimed again.
  WorldBossPopupController* screen = OpenWorldBoss();
  ASSERT_NE(screen, nullptr);
  Testing::SetWorldBossSession(shared->worldBossData, {}, {{"0", 5000}});
  WorldBoss_DmgRewardController* row = screen->worldBossDmgRewardControllers.at(0).Get();
  ASSERT_NE(row, nullptr);
  // The bound of 100 lies far below the 5,000 damage, so the row starts claimable.
  row->Setup(2, Gold(100, 3300), false, screen);
  ASSERT_EQ(row->buttonState, 1);
  const float gold = shared->Gold();
  // Nothing is stepped between this click and the checks: the gold, the state and the hidden
  // button all have to change inside OnClick.
  row->OnClick();
  EXPECT_EQ(shared->Gold(), gold + 3300);
  EXPECT_EQ(row->buttonState, 2);
  EXPECT_FALSE(row->claimButton->GetGameObject()->ActiveSelf()) << "nothing is left to tap a second time";
}

TEST_F(WorldBossRows, ATierShowsItsFirstThreeRewardsAndThePlayersTierIsGreen) {
  Engine::GameObject* object = Engine::Templates::Instantiate(kWorldBossTierRowTemplate);
  ASSERT_NE(object, nullptr);
  auto* row = object->GetComponent<WorldBoss_LeaderboardRewardController>();
  // Remembered before Setup, to show that a tier that is not the player's leaves the template's
  // bar alone.
  const std::string templateBar = row->bg->SpriteName();
  // Each reward takes the slot of its position, and its kind decides which part of that slot
  // lights up: gold in the first, diamonds in the second, a chest in the third. The row's name
  // comes from the first reward's bound, here 10 percent, as the others carry a bound of 0.
  row->Setup({Gold(10, 500, Requirement::Percentage), Diamonds(20), Chest(EnumChestType::Grand, 1),
              Chest(EnumChestType::Boss, 1)},
             false);
  EXPECT_EQ(Param(row->name), "10%");
  EXPECT_TRUE(Shown(row->gold_reward_1));
  EXPECT_EQ(Text(row->gold_value_1), "500");
  EXPECT_TRUE(Shown(row->diamonds_reward_2));
  EXPECT_EQ(Text(row->diamonds_value_2), "20");
  EXPECT_TRUE(Shown(row->chest_reward_3));
  EXPECT_EQ(row->chestSprite_3->SpriteName(), "chestGrand") << "the fourth, a boss chest, has no slot";
  EXPECT_EQ(Text(row->chest_value_3), "X1");
  EXPECT_EQ(row->bg->SpriteName(), templateBar);
  // Reuses the row with a single reward, so the slots filled a moment ago have to be cleared. The
  // plain bound of 3 reads "3" without a percent sign.
  row->Setup({Gold(3, 12500)}, true);
  EXPECT_EQ(Param(row->name), "3");
  EXPECT_EQ(Text(row->gold_value_1), "12.5k");
  EXPECT_FALSE(Shown(row->diamonds_reward_2)) << "a shorter tier leaves its other slots empty";
  EXPECT_EQ(row->bg->SpriteName(), "barLightGreen");
}

// The avatar field packs three numbers. In "-3,2,5" the -3 gives picture playerAvatarSimple3, the
// 2 gives frame playerAvatarFrameType1, and the 5 is the VIP level, whose bonus value of 2 picks
// the name colour.
TEST_F(WorldBossRows, ALeaderboardRowReadsItsAvatarFrameAndVipNameColour) {
  auto* vip = Engine::GameObject::Create("Vip")->AddComponent<VipManager>();
  // Six entries make index 5 valid, so that the level sits at the index equal to its number.
  vip->vipLevels.resize(6);
  vip->vipLevels[5].vipLevel = 5;
  vip->vipLevels[5].bonuses[BonusType::DifferentNickNameColorOnChats] = 2;
  Engine::GameObject* object = Engine::Templates::Instantiate(kModeRankingEntryTemplate);
  ASSERT_NE(object, nullptr);
  auto* entry = object->GetComponent<WorldBoss_RankingEntry>();
  OPLUX::Ranking row = LeagueTests::Row(7, 1234567);
  row.avatarId = "-3,2,5";
  entry->Setup(row);
  EXPECT_EQ(entry->avatar->SpriteName(), "playerAvatarSimple3");
  ASSERT_TRUE(entry->avatarFrame->GetGameObject()->ActiveSelf());
  EXPECT_EQ(entry->avatarFrame->SpriteName(), "playerAvatarFrameType1");
  EXPECT_EQ(entry->nameLabel->Color(), VARNConstants::vipNameColor.at(2));
  EXPECT_EQ(entry->nickColorID, 2);
  EXPECT_EQ(Text(entry->idLabel), "7.");
  // Damage on the board keeps all its digits with separators, unlike the shortened amounts on the
  // reward rows.
  EXPECT_EQ(Text(entry->dmgLabel), "1,234,567");
}

// A row that leaves its board as it is switched off, as a pinned row taken
// back to its own place does.
class LeavesWhenOff final : public Engine::Behaviour {
 public:
  // Changing the parent here alters the board's list of children while the clearing still walks
  // over it.
  void OnDisable() override { GetTransform()->SetParent(nullptr); }
};

// "Leaving" is the first child. Once it is gone "Second" moves from index 1 to 0, so a walk that
// counts upwards over the live list would step past it.
TEST_F(WorldBossRows, ClearingTheBoardPutsAwayEveryRowEvenWhenOneLeavesTheListAsItGoes) {
  Engine::GameObject* board = Engine::GameObject::Create("Board");
  // Keeps a handle to each row, because one of them can no longer be found under the board after
  // the clearing.
  std::vector<Engine::Handle<Engine::GameObject>> made;
  for (const char* name : {"Leaving", "Second", "Third"}) {
    Engine::GameObject* row = Engine::GameObject::Create(name);
    row->GetTransform()->SetParent(board->GetTransform());
    made.emplace_back(row);
  }
  made[0]->AddComponent<LeavesWhenOff>();
  // Only "Second" is on this list; the other two have to be found as children of the board. The
  // list itself must end up empty.
  ModeBoardRows::Rows rows{made[1]->GetTransform()};
  ModeBoardRows::Clear(board->GetTransform(), rows);
  for (const auto& row : made) EXPECT_FALSE(Shown(row)) << row->Name() << " was passed over";
  EXPECT_TRUE(rows.empty());
}

}  // namespace
}  // namespace Quenthal::ModeScreenTests
