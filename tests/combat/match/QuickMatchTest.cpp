// The quick match: who gets a live search and who a bot, the acceptable
// ping, and the bot opponents (generated, from a stored party, mirrored).

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/PvpSessionStandIn.h"
#include "app/save/VARNSaveLoadManager.h"
#include "balance/constants/VARNConstants.h"
#include "combat/fight/FightResultNeighbours.h"
#include "combat/fighters/PlayerUIController.h"
#include "combat/items/WeaponController.h"
#include "combat/records/CurrentFight.h"
#include "config/EnumNames.h"
#include "engine/core/GameObject.h"
#include "engine/random/Random.h"
#include "engine/random/ScriptedRandom.h"
#include "net/cloud/CloudClient.h"
#include "net/cloud/MatchmakingManagerKVR.h"
#include "net/realtime/RealtimeKitClient.h"
#include "net/realtime/PhotonConnection.h"
#include "net/realtime/RegionPingManager.h"
#include "net/realtime/kit/InProcessRoomService.h"
#include "net/realtime/Zuli2Matchmaking.h"
#include "net/realtime/pvp/RealTimePvPManager.h"
#include "net/server/OPLUXRequests.h"
#include "state/PvPModificator.h"
#include "state/SharedManager.h"
#include "state/TalismanType.h"
#include "state/TalismansManager.h"
#include "tests/combat/fighters/TeamFightFixture.h"
#include "tests/support/NetworkReachabilityFake.h"
#include "tests/support/ShippedCoreHost.h"

namespace {

using namespace Quenthal;
using Kvr = TarvoskCloud::MatchmakingManagerKVR;
using Track = FightResultNeighbours::Track;

class QuickMatch : public Testing::TeamFightFixture {
 protected:
  QuickMatch() {
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    // With "true" here the entry goes straight to a bot even at 501 trophies, so the tests that
    // expect a ping depend on this value.
    remote.remote["_GAME_MATCHMAKING_PVP_VS_BOT_ONLY"] = "false";
  }

  // The scripted first quick fight, or the track at that step.
  void SetQuickFightStep(int32_t step) { quickFightStep = step; }

  // A hub model to be filled from a record.
  PlayerUIController* SpareModel() {
    // The body gets a gravity scale of 0, so stepping the host does not make the model fall.
    auto* object = Engine::GameObject::Create("Helper");
    object->AddComponent<Engine::Rigidbody>()->SetGravityScale(0);
    return object->AddComponent<PlayerUIController>();
  }

