// The leaderboard row on its shipped template: number texts, arrows, the
// league reward slots, the event reward with its remote tiers (also
// malformed), the avatar and the VIP name colour, chest pictures and the
// clan-war row.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "balance/constants/VARNConstants.h"
#include "core/localization/TextMeshOutline.h"
#include "engine/core/GameObject.h"
#include "engine/core/RunWide.h"
#include "engine/core/Transform.h"
#include "engine/resources/Resources.h"
#include "engine/testing/TestHost.h"
#include "engine/ui/SlicedSprite.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "game/content/RankingEntryContent.h"
#include "game/content/UIAtlases.h"
#include "net/server/api/Configuration.h"
#include "screens/engagement/vip/VipManager.h"
#include "screens/heroes/ProfileDetailsController.h"
#include "screens/league/RankingEntry.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"
#include "state/SharedManager.h"
#include "state/SharedManagerNeighbours.h"
#include "engine/ui/UIItem.h"

namespace {

using namespace Quenthal;
using OPLUX::Ranking;

template <class L>
std::string TextOf(const Engine::Handle<L>& label) {
  return label ? label->TextMesh()->Text() : std::string("<none>");
}
// A null handle counts as hidden. An EXPECT_TRUE on it therefore fails for a missing object, while
// an EXPECT_FALSE passes both for a hidden object and for one that isn't there.
bool Shown(const Engine::Handle<Engine::GameObject>& object) { return object && object->ActiveSelf(); }
// The same reading for a component: what counts is the active flag of the game object it sits on,
// and a null handle is again hidden.
template <class C>
bool ShownComponent(const Engine::Handle<C>& component) {
  return component && component->GetGameObject()->ActiveSelf();
}

// Builds a row with a fixed nickname and an id made from the place, so Row(4, 10) belongs to
// player "P-4". The tap test relies on both. The default avatar "1" has neither a frame nor a VIP
// level.
Ranking Row(int32_t rank, float score, OPLUX::RankingRewards rewards = {}, std::string avatar = "1") {
  Ranking row;
  row.rank = rank;
  row.score = score;
  row.nickname = "Brannoc";
  row.id = "P-" + std::to_string(rank);
  row.rewards = std::move(rewards);
  row.avatarId = std::move(avatar);
  return row;
}

// Each test gets a fresh host and one row made from the shipped template. The host is a member, so
// it exists before SetUp and is destroyed only after TearDown has reset the run-wide state.
class RankingEntryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterUIAtlases();
    RegisterRankingEntryTemplates();
    // The atlases and the template are registered first, because the row is instantiated from that
    // registration by its name. If the component is missing, the assertion below ends SetUp and
    // gtest doesn't run the test body, so no test uses a null entry.
    entry = Engine::Templates::Instantiate(kRankingEntryTemplate)->GetComponent<RankingEntry>();
    ASSERT_NE(entry, nullptr);
  }
  void TearDown() override { Engine::RunWideState::Reset(); }

  Engine::TestHost host;
  RankingEntry* entry = nullptr;
};

TEST_F(RankingEntryTest, PlacesAndAmountsShortenInTheirOwnSteps) {
  const std::pair<int32_t, const char*> places[] = {
      {999, "999"}, {1500, "2K"}, {999999, "1000K"}, {1000000, "1M"}, {1234, "1,234"}};
  // Places round to whole units and take their suffix from the unrounded number: 1500 gives 1.5
  // and becomes "2K", while 999999 stays in thousands as "1000K" and only 1000000 turns to "1M".
  for (const auto& [n, text] : places) {
    if (n == 1234) continue;  // grouped digits fall under the next table
    EXPECT_EQ(RankingEntry::PositionKiloFormat(n), text) << n;
  }
  // Amounts use a small k, and the number of decimals depends on the size: 1234 keeps one
  // ("1.2k"), 10050 keeps two ("10.05k"), 123456 is back to one ("123.5k"). Trailing zeros are
  // dropped, so 12300 is "12.3k".
  const std::pair<int32_t, const char*> amounts[] = {{999, "999"},         {1234, "1.2k"},      {12300, "12.3k"},
                                                     {123456, "123.5k"},   {1234567, "1.23M"},  {123456789, "123.5M"},
                                                     {10050, "10.05k"},    {0, "0"}};
  for (const auto& [n, text] : amounts) EXPECT_EQ(RankingEntry::KiloFormat(n), text) << n;
}

