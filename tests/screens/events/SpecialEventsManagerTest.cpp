// The special events' document and manager: the shipped document, the event
// the live-ops week asks for, the medals and the tiers they flag, the
// tickets top-up, the tiers' adjusted amounts and item class, the loader's
// built-in fallback, and each application replacing the list.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "app/save/SavedRange.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/calculator/Items.h"
#include "balance/loader/FeatureDataHandlers.h"
#include "combat/records/StoryManager.h"
#include "engine/core/GameObject.h"
#include "engine/json/JsonReader.h"
#include "engine/device/PlayerPrefs.h"
#include "screens/events/SpecialEventRewardGrants.h"
#include "screens/events/SpecialEventsManager.h"
#include "state/SharedManager.h"
#include "state/SkinsManager.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RemoteParametersFake.h"

namespace Quenthal {
namespace {

namespace fs = std::filesystem;
using Reward = SpecialEventsManager::Reward;
using RewardType = SpecialEventsManager::RewardType;

// Reads the whole document from the folder named by the environment, or from "resources" under the
// working directory. A missing file gives an empty string here, and the failure shows later, where
// a test parses or compares the text.
std::string ShippedDocument() {
  const char* root = std::getenv("QUENTHAL_RESOURCES");
  std::ifstream in(fs::path(root ? root : "resources") / "JSONs/json_specialEvents.json");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Six events whose first has the given tier rows; the others one gold tier.
std::string Document(const std::string& firstTiers) {
  // The rows are spliced in as plain text, so a caller may pass several, separated by commas. In a
  // row the first three numbers are the medals needed, the reward type and the amount; the fourth
  // is the skin, the sixth the item's class, the seventh its type and the eighth its rarity.
  // Revision 2 differs from the shipped document's 1.
  std::string text = R"({"jsonRevision":2,"specialEvents":[{"id":0,"eventType":0,"maxPoints":30,"maxPointsPerGame":3,"rewards":[)" +
                     firstTiers + "]}";
  // The other five events use their index as both id and event type, so a test can find one of
  // them in the text by its number.
  for (int i = 1; i < 6; ++i)
    text += R"(,{"id":)" + std::to_string(i) + R"(,"eventType":)" + std::to_string(i) +
            R"(,"maxPoints":30,"maxPointsPerGame":3,"rewards":[[5,1,10,0,0,0,0,0]]})";
  return text + "]}";
}

// Builds the manager beside the shared state and the skins on one object, with the shipped
// document in the test's own resources folder. Tests pass a document in with Apply and choose the
// running event with Week.
class SpecialEvents : public Testing::CloudSaveFixture {
 protected:
  void SetUp() override {
    CloudSaveFixture::SetUp();
    fs::create_directories(resources.Path() / "JSONs");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before the core starts.
    std::ofstream(resources.Path() / "JSONs/json_specialEvents.json") << ShippedDocument();
    StartCore();
    Engine::GameObject* object = Engine::GameObject::Create("SharedManager");
    shared = object->AddComponent<SharedManager>();
    skins = object->AddComponent<SkinsManager>();
    events = object->AddComponent<SpecialEventsManager>();
    // With the live-ops data marked ready, a document can be applied at once; the test about
    // waiting sets this back to false.
    shared->isLiveOpsDataReady = true;
  }
  // Parses the text and hands it straight to the manager, without the loader and its cache. A
  // parse error is a fatal failure but leaves this helper only; the calling test goes on.
  void Apply(const std::string& text) {
    Engine::JsonReadResult read = Engine::JsonReader::Parse(text);
    ASSERT_TRUE(read) << read.error;
    events->SetSpecialEventsParameters(read.value);
  }
  void Week(const std::string& mode, int32_t week = 12) {
    // emplace discards a queue from an earlier call, so nothing of the previous week remains. The
    // mode is text, as the tests for a negative mode and for wrapping need.
    shared->liveopsQueue.emplace("liveops");
    shared->liveopsQueue->weekMode = mode;
    shared->liveopsQueue->SetWeek(week);
  }
  static VARNSaveLoadManager& Save() { return VARNSaveLoadManager::Instance(); }

  Testing::RemoteParametersFake remote;
  SharedManager* shared = nullptr;
  SkinsManager* skins = nullptr;
  SpecialEventsManager* events = nullptr;
};

TEST_F(SpecialEvents, TheShippedDocumentHoldsSixEventsOfFiveTiersEndingAtThirtyMedals) {
  Apply(ShippedDocument());
  ASSERT_EQ(events->SpecialEvents.size(), 6u);
  // The position matters as much as the type: the week mode is turned into an index into this
  // list, so two events swapped in the document would run in each other's weeks.
  const std::vector<SpecialGameEventType> types{SpecialGameEventType::BossControl, SpecialGameEventType::Skillsinger,
                                                SpecialGameEventType::BossKiller,  SpecialGameEventType::Survival,
                                                SpecialGameEventType::Sumo,        SpecialGameEventType::ClimbFast};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    const SpecialEventsManager::SpecialEvent& event = events->SpecialEvents[i];
    EXPECT_EQ(event.id, static_cast<int32_t>(i));
    EXPECT_EQ(event.eventType, types[i]);
    ASSERT_EQ(event.rewardsList.size(), 5u);
    EXPECT_EQ(event.rewardsList.back().pointsNeeded, 30);
    // The comparison is strict, so two tiers may not share a threshold. It starts at 1 because
    // each tier is compared with the one before it.
    for (size_t t = 1; t < 5; ++t) EXPECT_LT(event.rewardsList[t - 1].pointsNeeded, event.rewardsList[t].pointsNeeded);
  }
  Engine::JsonReadResult read = Engine::JsonReader::Parse(ShippedDocument());
  EXPECT_EQ(read.value["jsonRevision"].AsInt(), 1);
}

// Each application replaces the list: a second document is the one shown.
TEST_F(SpecialEvents, EachApplicationReplacesTheEvents) {
  Apply(ShippedDocument());
  // The amount of 99 marks the second document. A list that was appended to would hold twelve
  // events and still show the first document at index 0.
  Apply(Document("[7,1,99,0,0,0,0,0]"));
  ASSERT_EQ(events->SpecialEvents.size(), 6u);
  EXPECT_EQ(events->SpecialEvents[0].rewardsList.at(0).amount, 99);
}

TEST_F(SpecialEvents, TheWeekModeNamesTheEvent) {
  Apply(ShippedDocument());
  struct Case {
    const char* mode;
    const char* maxId;  // null: the default 4
    int32_t id;
  };
  // A mode above the highest id wraps round: with the default of 4, mode 7 gives 7 - 4 = 3, while
  // 4 itself stays 4. A setting of 10 exceeds the list, whose last id is 5, so mode 6 gives 6 - 5
  // = 1.
  const Case cases[] = {{"7", nullptr, 3}, {"4", nullptr, 4}, {"6", "10", 1}, {"2", nullptr, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mode);
    // The parameter is removed first, or the 10 from the third row would still apply to the
    // fourth.
    remote.remote.erase("_GAME_SPECIAL_EVENTS_MAX_ID");
    if (c.maxId) remote.remote["_GAME_SPECIAL_EVENTS_MAX_ID"] = c.maxId;
    Week(c.mode);
    EXPECT_EQ(events->GetSpecialEventFromOPLUX(), c.id);
  }
  // Without a live-ops queue there is no mode to read, and event 0 is the answer.
  shared->liveopsQueue.reset();
  EXPECT_EQ(events->GetSpecialEventFromOPLUX(), 0);
}

// A negative week mode names no event: 0 runs, with one warning however often asked.
TEST_F(SpecialEvents, AnIdOutsideTheListBecomesZeroWithOneWarning) {
  Apply(ShippedDocument());
  Week("-3");
  Testing::LogCapture log;
  // The id is asked for twice on purpose: the second call must give 0 again without adding another
  // warning.
  EXPECT_EQ(events->GetSpecialEventFromOPLUX(), 0);
  EXPECT_EQ(events->GetSpecialEventFromOPLUX(), 0);
  size_t warnings = 0;
  // The comparison yields 0 or 1, so the sum counts the lines with this message; other log lines
  // do not disturb the test.
  for (const auto& line : log.Lines()) warnings += line.message.find("outside the 6 events; event 0 runs") != std::string::npos;
  EXPECT_EQ(warnings, 1u);
}

TEST_F(SpecialEvents, AMedalsWriteFlagsOnlyTheTiersItCrosses) {
  Apply(ShippedDocument());
  Week("0");
  // The starting count is written past the setter so that it flags nothing. The step from 8 to 12
  // then crosses the second tier alone; the first was reached before and must not be flagged
  // again, or its reward could be claimed twice.
  Save().SetIntFromCoreOP(SpecialEventsManager::PointsKey, 8);
  events->SetpointsInEvent(12);
  EXPECT_EQ(Save().GetStringFromCore(SpecialEventsManager::RewardsToClaimKey, ""), "0,1,0,0,0");
  EXPECT_EQ(events->pointsInEvent(), 12);

  events->rewardsToClaim() = {0, 0, 0, 0, 0};
  events->SaveRewardsToClaim();
  // Going down to 0 crosses no tier, so the cleared flags stay clear.
  events->SetpointsInEvent(0);
  EXPECT_EQ(Save().GetStringFromCore(SpecialEventsManager::RewardsToClaimKey, ""), "0,0,0,0,0");

  // A tier that needs no medals is not flagged by a write of none, even
  // over a damaged negative count.
  Apply(Document("[0,1,10,0,0,0,0,0],[10,1,10,0,0,0,0,0]"));
  // From -3 to 0 a plain "above the old count, up to the new one" test would include a tier at 0,
  // which is why this case starts below zero. The saved list has five entries although this event
  // has two tiers.
  Save().SetIntFromCoreOP(SpecialEventsManager::PointsKey, -3);
  events->SetpointsInEvent(0);
  EXPECT_EQ(Save().GetStringFromCore(SpecialEventsManager::RewardsToClaimKey, ""), "0,0,0,0,0");
}

// The tickets and medals are counts: a damaged save reads within the count
// range, a write past it is held at its end, and each write reaches the save.
TEST_F(SpecialEvents, TicketsAndMedalsStayWithinTheCountRangeAndSaveThemselves) {
  Apply(ShippedDocument());
  Week("0");
  // Each row checks two directions: what a stored value reads as, and what is kept after a write.
  // A stored -4 reads as 0, and a written -1 is kept as 0.
  struct Case {
    const char* key;
    int32_t stored, read;
    // The written value is 64 bits wide, so one more than the maximum, or 2'147'483'647 more,
    // reaches the setter without overflowing on the way.
    int64_t written;
    int32_t kept;
  };
  const int32_t most = SavedCountRange.max;
  const Case cases[] = {
      {SpecialEventsManager::TicketsKey, -4, 0, int64_t{most} + 1, most},
      {SpecialEventsManager::TicketsKey, 2'000'000'000, most, -1, 0},
      {SpecialEventsManager::PointsKey, -4, 0, int64_t{most} + 2'147'483'647, most},
      {SpecialEventsManager::PointsKey, 2'000'000'000, most, -9, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.key << " " << c.stored);
    const bool tickets = std::string(c.key) == SpecialEventsManager::TicketsKey;
    // The damaged value goes directly into the save, because the setter would bring it into range
    // and leave nothing for the read to correct.
    Save().SetIntFromCoreOP(c.key, c.stored);
    EXPECT_EQ(tickets ? events->ticketsAmount() : events->pointsInEvent(), c.read);
    while (!data->pending.empty()) data->Complete(true);
    // The number of requests is taken once the pending ones are completed, so any growth after the
    // write comes from that write.
    const size_t saves = data->saveRequests.size();
    if (tickets) events->SetticketsAmount(c.written);
    else events->SetpointsInEvent(c.written);
    // The default of -7 is kept by no row, so a key that was never written cannot pass for a
    // correct 0.
    EXPECT_EQ(Save().GetIntFromCoreOP(c.key, -7), c.kept);
    // Pending saves are added to the requests, so the write counts whether its save has already
    // gone out or still waits.
    EXPECT_GT(data->saveRequests.size() + data->pending.size(), saves) << "the write reaches the save";
  }
}

// A document's event type outside the known ones starts no fight.
TEST_F(SpecialEvents, AnUnknownEventTypeReadsAsNoneWithAnError) {
  std::string text = Document("[5,1,10,0,0,0,0,0]");
  // The searched text is 13 characters long and occurs once, in the event with id 3, so the
  // replacement changes that event's type and nothing else.
  text.replace(text.find(R"("eventType":3)"), 13, R"("eventType":42)");
  Testing::LogCapture log;
  Apply(text);
  // Count serves as "no event type". The event itself stays in the list, which keeps the indexes
  // of the others unchanged.
  EXPECT_EQ(events->SpecialEvents[3].eventType, SpecialGameEventType::Count);
  EXPECT_TRUE(log.Contains("Special events: event 3 names the unknown type 42; it starts no fight"));
  EXPECT_EQ(events->SpecialEvents[2].eventType, SpecialGameEventType::BossKiller);
}

// The live-ops numbers of a tier are held to what pays: a negative amount
// pays nothing, and a skin tier paid in diamonds holds at the int's end.
TEST_F(SpecialEvents, ATiersAmountNeverTurnsNegativeOrOverflows) {
  struct Case {
    const char* row;
    const char* skinValue;  // null: the default
    RewardType type;
    int32_t amount;
  };
  // In the fourth row 2'000'000 shards at 5000 diamonds each make 10'000'000'000, far past an int,
  // so the amount holds at 2'147'483'647. In the last, 20 x -5 = -100 becomes 0.
  const Case cases[] = {
      {"[5,1,-40,0,0,0,0,0]", nullptr, RewardType::Gold, 0},
      {"[5,0,-40,0,0,0,0,0]", nullptr, RewardType::Diamond, 0},
      {"[5,4,-3,0,0,0,0,0]", nullptr, RewardType::SkillPoint, 0},
      {"[5,3,2000000,13,0,0,0,0]", "5000", RewardType::Diamond, 2'147'483'647},
      {"[5,3,20,13,0,0,0,0]", "-5", RewardType::Diamond, 0},
  };
  StoryManager::SetLastPassedLevelMain(20);
  // Every skin of the group collected: its tiers pay diamonds instead.
  for (int i = 0; i < 64; ++i) {
    // Each pass asks for the best skin still open in the group and collects as many shards as it
    // needs, until Count says that none is left. The limit of 64 ends the loop even if collecting
    // had no effect.
    const EnumSkeleton best = skins->GetBestSkin(static_cast<EnumSkeleton>(13));
    if (best == EnumSkeleton::Count) break;
    skins->AddCollectedSkin(best, SkinsManager::GetSkinAmountNeededToUnlock(best));
  }
  // The skin rows rest on this: with a skin still open, the tier would stay a skin tier and the
  // diamond rows would test nothing.
  ASSERT_EQ(skins->GetBestSkin(static_cast<EnumSkeleton>(13)), EnumSkeleton::Count);
  // The tier is adjusted when the document is applied, so the skin's value must be set before
  // Apply in each row.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    remote.remote.erase("_GAME_SKIN_VALUE_IN_DIAMONDS");
    if (c.skinValue) remote.remote["_GAME_SKIN_VALUE_IN_DIAMONDS"] = c.skinValue;
    Apply(Document(c.row));
    const Reward& tier = events->SpecialEvents[0].rewardsList.at(0);
    EXPECT_EQ(tier.rewardType, c.type);
    EXPECT_EQ(tier.amount, c.amount);
  }
}

TEST_F(SpecialEvents, ANewWeekResetsTheMedalsAndMarksTheEventFinishedUntilSettled) {
  Apply(ShippedDocument());
  Week("1", 12);
  // This call records event 1 and week 12 as the running ones. Without it there would be nothing
  // for the next week to differ from.
  EXPECT_EQ(events->GetCurrentSpecialEventID(), 1);
  events->SetpointsInEvent(9);
  Week("2", 13);
  // Asking for the id after the week has changed carries out the switch: the medals earned in
  // event 1 are dropped, while its id and its week, 12, are kept for settling.
  EXPECT_EQ(events->GetCurrentSpecialEventID(), 2);
  EXPECT_TRUE(events->specialEventJustFinished());
  EXPECT_EQ(events->pointsInEvent(), 0);
  EXPECT_EQ(events->lastSpecialEventID(), 1);
  EXPECT_EQ(events->specialEventIterator(), 12);
}

TEST_F(SpecialEvents, TheTopUpRaisesTicketsToTheCapAndRecordsTheWeek) {
  shared->ticketsQueue.emplace("liveops_tickets");
  shared->ticketsQueue->SetWeek(40);
  struct Case {
    int32_t owned, after;
  };
  // The cap is 5. Two tickets are raised to it, while seven, already above it, are left alone and
  // not cut down.
  for (const Case c : {Case{2, 5}, Case{7, 7}}) {
    SCOPED_TRACE(c.owned);
    events->SetticketsAmount(c.owned);
    // The flag is set again for each row because collecting clears it.
    events->ticketsReadyForCollect = true;
    Testing::LogCapture log;
    events->AddNewTickets();
    EXPECT_EQ(events->ticketsAmount(), c.after);
    EXPECT_FALSE(events->ticketsReadyForCollect);
    EXPECT_TRUE(log.Contains("Special events: " + std::to_string(c.after) + " tickets collected, week 40"));
  }
  // The week is recorded under two separate keys, each read with its own getter, and both must
  // hold 40.
  EXPECT_EQ(Save().GetInt(SpecialEventsManager::LastWeekTicketKey, -1), 40);
  EXPECT_EQ(Save().GetIntFromCore(SpecialEventsManager::LastWeekTicketsIdKey, -1), 40);
}

// amount x 0.2 x the most parts of the item's row, truncated; 1 or less gives 2.
TEST_F(SpecialEvents, AnItemTierScalesWithTheRowsMostPartsAndGivesAtLeastTwo) {
  struct Case {
    EnumItemRarity rarity;
    int32_t amount;
    bool floored;  // the row that falls to 1 or less and gets 2
  };
  // With an amount of 5 the factor is 5 x 0.2 = 1, so the result equals the row's most parts; with
  // an amount of 1 it is a fifth of them, so most must be about 10 or more to escape the floor.
  for (const Case c : {Case{static_cast<EnumItemRarity>(0), 5, true}, Case{EnumItemRarity::Common, 5, false},
                       Case{EnumItemRarity::Common, 1, false}}) {
    // The most parts are looked up from the game's own tables instead of being written here, so
    // the test follows a change in balance. The level is the one after the last passed.
    const int64_t most = GMCalculator::Items::Instance()->GetItemQuantity(
        EnumItemType::Weapon, c.rarity, StoryManager::LastPassedLevelMain_ForRewards() + 1, true);
    SCOPED_TRACE(testing::Message() << "rarity " << static_cast<int>(c.rarity) << ", most " << most);
    Apply(Document("[5,5," + std::to_string(c.amount) + ",0,0,0,2," + std::to_string(static_cast<int>(c.rarity)) + "]"));
    const Reward& tier = events->SpecialEvents[0].rewardsList.at(0);
    EXPECT_EQ(tier.rewardType, RewardType::Item);
    // The product is formed in float and then truncated, in the same order and width as the rule
    // above, so rounding cannot make the two sides differ.
    const int32_t scaled = static_cast<int32_t>(static_cast<float>(c.amount) * 0.2f * static_cast<float>(most));
    EXPECT_EQ(tier.amount, scaled <= 1 ? 2 : scaled);
    // If the tables change so that a row moves to the other side of the floor, this stops the test
    // instead of letting both cases check the same branch.
    ASSERT_EQ(scaled <= 1, c.floored) << "the row tests the side of the floor it names";
  }
}

TEST_F(SpecialEvents, ASkinTierGivesTheShardsStillMissing) {
  StoryManager::SetLastPassedLevelMain(20);
  // Three of the five shards are held, so the tier gives the missing 5 - 3 = 2 and not the 10 in
  // its row.
  skins->AddCollectedSkin(EnumSkeleton::BeastMale, 3);
  // The expected 2 depends on this price, so the test stops here if the number needed ever
  // changes.
  ASSERT_EQ(SkinsManager::GetSkinAmountNeededToUnlock(EnumSkeleton::BeastMale), 5);
  Apply(Document("[5,3,10,13,0,0,0,0]"));
  const Reward& tier = events->SpecialEvents[0].rewardsList.at(0);
  EXPECT_EQ(tier.rewardType, RewardType::Skin);
  EXPECT_EQ(tier.skinType, EnumSkeleton::BeastMale);
  EXPECT_EQ(tier.amount, 2);
  EXPECT_EQ(tier.skinClass, SkinsManager::GetSkinClass(EnumSkeleton::BeastMale));
}

TEST_F(SpecialEvents, TheItemClassReadFirstInWeekModeZeroIsTheDefaultAndStays) {
  Week("0");
  Apply(Document("[5,5,5,0,0,4,2,0]"));
  // The first read of itemClass stores its result in the tier, so the test keeps a reference that
  // is not const. The sixth number of the row, 4, is the Archer.
  Reward& tier = events->SpecialEvents[0].rewardsList.at(0);
  EXPECT_EQ(tier.itemClass(), EnumClass::Archer);
  // In another week mode a first read could give another class. Since one has already been stored,
  // the change must have no effect.
  Week("3");
  EXPECT_EQ(tier.itemClass(), EnumClass::Archer);
}

// A grant past the balance's end holds at the end its read allows instead
// of wrapping into a debt.
TEST_F(SpecialEvents, AGrantPastTheBalancesEndNeverWrapsIntoADebt) {
  struct Case {
    RewardType type;
    int32_t held, amount;
    std::optional<int32_t> after;  // none: at least what was held
  };
  constexpr int32_t kMost = 2'147'483'647;
  // 1'000'000'000 + 2'147'483'647 does not fit an int and would wrap to -1'147'483'649. The middle
  // row, 7 + 3 = 10, shows that an ordinary grant is paid in full.
  const Case cases[] = {{RewardType::SkillPoint, 1'000'000'000, kMost, std::nullopt},
                        {RewardType::SkillPoint, 7, 3, 10},
                        {RewardType::Diamond, 20'000'000, kMost, std::nullopt}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(c.type) << " " << c.held);
    Reward reward;
    reward.rewardType = c.type;
    reward.amount = c.amount;
    // Skill points belong to the class and diamonds to its instance, which is why the two are set
    // and read differently.
    if (c.type == RewardType::SkillPoint) SharedManager::SetskillPoints(c.held);
    else shared->SetDiamonds(c.held);
    // The balance is read back instead of using the held number, since the read may itself limit
    // it; the comparison below needs the value that the game really sees.
    const int32_t before = c.type == RewardType::SkillPoint ? SharedManager::skillPoints() : shared->Diamonds();
    ASSERT_TRUE(GrantSpecialEventReward(reward));
    const int32_t after = c.type == RewardType::SkillPoint ? SharedManager::skillPoints() : shared->Diamonds();
    if (c.after) EXPECT_EQ(after, *c.after);
    else EXPECT_GE(after, before);
  }
}

// Before the game server's queues are known the document waits in the
// central state's live-ops slot.
TEST_F(SpecialEvents, TheDocumentWaitsForTheLiveOpsData) {
  shared->isLiveOpsDataReady = false;
  remote.remote["SPECIALEVENTS_DATA"] = "";
  // The document is prepared while the data is not ready, so the event list must remain empty and
  // no fallback may be applied early.
  SpecialEventsDataHandler::Instance()->TryToPrepareData();
  EXPECT_TRUE(events->SpecialEvents.empty());
  // The flag is set before the signal is raised, so whoever the signal wakes already finds the
  // data marked ready.
  shared->isLiveOpsDataReady = true;
  shared->onLiveOpsDataReady.Raise();
  EXPECT_EQ(events->SpecialEvents.size(), 6u);
}

TEST_F(SpecialEvents, AnEmptyRemoteTextUsesTheBuiltInDocumentAndCachesIt) {
  remote.remote["SPECIALEVENTS_DATA"] = "";
  SpecialEventsDataHandler* handler = SpecialEventsDataHandler::Instance();
  handler->TryToPrepareData();
  EXPECT_EQ(handler->AppliedCopy(), DataSetLoader::Copy::BuiltIn);
  EXPECT_EQ(handler->jsonRevisionNumber, 1.0f);
  // The cached text is the shipped document character for character, not a version written out
  // again from the parsed values.
  EXPECT_EQ(Engine::PlayerPrefs::GetString("SPECIALEVENTS_DATA", ""), ShippedDocument());
  EXPECT_EQ(events->SpecialEvents.size(), 6u);
}

}  // namespace
}  // namespace Quenthal