  SharedManager* shared = nullptr;
  TestSupport::NetworkReachabilityFake internet;
  // Declared before `random`, whose initialiser reads it; swapped, the scoped source would receive
  // a pointer that is not yet built. Sharing the pointer lets a test queue values after the source
  // is installed and count what is left over.
  std::shared_ptr<Engine::ScriptedRandom> draws = std::make_shared<Engine::ScriptedRandom>();
  Engine::ScopedRandomSource random{draws};
  int32_t quickFightStep = FightResultNeighbours::QuickFightFinished;
  // The lambda reads quickFightStep at each call, so SetQuickFightStep takes effect without
  // registering again. Tracks other than the quick fight report step 1000.
  NeighbourEntry<int32_t(Track)> tutorial{FightResultNeighbours::TutorialStep,
                                          [this](Track track) { return track == Track::QuickFight ? quickFightStep : 1000; }};
  int32_t noInternetPopups = 0;
  // Counts the popups instead of opening one. The counter belongs to the fixture, so a test with
  // several rows sets it back to 0 itself.
  NeighbourEntry<void()> popup{SharedManagerNeighbours::ShowNoInternetPopup, [this] { ++noInternetPopups; }};
  using PhotonConnection = Orvandel::Networking::PhotonCore::PhotonConnection;
  // The region's relay, when a test pings one.
  std::optional<Orvandel::Networking::Kit::InProcessRoomService> rooms;
};

// Each row is one call of StartMatchmakingPvP, judged before any frame runs: a popup has been
// counted, a bot match has been requested, or the ping flag is up with no match yet.
TEST_F(QuickMatch, TheEntryOpensThePopupForcesABotOrPingsForALiveSearch) {
  Testing::PvpSessionStandIn pvp;
  enum class Outcome { Popup, Bot, Pings };
  struct Case {
    const char* name;
    bool internet;
    // Held apart from a count of 0: a row without a value leaves trophiesPerClass empty, and the
    // entry then answers with the popup.
    std::optional<int32_t> trophies;  // none: the server has not answered
    const char* vsBotOnly;
    bool cloud, forceBot, tutorial;
    Outcome outcome;
  };
  // Apart from the first three rows, each bot row changes one thing against the 501-trophies row,
  // which pings, so a failure points at a single condition. 500 and 501 pin the edge: 500 still
  // gets a bot. The tutorial row is off line and without trophies, yet gets its bot, because the
  // running quick fight comes before both checks.
  const Case cases[] = {
      {"off line", false, 600, "false", true, false, false, Outcome::Popup},
      {"trophies not known", true, std::nullopt, "false", true, false, false, Outcome::Popup},
      {"tutorial skips the checks", false, std::nullopt, "false", true, false, true, Outcome::Bot},
      {"500 trophies", true, 500, "false", true, false, false, Outcome::Bot},
      {"501 trophies", true, 501, "false", true, false, false, Outcome::Pings},
      {"vs bot only", true, 501, "true", true, false, false, Outcome::Bot},
      {"vs bot only by default", true, 501, "", true, false, false, Outcome::Bot},
      {"cloud down", true, 501, "false", false, false, false, Outcome::Bot},
      {"forced bot", true, 501, "false", true, true, false, Outcome::Bot},
  };
  Testing::ShippedCoreHost core{host};
  ASSERT_TRUE(core.Started());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The match, the ping flag and the connection state are static and outlive a row. Without
    // these resets a bot match from one row would satisfy the next.
    Kvr::lastMatch.reset();
    SharedManager::IsWhileCheckingPing = false;
    pvp.search->isVisible = false;
    noInternetPopups = 0;
    internet.Set(c.internet);
    shared->trophiesPerClass.clear();
    if (c.trophies) shared->trophiesPerClass = {{shared->currentPvpCharacter(), *c.trophies}};
    remote.remote["_GAME_MATCHMAKING_PVP_VS_BOT_ONLY"] = c.vsBotOnly;
    TarvoskCloud::Client::connectedToServer = c.cloud;
    // The peer is present in all rows, so a missing one cannot be the reason for a bot here; the
    // next test covers that case.
    RealtimeKitClient::peerExists = true;
    SetQuickFightStep(c.tutorial ? FightResultNeighbours::QuickFightRunning : FightResultNeighbours::QuickFightFinished);

    shared->StartMatchmakingPvP(c.forceBot);

    EXPECT_EQ(noInternetPopups, c.outcome == Outcome::Popup ? 1 : 0);
    EXPECT_EQ(pvp.Shown(), c.outcome != Outcome::Popup);
    EXPECT_EQ(SharedManager::IsWhileCheckingPing, c.outcome == Outcome::Pings);
    // An assertion that ends the test, because the bot branch below dereferences lastMatch.
    ASSERT_EQ(Kvr::lastMatch.has_value(), c.outcome == Outcome::Bot);
    if (c.outcome == Outcome::Bot) {
      // The flag is expected in the rows that reach a bot through trophies, the switch or the
      // cloud state too, not just where the caller asked for one.
      EXPECT_TRUE(Kvr::forceBot);
      // The hero travels as the number of its class, written as text.
      EXPECT_EQ(Kvr::lastMatch->heroId, std::to_string(static_cast<int>(shared->currentPvpCharacter())));
      EXPECT_FALSE(Kvr::lastMatch->noHighscore);
    }
    // Ends the ping that a row may have started, so that it cannot answer during a later row. Rows
    // without a ping make the call as well.
    shared->StopPing();
  }
}

// Follows a ping from the request to its answer. The limit is inclusive: at the base of 100 a
// round trip of 100 ms gives a live search and 101 ms a bot. No answer at all, or a ping that
// cannot start, also gives a bot.
TEST_F(QuickMatch, TheBestPingDecidesBetweenALiveSearchAndABot) {
  Testing::PvpSessionStandIn pvp;
  struct Case {
    const char* name;
    std::optional<int32_t> bestPing;  // none: the region does not answer
    const char* pinging;
    bool peer;
    bool forceBot;
  };
  const Case cases[] = {
      {"fast region", 100, "true", true, false},
      {"slow region", 101, "true", true, true},
      {"no region answered", std::nullopt, "true", true, true},
      {"pinging switched off", 20, "false", true, true},
      {"no peer", 20, "true", false, true},
  };
  Testing::ShippedCoreHost core{host};
  ASSERT_TRUE(core.Started());
  // 900 lies above the 500 trophies up to which a bot is given, so the ping alone decides in these
  // rows.
  shared->trophiesPerClass = {{shared->currentPvpCharacter(), 900}};
  TarvoskCloud::Client::connectedToServer = true;
  Testing::PvpSessionStandIn session;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Kvr::lastMatch.reset();
    // The kit comes with the region list below; without a best ping, none.
    PhotonConnection::kitFactory = nullptr;
    // A new room service for each row drops the round trip set by the row before.
    rooms.emplace();
    if (c.bestPing) rooms->SetRegionRoundTripMs(Orvandel::Networking::Region::eu, *c.bestPing);
    RealtimeKitClient::peerExists = c.peer;
    // The region list is cleared and the client disconnected, so the ping has to connect and wait.
    // Otherwise the list of an earlier row would still be there and the state check below could
    // pass on old data.
    RealtimeKitClient::availableRegions.reset();
    RealtimeKitClient::state = RealtimeKitClient::ClientState::Disconnected;
    remote.remote["_GAME_MATCHMAKING_PINGING_AVAILABLE"] = c.pinging;
    remote.remote["_GAME_PHOTON_APP_ID"] = "app-7";
    // The first row ends in a live search, which sets the session up. It is taken down here, or
    // the bot rows would still find the session listening.
    if (RealTimePvPManager* pvp = RealTimePvPManager::Instance()) pvp->GlobalUnloadNetworkEvents();

    shared->StartMatchmakingPvP(false);
    // A ping needs both the switch and a peer; lacking either, the bot match must be there before
    // a single frame has run.
    const bool pinged = std::string(c.pinging) == "true" && c.peer;
    EXPECT_EQ(Kvr::lastMatch.has_value(), !pinged) << "an impossible ping answers at once";
    if (pinged) {
      EXPECT_EQ(RealtimeKitClient::appId, "app-7");
      EXPECT_EQ(RealtimeKitClient::state, RealtimeKitClient::ClientState::ConnectingToNameServer);
      // The relay answers with its one region.
      if (c.bestPing) PhotonConnection::kitFactory = [&] { return rooms->MakeKit(); };
      // The list arrives after the kit factory is in place, so the ping that it releases finds a
      // kit to measure with. In the row without a best ping the list comes but the factory stays
      // null, and the ping has to finish without a result.
      RealtimeKitClient::SetRegions({{"eu"}});
      // The answer takes some frames. The wait has a limit of 200, so a ping that never ends fails
      // at the assertion below instead of hanging the test.
      host.RunUntil([] { return Kvr::lastMatch.has_value(); }, 200);
    }
    ASSERT_TRUE(Kvr::lastMatch.has_value());
    // Both outcomes pass through the same match request; this flag tells a live search from a bot.
    EXPECT_EQ(Kvr::forceBot, c.forceBot);
    EXPECT_EQ(session.Listening(), !c.forceBot) << "a live search sets the session up";
    // Whichever way the decision fell, the ping must leave neither its flag nor its coroutine
    // behind.
    EXPECT_FALSE(SharedManager::IsWhileCheckingPing);
    EXPECT_FALSE(SharedManager::pingCoroutine);
    EXPECT_FALSE(Zuli2Matchmaking::isVsFriend);
  }
}