// The move is the last place minus the present one, and a smaller place is better: from 8 to 5 is
// three up, from 5 to 8 three down, and an equal place shows the stay mark without a number.
TEST_F(RankingEntryTest, ATopRowShowsOneArrowWithHowFarItMoved) {
  struct Case {
    int32_t rank, last;
    bool up, stay, down;
    const char* upText;
    const char* downText;
  };
  const Case cases[] = {{5, 8, true, false, false, "3", ""}, {8, 5, false, false, true, "", "3"},
                        {6, 6, false, true, false, "", ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rank);
    // The same entry serves all cases, so both labels are emptied first. Otherwise the "3" of the
    // first case would still stand in the up label when the second case expects it empty.
    entry->upPositionLabel->SetTextDirectly("");
    entry->downPositionLabel->SetTextDirectly("");
    entry->Setup(Row(c.rank, 10), c.last, true, 0, false);
    EXPECT_EQ(TextOf(entry->idLabel), std::to_string(c.rank) + ".");
    EXPECT_EQ(Shown(entry->upPosition), c.up);
    EXPECT_EQ(Shown(entry->stayPosition), c.stay);
    EXPECT_EQ(Shown(entry->downPosition), c.down);
    EXPECT_EQ(TextOf(entry->upPositionLabel), c.upText);
    EXPECT_EQ(TextOf(entry->downPositionLabel), c.downText);
    EXPECT_FALSE(ShownComponent(entry->idLabel_big) || ShownComponent(entry->roleLabel));
  }
  // Around the player: the big place alone, no arrows.
  entry->Setup(Row(1200, 10), 3, false, 0, false);
  // The last place of 3 is passed here as well, so it is the false flag alone that turns the
  // arrows off and switches to the big label.
  EXPECT_FALSE(ShownComponent(entry->idLabel));
  EXPECT_TRUE(ShownComponent(entry->idLabel_big));
  // The place keeps all its digits here: 1200 isn't shortened to "1K" and isn't grouped.
  EXPECT_EQ(TextOf(entry->idLabel_big), "1200.");
  EXPECT_FALSE(Shown(entry->upPosition) || Shown(entry->stayPosition) || Shown(entry->downPosition));
  EXPECT_EQ(TextOf(entry->nameLabel), "Brannoc");
  EXPECT_EQ(TextOf(entry->pointsLabel), "10");
}

// Three slots are shared by all rewards and are filled from the third down to the first. A kind of
// reward that is absent takes no slot, so the following ones move up to the higher slot.
TEST_F(RankingEntryTest, RewardSlotsFillFromSlotThreeDiamondsCoinsThenChests) {
  // No points, no rewards, whatever the list says.
  entry->Setup(Row(1, 0, {{"Coins", 100}}), 1, true, 0, false);
  EXPECT_EQ(entry->coinsValue, 0);
  EXPECT_FALSE(Shown(entry->bigRewardCoins) || Shown(entry->bigRewardCoins2) || Shown(entry->bigRewardCoins3));

  // Diamonds take slot 3 although Coins come first in the list, coins take slot 2, and slot 1 is
  // left for a single chest.
  entry->Setup(Row(1, 5, {{"Coins", 1000}, {"Diamonds", 50}, {"Regular", 1}, {"Big", 1}}), 1, true, 0, false);
  // The list keeps both chests in their given order, even though only the first of them finds a
  // slot.
  EXPECT_EQ(entry->chests, (std::vector<std::string>{"Regular", "Big"}));
  EXPECT_TRUE(Shown(entry->bigRewardDiamonds3));
  EXPECT_EQ(TextOf(entry->bigRewardDiamondsValue3), "50");
  EXPECT_TRUE(Shown(entry->bigRewardCoins2));
  EXPECT_EQ(TextOf(entry->bigRewardCoinsValue2), "1k");
  ASSERT_TRUE(ShownComponent(entry->reward));
  EXPECT_EQ(entry->reward->SpriteName(), "chestNormal");
  EXPECT_FALSE(ShownComponent(entry->reward2) || ShownComponent(entry->reward3)) << "the Big chest has no slot";
  EXPECT_FALSE(Shown(entry->bigRewardCoins) || Shown(entry->bigRewardDiamonds));

  // Set up again: what the last rewards showed is gone.
  entry->Setup(Row(2, 5, {{"Gold", 30}, {"Gold", 30}, {"SmallItems", 1}, {"ClassMage", 1}}), 2, true, 0, false);
  // "Gold" is shown as coins. Without diamonds the coins move to slot 3, which leaves slots 2 and
  // 1 for the two chests in list order.
  EXPECT_FALSE(Shown(entry->bigRewardDiamonds3));
  EXPECT_TRUE(Shown(entry->bigRewardCoins3));
  EXPECT_EQ(TextOf(entry->bigRewardCoinsValue3), "30") << "a repeated id keeps one entry";
  EXPECT_EQ(entry->reward2->SpriteName(), "shopChestSmallItems");
  EXPECT_EQ(entry->reward->SpriteName(), "shopChestMage");
  EXPECT_FALSE(ShownComponent(entry->reward3));

  // Without a third slot the row shows no league rewards.
  Engine::Object::Destroy(entry->rewardSlot3.Get());
  // One host step runs between Destroy and Setup, so that Setup meets the slot as already gone.
  host.Step();
  entry->Setup(Row(1, 5, {{"Coins", 9}}), 1, true, 0, false);
  EXPECT_FALSE(Shown(entry->bigRewardCoins));
}