// The set-up would succeed if left alone: the regions are known beforehand, and 30 ms is well
// under the limit of 100. A match that appears could therefore come only from a ping that survived
// StopPing.
TEST_F(QuickMatch, AStoppedPingNeverAnswers) {
  Testing::ShippedCoreHost core{host};
  ASSERT_TRUE(core.Started());
  shared->trophiesPerClass = {{shared->currentPvpCharacter(), 900}};
  TarvoskCloud::Client::connectedToServer = true;
  RealtimeKitClient::peerExists = true;
  RealtimeKitClient::SetRegions({{"eu"}});
  rooms.emplace();
  rooms->SetRegionRoundTripMs(Orvandel::Networking::Region::eu, 30);
  PhotonConnection::kitFactory = [&] { return rooms->MakeKit(); };
  shared->StartMatchmakingPvP(false);
  // Shows that a ping was really running; without it the test would also pass if none had started.
  ASSERT_TRUE(SharedManager::pingCoroutine);
  shared->StopPing();
  // Two frames give a coroutine that was not stopped the chance to go on.
  host.Step();
  host.Step();
  EXPECT_FALSE(SharedManager::pingCoroutine);
  EXPECT_FALSE(Kvr::lastMatch.has_value());
}

// Starts at 100 and gains 10 with each bot match: the tenth reaches 200, and the eleventh and
// twelfth stay there.
TEST_F(QuickMatch, EveryBotMatchAcceptsASlowerPingUpToTwiceTheBaseLimit) {
  EXPECT_EQ(SharedManager::MatchmakingMaxAvailablePing(), 100);
  const std::vector<int32_t> afterMatches = {110, 120, 130, 140, 150, 160, 170, 180, 190, 200, 200, 200};
  for (size_t i = 0; i < afterMatches.size(); ++i) {
    shared->StartMatchmakingPvPVSBot();
    EXPECT_EQ(SharedManager::MatchmakingMaxAvailablePing(), afterMatches[i]) << "after " << i + 1 << " bot matches";
  }
  // The raise is kept in this static value, so setting it to 0 brings the limit from 200 back to
  // the base of 100.
  SharedManager::matchmakingThreshold = 0;  // a live match
  EXPECT_EQ(SharedManager::MatchmakingMaxAvailablePing(), 100);
}

// Runs the whole path of a generated bot: the draws, the opponent's record, the fight request in
// CurrentFight and the scene change. The hero model is built by hand beforehand so that the queued
// draws go to the match alone.
TEST_F(QuickMatch, ABotMatchWritesTheFightRequestAndLoadsTheFight) {
  Testing::PvpSessionStandIn pvp;
  PlayerUIController* spare = SpareModel();
  shared->playerHelper = spare;
  // Built before: the model's own set-up draws too.
  spare->BaseInitializeFromSave(SharedManager::GetCharacterJson(shared->currentPvpCharacter()), false, -1, true, true,
                                false, false);
  // The built-in hero wears nothing of worth: a weapon gives it its power.
  auto* weapon = Engine::GameObject::Create("Weapon", spare->GetTransform())->AddComponent<WeaponController>();
  // The same 345 must come back as the bot's power further down. It also lies above 200, so an r2
  // of 0.5 does not lower the difficulty.
  weapon->Stats.POWER = 345;
  spare->Weapon = weapon;
  ASSERT_EQ(spare->POWER(), 345);
  shared->trophiesPerClass = {{shared->currentPvpCharacter(), 3001}};
  // Turns off the bot from a stored party, which leaves the generated one that these draws are
  // meant for.
  remote.remote["_GAME_MM_USE_BOT_UD"] = "false";
  pvp.search->isVisible = true;
  // Whole numbers and fractions are counted in separate queues, and the fractions are handed out
  // in the order pushed. An added or reordered draw in the match code would shift the values and
  // change the results below.
  draws->PushInt(54321);                  // the guest name
  draws->PushValues({0.7f, 0.4f, 0.5f});  // the coin toss, r, r2

  shared->StartMatchmakingPvPVSBot();

  ASSERT_TRUE(spare->Skeleton);
  EXPECT_EQ(spare->RigClass(), shared->currentPvpCharacter());
  EXPECT_FALSE(shared->reinitializePlayerHelper);
  EXPECT_EQ(CurrentFight::opponentName, "Guest_54321");
  EXPECT_FALSE(RealTimePvPManager::forcedIsMasterClient);
  EXPECT_EQ(CurrentFight::opponentID, "bot");
  EXPECT_TRUE(CurrentFight::IsMatchmakingGame);
  EXPECT_FALSE(CurrentFight::IsBigEvent);
  EXPECT_FALSE(CurrentFight::IsOldQuickFight);
  EXPECT_EQ(CurrentFight::CurrentGameType, GameType::QuickMatch);
  EXPECT_EQ(CurrentFight::CurrentGameMode, GameMode::SinglePlayer);
  // The player's side of the request is the helper model written out as JSON, with its weapon
  // included, and not the saved character.
  EXPECT_EQ(CurrentFight::ForcedPlayerJSON, CharacterBase::ToJSON(*spare));
  // r 0.4 gives 6 above 3000 trophies; r2 0.5 drops one only at power 200 or less.
  EXPECT_EQ(CurrentFight::MatchmakingBotDifficulty, spare->POWER() <= 200 ? 5 : 6);
  const Engine::JsonValue& bot = CurrentFight::ForcedEnemyJSON;
  // 50 and 10 are the lowest HP and damage a generated bot can get.
  EXPECT_GE(bot["HP"].AsFloat(), 50);
  EXPECT_GE(bot["DMG"].AsFloat(), 10);
  EXPECT_EQ(bot["HP"], bot["MAX_HP"]);
  // The bot fights as the guest it is announced as, at the hero's power.
  EXPECT_EQ(bot["Name"].AsString(), "Guest_54321");
  EXPECT_EQ(bot["Power"].AsInt(-1), 345);
  // Empty queues prove that each scripted draw was used; a leftover would mean that a step had
  // been skipped.
  EXPECT_EQ(draws->PendingValues(), 0u);
  EXPECT_EQ(draws->PendingInts(), 0u);
  EXPECT_TRUE(VARNScenesManager::IsWhileChangingScene);
  EXPECT_EQ(VARNScenesManager::newScene, VARNConstants::FightSceneName);
  // The scene change has only begun at this point, so the overlay is checked after a second of
  // frames.
  host.StepSeconds(1);
  EXPECT_FALSE(pvp.Shown()) << "the loading hides the search overlay";
}