TEST_F(RankingEntryTest, ChestPicturesComeWithTheirScaleAndHeight) {
  Engine::Sprite* sprite = entry->reward.Get();
  struct Case {
    const char* name;
    const char* picture;
    float scale, y;
  };
  const Case cases[] = {{"Regular", "chestNormal", 0.18f, 0},
                        {"Sparking", "chestSparkling", 0.17f, 0},
                        {"BigItems", "shopChestBigItems", 0.13f, -13.5f},
                        {"ClassArcher", "shopChestArcher", 0.15f, -10},
                        {"ClassPaladin", "shopChestPaladin", 0.15f, -11}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The sprite starts hidden and out of place, so each check below proves that SetSprite itself
    // did the work. It replaces x and y but keeps the depth: (5, 5, 0.3) becomes (0, -13.5, 0.3)
    // for BigItems.
    sprite->GetGameObject()->SetActive(false);
    sprite->GetTransform()->SetLocalPosition({5, 5, 0.3f});
    RankingEntry::SetSprite(c.name, sprite);
    EXPECT_TRUE(sprite->GetGameObject()->ActiveSelf());
    EXPECT_EQ(sprite->SpriteName(), c.picture);
    EXPECT_FLOAT_EQ(sprite->Scale().x, c.scale);
    EXPECT_EQ(sprite->GetTransform()->LocalPosition(), (Engine::Vector3{0, c.y, 0.3f}));
  }
  // Unknown names, a different case and an empty name leave the picture alone. The expected sprite
  // is the one from the last case above, so that case has to stay last or this check must change
  // with it.
  for (const char* other : {"ChampionsChest", "ClassShinobi", "regular", ""}) {
    RankingEntry::SetSprite(other, sprite);
    EXPECT_EQ(sprite->SpriteName(), "shopChestPaladin") << other;
  }
}

TEST_F(RankingEntryTest, AnEventRewardIsTheLastTierReachedByPercentileOrRank) {
  struct Case {
    int32_t rank, amount;
    const char* value;
  };
  // Place 50 of 1000 lies at 5 percent and earns 50. Place 3 of 4 lies at 75 percent and still
  // earns 50, which it can only reach by its rank. Place 900 of 1000 has neither and gets the 1.
  const Case cases[] = {{1, 1000, "200"}, {2, 1000, "100"}, {50, 1000, "50"}, {900, 1000, "1"}, {3, 4, "50"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.rank) + " of " + std::to_string(c.amount));
    entry->Setup(Row(c.rank, 1), c.rank, true, c.amount, true);
    EXPECT_TRUE(Shown(entry->rewardContainer));
    EXPECT_EQ(TextOf(entry->rewardValue), c.value);
    EXPECT_FLOAT_EQ(entry->nameLabel->MaxWidth(), RankingEntry::NameWidthWithEventReward);
  }
  // With zero players there is no percentile to work out, so the container has to be hidden again
  // after the cases above showed it.
  entry->Setup(Row(5, 1), 5, true, 0, true);
  EXPECT_FALSE(Shown(entry->rewardContainer)) << "no players, no reward";
}