// The first draw, r, picks the difficulty within the row for the trophies; the second, r2, may
// then take one off for low power. At 50 trophies an r of 0.1 gives 2 and 0.21 gives 1. The rows
// at 600 power use an r2 of 1, which keeps the second step out of the result.
TEST_F(QuickMatch, TheGeneratedBotsDifficultyFollowsTrophiesThenMayDropForAWeakHero) {
  struct Case {
    const char* name;
    int32_t trophies;
    float power;
    float r, r2;
    int32_t difficulty;
  };
  // At power 450 an r2 of 0.1 still costs one, 6 to 5, while 0.11 does not. At power 150 even an
  // r2 of 1 costs one, so the last row goes from 1 down to 0, the lowest difficulty.
  const Case cases[] = {
      {"50 trophies", 50, 600, 0.1f, 1, 2},
      {"50 trophies, above the chance", 50, 600, 0.21f, 1, 1},
      {"51 trophies", 51, 600, 0.04f, 1, 3},
      {"250 trophies", 250, 600, 0.9f, 1, 2},
      {"1001 trophies", 1001, 600, 0.6f, 1, 3},
      {"3000 trophies", 3000, 600, 0.5f, 1, 5},
      {"3001 trophies", 3001, 600, 0.4f, 1, 6},
      {"3001 trophies, power 450", 3001, 450, 0.4f, 0.1f, 5},
      {"3001 trophies, power 450, lucky", 3001, 450, 0.4f, 0.11f, 6},
      {"power 150 always loses one", 200, 150, 0.99f, 1, 1},
      {"power 150 at the lowest row", 10, 150, 0.5f, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Both draws are queued in each row and must both be used, also where the hero is strong. A
    // version that skipped r2 would leave a value for the next row.
    draws->PushValues({c.r, c.r2});
    EXPECT_EQ(SharedManager::GeneratedBotDifficulty(c.trophies, c.power), c.difficulty);
    EXPECT_EQ(draws->PendingValues(), 0u);
  }
  // Two separate ways to difficulty 0: a quick fight still running, in spite of 3001 trophies, and
  // a finished one with no trophies. An r of 0.1 would give 2 at 50 trophies, so the 0 does not
  // come from the draw.
  for (const auto& [step, trophies] : std::vector<std::pair<int32_t, int32_t>>{
           {FightResultNeighbours::QuickFightRunning, 3001}, {FightResultNeighbours::QuickFightFinished, 0}}) {
    SetQuickFightStep(step);
    draws->PushValues({0.1f, 1});
    EXPECT_EQ(SharedManager::GeneratedBotDifficulty(trophies, 600), 0) << "step " << step << ", " << trophies;
  }
}

// The bot's HP is the hero's damage times a hit count times the damage reduction, and its damage
// is the hero's HP divided by another hit count and by the reduction. Difficulty 2 has the counts
// 20 and 16, and the built-in reduction is 0.4.
TEST_F(QuickMatch, TheGeneratedBotsHitsFollowTheHeroAndStrongHeroesMeetWeakerBots) {
  struct Case {
    const char* name;
    float damage, maxHP, power;
    int32_t difficulty;
    float hp, dmg;
  };
  // Fractions are dropped: 793.6 becomes 793, and 250 × 0.35 = 87.5 becomes 87. In the last row
  // the formula gives 1 × 12 × 0.4 = 4.8 HP and 20 ÷ 30 ÷ 0.4, about 1.7 damage, so the floors of
  // 50 and 10 apply.
  const Case cases[] = {
      // HP = 100 × 20 × 0.4 = 800, damage = 1600 ÷ 16 ÷ 0.4 = 250
      {"difficulty 2", 100, 1600, 500, 2, 800, 250},
      // 2000 power cuts 0.008: 800 − 6.4, 250 − 2
      {"power 2000", 100, 1600, 2000, 2, 793, 248},
      // the cut stops at 0.65
      {"power 200000", 100, 1600, 200000, 2, 280, 87},
      {"a weak hero meets the floor", 1, 20, 100, 0, 50, 10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Engine::JsonValue record = Engine::JsonValue::MakeObject();
    // A value is already present, to show that the computed HP replaces it.
    record.Set("HP", 1);
    SharedManager::QuickMatchHeroStats hero;
    hero.damage = c.damage;
    hero.maxHP = c.maxHP;
    hero.power = c.power;
    SharedManager::ApplyGeneratedBotStats(record, c.difficulty, hero);
    EXPECT_FLOAT_EQ(record["HP"].AsFloat(), c.hp);
    EXPECT_FLOAT_EQ(record["MAX_HP"].AsFloat(), c.hp);
    EXPECT_FLOAT_EQ(record["DMG"].AsFloat(), c.dmg);
  }
}

// Attack and movement speed come out at three quarters of the hero's, while stun chance and
// cooldown pass unchanged. Regeneration and life steal are scaled by the difficulty's factor as
// well.
TEST_F(QuickMatch, TheGeneratedBotCopiesTheHerosSpeedsStealAndRegenerationScaledDown) {
  SharedManager::QuickMatchHeroStats hero;
  hero.damage = 100;
  hero.maxHP = 1600;
  hero.power = 500;
  hero.attackSpeed = 0.2f;
  hero.movementSpeed = 0.4f;
  hero.stunChance = 0.1f;
  hero.lifeSteal = 0.08f;
  hero.cooldown = 0.15f;
  hero.hpRegen = 0.02f;
  Engine::JsonValue record = Engine::JsonValue::MakeObject();
  // Difficulty 3 has the hit counts 26 and 12: 100 × 26 × 0.4 = 1040 HP, and 1600 ÷ 12 ÷ 0.4 =
  // 333.3, cut to 333.
  SharedManager::ApplyGeneratedBotStats(record, 3, hero);  // HP 1040, DMG 333, factor 0.7
  EXPECT_FLOAT_EQ(record["AttackSpeed"].AsFloat(), 0.15f);
  EXPECT_FLOAT_EQ(record["MovementSpeed"].AsFloat(), 0.3f);
  EXPECT_FLOAT_EQ(record["StunChance"].AsFloat(), 0.1f);
  EXPECT_FLOAT_EQ(record["CD"].AsFloat(), 0.15f);
  EXPECT_NEAR(record["HPRegen"].AsFloat(), 0.7f * 0.02f * 0.5f * 0.9f, 1e-6);
  // Converts the hero's steal to the bot's HP and damage: 1040 × 0.005 ÷ 333 × 0.75 is about
  // 0.012. That is below the minimum of 0.06, so the minimum counts and the record gets 0.7 × 0.9
  // × 0.06 = 0.0378.
  const float share = 1040.0f * (0.08f * 100 / 1600) / 333 * 0.75f;
  EXPECT_NEAR(record["LifeSteal"].AsFloat(), 0.7f * 0.9f * std::max(share, 0.06f), 1e-6);

  remote.remote["_GAME_MM_BOT_USE_LIFESTEAL"] = "false";
  // A new record is needed, since the first one already holds a LifeSteal. With the switch off the
  // field is left out altogether and not written as 0.
  Engine::JsonValue without = Engine::JsonValue::MakeObject();
  SharedManager::ApplyGeneratedBotStats(without, 3, hero);
  EXPECT_FALSE(without.Has("LifeSteal"));
}

// The reduction is a divisor in the damage formula, so 0 would divide by zero and -1 would turn HP
// and damage negative. Both settings must give the 800 and 250 of the built-in 0.4.
TEST_F(QuickMatch, ADamageReductionOfZeroOrLessTakesTheBuiltInOne) {
  SharedManager::QuickMatchHeroStats hero;
  hero.damage = 100;
  hero.maxHP = 1600;
  hero.power = 500;
  for (const char* reduction : {"0", "-1"}) {
    remote.remote["_GAME_REALTIME_PVP_DAMAGE_REDUCTION"] = reduction;
    Engine::JsonValue record = Engine::JsonValue::MakeObject();
    SharedManager::ApplyGeneratedBotStats(record, 2, hero);
    EXPECT_FLOAT_EQ(record["HP"].AsFloat(), 800) << reduction;
    EXPECT_FLOAT_EQ(record["DMG"].AsFloat(), 250) << reduction;
  }
}

TEST_F(QuickMatch, HitCountsByDifficultyFallBackToTheFirstRowOutsideOneToSix) {
  const int32_t hp[] = {12, 14, 20, 26, 35, 44, 50};
  const int32_t dmg[] = {30, 24, 16, 12, 8, 7, 5};
  for (int32_t d = 0; d <= 6; ++d) {
    EXPECT_EQ(SharedManager::GetBotHPModifier(d), hp[d]);
    EXPECT_EQ(SharedManager::GetBotDamageModifier(d), dmg[d]);
  }
  // 9 occurs nowhere in the built-in HP row, so getting it for 7 and -1 proves that they read
  // entry 0, and that the remote value replaces the built-in one. The damage entry was not changed
  // and stays at 30.
  remote.remote["_GAME_BOT_HITS_HP_0"] = "9";
  EXPECT_EQ(SharedManager::GetBotHPModifier(7), 9);
  EXPECT_EQ(SharedManager::GetBotHPModifier(-1), 9);
  EXPECT_EQ(SharedManager::GetBotDamageModifier(-1), 30);
}

TEST_F(QuickMatch, FewTrophiesWeakenTheUserDataBot) {
  // Most pairs sit on both sides of a step, such as 10 and 11 or 40 and 41, to pin the edges. From
  // 41 trophies on the factor is 1 and the bot keeps its full strength.
  const std::map<int32_t, float> factors = {{0, 0.45f},  {10, 0.45f}, {11, 0.5f},  {15, 0.5f},  {16, 0.55f},
                                            {21, 0.65f}, {26, 0.75f}, {31, 0.8f},  {35, 0.8f},  {36, 0.95f},
                                            {40, 0.95f}, {41, 1.0f},  {5000, 1.0f}};
  for (const auto& [trophies, factor] : factors)
    EXPECT_FLOAT_EQ(SharedManager::LowTrophyFactor(trophies), factor) << trophies << " trophies";
}

// ---- bots from a stored party and mirrors ----

class UserDataBot : public QuickMatch {
 protected:
  UserDataBot() {
    // Must equal the first player's id in DeliverMatch, which leaves the entry "bot" as the
    // opponent.
    OPLUX::Configuration::SetPlayerId("me-1");
    for (int i = 0; i < 3; ++i) shared->playersHelper.emplace_back(SpareModel());
  }

  // A copy of the built-in character for the class. It uses EXPECT because GoogleTest's ASSERT
  // macros need a function that returns void.
  static Engine::JsonValue Record(EnumClass heroClass) {
    Engine::JsonValue record = SharedManager::GetCharacterJson(heroClass);
    EXPECT_TRUE(record.IsObject());
    return record;
  }

  // The cloud match: the player and a bot carrying that party's text.
  static void DeliverMatch(std::optional<std::string> party, const std::map<int, int>& trophies = {}) {
    TarvoskCloud::Matchmaking::MatchData match;
    match.players.emplace_back().id = "me-1";
    TarvoskCloud::Matchmaking::UserMatchData bot;
    bot.id = "bot";
    // Without a party the field keeps its default, which is how the tests ask for a match that
    // carries no stored heroes.
    if (party) bot.custom_data = Engine::JsonValue(std::move(*party));
    Engine::JsonValue perClass = Engine::JsonValue::MakeObject();
    // Keyed by the class number as text; a class missing from the map gets no entry.
    for (const auto& [c, t] : trophies) perClass.Set(std::to_string(c), t);
    Engine::JsonValue data = Engine::JsonValue::MakeObject();
    data.Set("trophies", std::move(perClass));
    bot.custom_match_data = TarvoskCloud::JObject(std::move(data));
    match.players.push_back(std::move(bot));
    // HandleUseUserDataBot takes no match argument, so this static has to be filled before each
    // call that depends on the opponent's data.
    Zuli2Matchmaking::MatchmakingGameConnectionData = std::move(match);
  }
};

// The first call fails on 0 trophies with the switch untouched, the second on the switch with 100
// trophies. A refusal must also leave the enemy record null, so nothing half-built stays in the
// fight request.
TEST_F(UserDataBot, NoUserDataBotWithoutTrophiesOrWithTheSwitchOff) {
  const Engine::JsonValue hero = Record(EnumClass::WeaponShield);
  DeliverMatch(std::nullopt);
  CharacterBase& fighter = *shared->playersHelper[0].Get();
  EXPECT_FALSE(shared->HandleUseUserDataBot(0, 500, EnumClass::WeaponShield, hero, fighter));
  remote.remote["_GAME_MM_USE_BOT_UD"] = "false";
  EXPECT_FALSE(shared->HandleUseUserDataBot(100, 500, EnumClass::WeaponShield, hero, fighter));
  EXPECT_TRUE(CurrentFight::ForcedEnemyJSON.IsNull());
}

TEST_F(UserDataBot, AStoredPartyThatDoesNotDecodeGivesAMirror) {
  const Engine::JsonValue hero = Record(EnumClass::WeaponShield);
  // The texts include one that is not JSON and one that is valid JSON but an object, where a party
  // is an array of heroes. Neither may stop the match: the call still returns true.
  for (const char* party : {"not a party", "{\"a\":1}", ""}) {
    SCOPED_TRACE(party);
    DeliverMatch(std::string(party));
    // Keeps the mirror in the hero's own class, which the class check below relies on and which
    // saves the draw for a class.
    remote.remote["_GAME_BOT_MM_UD_MIRROR_RANDOM_CLASS"] = "false";
    draws->PushValue(1);     // the usual look
    draws->PushValue(1);     // no tier-0 look for the story
    ASSERT_TRUE(shared->HandleUseUserDataBot(20, 500, EnumClass::WeaponShield, hero, *shared->playersHelper[0].Get()));
    EXPECT_EQ(CurrentFight::ForcedEnemyJSON["Class"].AsString(), hero["Class"].AsString());
    // Generated bots have difficulties from 0 to 6, so -1 marks that the opponent did not come
    // from that path.
    EXPECT_EQ(CurrentFight::MatchmakingBotDifficulty, -1);
  }
}

TEST_F(UserDataBot, AMageMirroredAsAnArcherLosesNovaAndHealAndSwapsItsTalismanSkill) {
  Engine::JsonValue hero = Record(EnumClass::Mage);
  Engine::JsonValue skills = Engine::JsonValue::MakeObject();
  // Four skills with different levels, so that the result shows which were removed, which was kept
  // at its level and which was replaced.
  skills.Set(EnumName(EnumSkillType::Nova), "3");
  skills.Set(EnumName(EnumSkillType::Heal), "2");
  skills.Set(EnumName(EnumSkillType::IncreasedDamage), "4");
  skills.Set(EnumName(TalismansManager::GetTalismanSkill(TalismanType::Ice)), "5");
  hero.Set("Skills", skills);
  DeliverMatch(std::nullopt);
  // The class switch is left alone in this test, so the mirror draws its class, and this queued
  // number makes it an archer.
  draws->PushInt(static_cast<int32_t>(EnumClass::Archer));  // the mirror's class
  draws->PushValue(1);                                       // the usual look

  ASSERT_TRUE(shared->HandleUseUserDataBot(50, 500, EnumClass::Mage, hero, *shared->playersHelper[0].Get()));
  const Engine::JsonValue& mirror = CurrentFight::ForcedEnemyJSON;
  EXPECT_EQ(mirror["Class"].AsString(), std::to_string(static_cast<int>(EnumClass::Archer)));
  const Engine::JsonValue& kept = mirror["Skills"];
  EXPECT_FALSE(kept.Has(EnumName(EnumSkillType::Nova)));
  EXPECT_FALSE(kept.Has(EnumName(EnumSkillType::Heal)));
  EXPECT_EQ(kept[EnumName(EnumSkillType::IncreasedDamage)].AsString(), "4");
  // The talisman skill drawn anew (the spare model's set-up draws too, so
  // which one is not pinned here) comes at level 1, alone.
  EXPECT_EQ(kept.Size(), 2u);
  int32_t talismans = 0;
  // The new skill is found by trying each talisman type, since the draw that picks it is not
  // fixed. Exactly one may be present, at level 1 and not at the 5 of the old one.
  for (int32_t t = 0; t < static_cast<int32_t>(TalismanType::Count); ++t)
    if (const Engine::JsonValue* level = kept.Find(EnumName(TalismansManager::GetTalismanSkill(static_cast<TalismanType>(t))))) {
      ++talismans;
      EXPECT_EQ(level->AsString(), "1");
    }
  EXPECT_EQ(talismans, 1);
  // The mirror has to work on a copy; editing the record in place would strip the player's own
  // skills.
  EXPECT_EQ(hero["Skills"].Size(), 4u) << "the hero's own record keeps its skills";
  EXPECT_EQ(CurrentFight::MatchmakingBotDifficulty, -1);
  PlayerUIController* model = shared->playersHelper[0].Get();
  // The model passed in as the fighter is also where the mirror's stats are read from. At 50
  // trophies the factor is 1, so HP and damage equal the model's own.
  EXPECT_FLOAT_EQ(mirror["HP"].AsFloat(), model->MaxHP() * SharedManager::LowTrophyFactor(50));
  EXPECT_FLOAT_EQ(mirror["DMG"].AsFloat(), model->Damage() * SharedManager::LowTrophyFactor(50));
}

TEST_F(UserDataBot, AStoredHeroOfCloseTrophiesIsFoughtUnlessFarTooWeakOrTooFarInTrophies) {
  const Engine::JsonValue hero = Record(EnumClass::WeaponShield);
  Engine::JsonValue stored = hero;
  // The stored hero differs from the player's in its name alone, so the name of the enemy tells
  // whether it was fought or a mirror took its place.
  stored.Set("Name", "Stored");
  Engine::JsonValue party = Engine::JsonValue::MakeArray();
  party.Append(stored);
  const std::string compact = party.ToJson();
  // The test's heroes wear no item art, so the stored hero's power is 0: the
  // "far too weak" share decides alone (a share below 0 never calls 0 weak).
  struct Case {
    const char* name;
    const char* weakShare;
    int32_t opponentTrophies;
    bool storedHero;
  };
  // The player has 100 trophies. 50 is exactly 50 away and is accepted, 151 is 51 away and is not.
  // The last row keeps the close 120 but raises the share to 0.1, which makes a power of 0 count
  // as too weak.
  const Case cases[] = {
      {"close trophies", "-1", 120, true},
      {"50 trophies apart", "-1", 50, true},
      {"51 trophies apart", "-1", 151, false},
      {"far too weak", "0.1", 120, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeliverMatch(compact, {{static_cast<int>(EnumClass::WeaponShield), c.opponentTrophies}});
    remote.remote["_GAME_BOT_MM_UD_MIRROR_RANDOM_CLASS"] = "false";
    remote.remote["_GAME_BOT_MM_UD_MIRROR_IF_TOO_WEAK_PARAM"] = c.weakShare;
    // True in the refused rows as well: a stored hero that is turned down is replaced by a mirror,
    // not by a generated bot.
    ASSERT_TRUE(shared->HandleUseUserDataBot(100, 100, EnumClass::WeaponShield, hero, *shared->playersHelper[0].Get()));
    EXPECT_EQ(CurrentFight::ForcedEnemyJSON["Name"].AsString(), c.storedHero ? "Stored" : hero["Name"].AsString());
    EXPECT_EQ(CurrentFight::MatchmakingBotDifficulty, -1);
  }
}

TEST_F(UserDataBot, TheSavedModifierScalesAStoredHeroAndADamagedOneLeavesItUnscaled) {
  const Engine::JsonValue hero = Record(EnumClass::WeaponShield);
  Engine::JsonValue party = Engine::JsonValue::MakeArray();
  party.Append(hero);
  const std::string compact = party.ToJson();
  const float inf = std::numeric_limits<float>::infinity();
  // A usable modifier is applied as it is, 0.5 giving 1.5 times the HP and -0.25 giving 0.75
  // times. The others count as 0 and are not clamped: 1.5 leaves the hero unscaled, as do NaN, the
  // infinities and finite values near the float limit.
  const std::pair<float, float> cases[] = {  // saved, used
      {0.5f, 0.5f}, {-0.25f, -0.25f}, {std::numeric_limits<float>::quiet_NaN(), 0},
      {inf, 0},     {-inf, 0},        {3.4e38f, 0},
      {-3.4e38f, 0}, {1.5f, 0}};
  for (const auto& [saved, used] : cases) {
    SCOPED_TRACE(saved);
    VARNSaveLoadManager::Instance().SetFloat(PvPModificator::Key(EnumClass::WeaponShield), saved);
    DeliverMatch(compact, {{static_cast<int>(EnumClass::WeaponShield), 120}});
    // Keeps the stored hero, whose power is 0 here, from being swapped for a mirror.
    remote.remote["_GAME_BOT_MM_UD_MIRROR_IF_TOO_WEAK_PARAM"] = "-1";
    ASSERT_TRUE(shared->HandleUseUserDataBot(100, 100, EnumClass::WeaponShield, hero, *shared->playersHelper[0].Get()));
    const PlayerUIController* model = shared->playersHelper[0].Get();
    // With an HP of 0 the comparison below would hold for any finite modifier and prove nothing.
    ASSERT_GT(model->MaxHP(), 0);
    // The test hero wears no weapon: its damage is 0, and 0 times NaN or infinity is still NaN.
    const Engine::JsonValue& bot = CurrentFight::ForcedEnemyJSON;
    // Checked apart from the exact values, so that a NaN or infinity is reported with the name of
    // its field.
    for (const char* field : {"HP", "MAX_HP", "DMG"}) EXPECT_TRUE(std::isfinite(bot[field].AsFloat())) << field;
    EXPECT_FLOAT_EQ(bot["HP"].AsFloat(), model->MaxHP() * (1 + used));
    EXPECT_FLOAT_EQ(bot["DMG"].AsFloat(), model->Damage() * (1 + used));
  }
}

}  // namespace