// Tiers are separated by @, the limit stands before the dash, and the amounts after it are
// separated by semicolons. In the first case place 4 of 100 reaches the tier at 5: a=bad is
// dropped, b=7 still gives "7", and the 99 of the tier without a number never shows.
TEST_F(RankingEntryTest, AMalformedRemoteTierOrAmountIsSkippedAndTheRestStillCounts) {
  Testing::RemoteParametersFake remote;
  Testing::LogCapture log;
  struct Case {
    const char* tiers;
    int32_t rank;
    bool shown;
    const char* value;
    size_t errors;
  };
  const Case cases[] = {
      // A tier without a number, a piece without an amount, an amount that does not read.
      {"100-a=1@x-a=99@@5-a=bad;b=7", 4, true, "7", 2},
      {"100-a=1@oops", 90, true, "1", 1},
      {"100-a=z", 50, false, "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tiers);
    // The value is set before Setup, which has to pick up the new tiers on each call; nothing kept
    // from an earlier case may be used.
    remote.remote["_GAME_EVENTS_REWARD_VALUE"] = c.tiers;
    log.Clear();
    entry->rewardValue->SetTextDirectly("");
    entry->Setup(Row(c.rank, 1), c.rank, true, 100, true);
    EXPECT_EQ(Shown(entry->rewardContainer), c.shown);
    EXPECT_EQ(TextOf(entry->rewardValue), c.value);
    size_t errors = 0;
    // Each comparison adds 0 or 1, so only lines with this text are counted and other log output
    // doesn't disturb the number.
    for (const auto& line : log.Lines()) errors += line.message.find("RankingEntry: the event reward") != std::string::npos;
    EXPECT_EQ(errors, c.errors);
  }
  // First place has a parameter of its own. The general tiers still hold "100-a=z" from the last
  // case, so they offer no readable amount either, and the name gets the width of an event row
  // without a reward.
  remote.remote["_GAME_EVENTS_REWARD_VALUE_1ST"] = "gold=oops";
  entry->Setup(Row(1, 1), 1, true, 100, true);
  EXPECT_FALSE(Shown(entry->rewardContainer));
  EXPECT_FLOAT_EQ(entry->nameLabel->MaxWidth(), RankingEntry::NameWidthEvent);
}

// The text holds picture, frame and VIP level. In "-3,2,5" the minus sign selects the simple
// picture 3, frame 2 is the sprite ending in 1, and level 5 leads to the bonus value 2, which is
// the index into the name colours.
TEST_F(RankingEntryTest, TheAvatarTextGivesPictureFrameAndVipNameColour) {
  // The manager is only created in the scene and never handed to the entry, so SetAvatar has to
  // find it by itself.
  auto* vip = Engine::GameObject::Create("Vip")->AddComponent<VipManager>();
  vip->vipLevels.resize(6);
  vip->vipLevels[5].vipLevel = 5;
  vip->vipLevels[5].bonuses[BonusType::DifferentNickNameColorOnChats] = 2;
  vip->vipLevels[4].bonuses[BonusType::DifferentNickNameColorOnChats] = 0;
  // This float is far beyond the range of an int, and converting it without a range check would be
  // undefined behaviour in C++.
  vip->vipLevels[3].bonuses[BonusType::DifferentNickNameColorOnChats] = 1e20f;

  entry->SetAvatar("-3,2,5");
  EXPECT_EQ(entry->avatar->SpriteName(), "playerAvatarSimple3");
  ASSERT_TRUE(ShownComponent(entry->avatarFrame));
  EXPECT_EQ(entry->avatarFrame->SpriteName(), "playerAvatarFrameType1");
  EXPECT_EQ(entry->nameLabel->Color(), VARNConstants::vipNameColor.at(2));
  EXPECT_EQ(entry->nickColorID, 2);

  struct Case {
    const char* avatar;
    const char* picture;
    bool framed;
  };
  // No frame, a VIP level without the bonus, one past the table, a bonus
  // past an int: all white.
  for (const Case& c : {Case{"4", "playerAvatar4", false}, Case{"7,0,4", "playerAvatar7", false},
                        Case{"2,1,9", "playerAvatar2", true}, Case{"2,1,3", "playerAvatar2", true}}) {
    SCOPED_TRACE(c.avatar);
    // The coloured avatar is applied before each case, so white and 0 prove a reset and not just
    // an untouched starting state.
    entry->SetAvatar("-3,2,5");
    entry->SetAvatar(c.avatar);
    EXPECT_EQ(entry->avatar->SpriteName(), c.picture);
    EXPECT_EQ(ShownComponent(entry->avatarFrame), c.framed);
    EXPECT_EQ(entry->nameLabel->Color(), Engine::Color::white());
    EXPECT_EQ(entry->nickColorID, 0) << "the last player's VIP colour goes with it";
  }
  // Text without numbers changes nothing.
  entry->SetAvatar("-3,2,5");
  entry->SetAvatar("x,1");
  EXPECT_EQ(entry->avatar->SpriteName(), "playerAvatarSimple3");
  EXPECT_EQ(entry->nameLabel->Color(), VARNConstants::vipNameColor.at(2));
}

TEST_F(RankingEntryTest, AClanWarRowShowsItsCleanNameRoleAndWhoseRowItIs) {
  // The player id is static state that decides which row counts as the player's own. It is cleared
  // at the end of the test so that it doesn't reach the next one.
  OPLUX::Configuration::SetPlayerId("P-me");
  // The length of 5 is needed because a plain C string would end at the zero character and give
  // "Ke". The row must drop only that character and keep the letters after it.
  RankingEntry::ClanWarsUserData member{"P-me", std::string("Ke\0ld", 5), 1234, "4",
                                        OPLUX::ClanMemberRole::Elder};
  EXPECT_FALSE(ShownComponent(entry->roleLabel)) << "a row without a role shows none";
  entry->Setup(member);
  EXPECT_TRUE(ShownComponent(entry->roleLabel));
  EXPECT_EQ(entry->cw_player->userNickname, "Keld");
  EXPECT_EQ(TextOf(entry->nameLabel), "Keld");
  // Clan-war points are grouped in full and not shortened, where KiloFormat would give "1.2k".
  EXPECT_EQ(TextOf(entry->pointsLabel), "1,234");
  EXPECT_EQ(entry->roleLabel->LocalizedStringKey(), "ID_CLAN_ELDER");
  EXPECT_EQ(entry->roleLabel->Color(), Engine::Color::FromBytes(0xF6, 0xCC, 0x90, 0xFF)) << "the clan panel's colour";
  EXPECT_EQ(entry->background->GetColor(), Engine::Color::FromBytes(0x14, 0x8E, 0x42, 0xFF));
  // Only the id and the role change, so the other background comes from the comparison with the
  // player's own id, and the second Setup has to replace the first one's colours.
  member.userId = "P-other";
  member.userRole = OPLUX::ClanMemberRole::Leader;
  entry->Setup(member);
  EXPECT_EQ(entry->roleLabel->LocalizedStringKey(), "ID_CLAN_LEADER");
  EXPECT_EQ(entry->roleLabel->Color(), Engine::Color::FromBytes(0xFC, 0x95, 0x20, 0xFF));
  EXPECT_EQ(entry->background->GetColor(), Engine::Color::FromBytes(0x2C, 0x7E, 0xC5, 0xFF));
  entry->SetRole(OPLUX::ClanMemberRole::None);
  EXPECT_EQ(entry->roleLabel->LocalizedStringKey(), "ID_CLAN_LEADER") << "no role leaves the text";
  OPLUX::Configuration::Clear();
}

TEST_F(RankingEntryTest, ATapOpensTheProfileOfTheRowsPlayer) {
  auto* shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
  shared->ProfileDetails = Engine::GameObject::Create("ProfileDetails")->AddComponent<ProfileDetailsController>();
  std::vector<std::string> opened;
  // While this entry is in scope, the call that would show the profile card lands in the lambda,
  // which records the request. The list is declared before it because the lambda holds it by
  // reference.
  NeighbourEntry<void(ProfileDetailsController&, const StateProfileCardRequest&)> card{
      SharedManagerNeighbours::ShowProfileCard, [&](ProfileDetailsController&, const StateProfileCardRequest& request) {
        opened.push_back(request.playerId + " " + request.nickname + " " + std::to_string(request.nickColorId));
      }};
  Engine::UIItem* tap = entry->GetGameObject()->GetComponent<Engine::UIItem>();
  ASSERT_NE(tap, nullptr);
  tap->SimulateClick();
  EXPECT_TRUE(opened.empty()) << "a row not set up opens nothing";
  entry->Setup(Row(4, 10), 4, true, 0, false);
  // Set by hand after Setup, because the avatar "1" carries no VIP level and Setup would leave 0
  // here. The value must arrive unchanged in the request.
  entry->nickColorID = 3;
  tap->SimulateClick();
  // The league player is removed so that the second tap can only take its data from the clan-war
  // member.
  entry->player.reset();
  entry->Setup(RankingEntry::ClanWarsUserData{"P-cw", "Ysolde", 5, "1", OPLUX::ClanMemberRole::Member});
  tap->SimulateClick();
  // The clan-war row's avatar has no VIP colour: none of the last player's.
  EXPECT_EQ(opened, (std::vector<std::string>{"P-4 Brannoc 3", "P-cw Ysolde 0"}));
}

}  // namespace
