/*
 * Drives the central state object inside a hosted engine, with fakes in place of the cloud save,
 * remote parameters, analytics and neighbouring systems. Tests build the state as a component on a
 * game object, and those that touch cloud progress start the core first, because those keys are
 * served by the running core. Results are read back on a second path, such as the save keys,
 * recorded events or a newly created state. Much of what is tested is static, so tests put flags
 * and handlers back by hand. Destruction, routines and core shutdown need host steps before their
 * effects can be checked.
 */
#include "state/SharedManager.h"

// Built with the central state although nothing here reads them yet.
#include "state/ConsumableItemType.h"
#include "state/TalismanType.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "app/save/VARNSaveLoadManager.h"
#include "combat/rig/SkeletonController.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "data/IDataService.h"
#include "engine/core/GameObject.h"
#include "engine/core/Runtime.h"
#include "engine/core/Time.h"
#include "engine/ui/UIManager.h"
#include "app/scenes/VARNScenesManager.h"
#include "engine/core/Transform.h"
#include "engine/json/JsonReader.h"
#include "engine/tween/Tweens.h"
#include "screens/hub/MainMenuCharactersTweens.h"
#include "screens/tutorial/TutorialManager.h"
#include "engine/device/Device.h"
#include "config/analytics/ExponeaManager.h"
#include "config/binding/PluginManagerBinding.h"
#include "tests/support/AnalyticsRecorder.h"
#include "balance/calculator/UpgradeCosts.h"
#include "tests/support/CloudSaveFake.h"
#include "tests/support/InventoryRecords.h"
#include "tests/support/RemoteParametersFake.h"
#include "tests/support/SetupJournal.h"

namespace {

using Quenthal::SharedManager;

// The base fixture supplies what the tests share: the host that advances frames, StartCore, and
// data, the fake cloud service whose pending saves a test answers itself.
class CentralState : public Quenthal::Testing::CloudSaveFixture {
 protected:
  // Each call adds another state on its own game object. The engine owns it, so a test that wants
  // it gone destroys the game object and steps the host instead of deleting the pointer.
  SharedManager* Create() { return Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>(); }
};

// An item counts when it is worn, belongs to the class asked for and holds at least the parts its
// next upgrade costs. Having more than enough parts still counts once.
TEST_F(CentralState, OnlyWornItemsWhosePartsCoverTheUpgradeCountAsReady) {
  using namespace Quenthal;
  SharedManager* shared = Create();
  // The threshold is asked of the cost calculator, so a balance change does not break the test.
  // Level 6 and Epic must stay the same as in the records built below, or the cost would belong to
  // another item.
  const int64_t cost = UpgradeCosts::Instance()->GetUpgradeCostParts(6, EnumItemRarity::Epic, -1);
  auto item = [&](EnumClass cls, bool worn, int64_t parts) {
    auto record = Testing::InventoryRecord(cls, EnumItemType::Weapon, EnumItemRarity::Epic, 6, parts, 1, 1);
    record->IsEquiped = worn;
    return record;
  };
  // For the Archer, cost and cost + 3 pass, while the unworn item and the one a single part short
  // do not, giving 2. The null entry checks that the count steps over empty slots.
  shared->allItemsInInventory = {item(EnumClass::Archer, true, cost),      item(EnumClass::Archer, true, cost + 3),
                       item(EnumClass::Archer, false, cost),     item(EnumClass::Archer, true, cost - 1),
                       item(EnumClass::Mage, true, cost),        nullptr};
  EXPECT_EQ(shared->GetReadyForUpgradeItems(EnumClass::Archer), 2);
  EXPECT_EQ(shared->GetReadyForUpgradeItems(EnumClass::Mage), 1);
  // Count is the enum's end marker and matches no record here; it does not mean all classes
  // together.
  EXPECT_EQ(shared->GetReadyForUpgradeItems(EnumClass::Count), 0);
}

// A balance changed with save is written to its cloud key; the next run's
// state loads it back, with the starting amounts for a new player and the
// older saves' keys moved over once.
TEST_F(CentralState, TheWalletIsWrittenWhenSavedAndLoadedBackAtSetUp) {
  using Quenthal::VARNSaveLoadManager;
  // The core has to run before set-up, since the wallet is read from and written to keys that the
  // core serves.
  StartCore();
  auto& save = VARNSaveLoadManager::Instance();
  SharedManager* state = Create();
  state->SetupSharedGameSave();
  // Nothing has been saved yet, so these are the amounts a new player starts with.
  EXPECT_EQ(state->Gold(), 500.0f);
  EXPECT_EQ(state->Diamonds(), 10);
  EXPECT_EQ(state->Rubies(), 0);
  EXPECT_EQ(state->ingots(), 0);
  EXPECT_EQ(state->SkipTokens(), 0.0f);

  state->SetGold(1234.5f, "Redeem", true);
  state->SetDiamonds(77, "Redeem", true);
  state->SetRubies(5, "Redeem", true);
  state->SetDiamonds(99);  // the property alone holds the value and saves nothing
  // These two keys are written past the state, so the next load proves that set-up reads them. The
  // ingot amount is larger than 32 bits can hold and would be cut if any step on the way narrowed
  // it.
  save.SetFloatFromCore(SharedManager::SkipTokensSaveKey, 2.5f);
  save.SetLongFromCore(SharedManager::IngotsSaveKey, 5000000000);
  // The old state is destroyed and given a frame to go, so the values below can come from the save
  // alone.
  Engine::GameObject::Destroy(state->GetGameObject());
  host->Step();

  SharedManager* next = Create();
  next->SetupSharedGameSave();
  EXPECT_EQ(next->Gold(), 1234.5f);
  // 77 was set with save, 99 was not, so the later value is lost with the old object.
  EXPECT_EQ(next->Diamonds(), 77);
  EXPECT_EQ(next->Rubies(), 5);
  EXPECT_EQ(next->ingots(), 5000000000);
  EXPECT_EQ(next->SkipTokens(), 2.5f);

  // Old balances are added to the current ones, not put in their place: 1234.5 + 100 = 1334.5 gold
  // and 5000000000 + 7 ingots.
  save.SetIntFromCore(SharedManager::LegacyGoldSaveKey, 100);
  save.SetIntFromCore(SharedManager::LegacyIngotsSaveKey, 7);
  // The second pass must give the same totals. If the old keys were not marked as used, gold would
  // climb to 1434.5.
  for (int load = 0; load < 2; ++load) {
    SCOPED_TRACE(load);
    next->SetupSharedGameSave();
    EXPECT_EQ(next->Gold(), 1334.5f);
    EXPECT_EQ(next->ingots(), 5000000007);
  }
  // The default of -5 would come back if the key were missing, so these lines show that the
  // used-up marks are really stored. The marks differ: 0 for gold and -1 for ingots.
  EXPECT_EQ(save.GetIntFromCore(SharedManager::LegacyGoldSaveKey, -5), 0);
  EXPECT_EQ(save.GetIntFromCore(SharedManager::LegacyIngotsSaveKey, -5), -1);
  while (!data->pending.empty()) data->Complete(true);  // no save left running for the next test
}

TEST_F(CentralState, InstanceIsTheLatestCreatedUntilItIsDestroyed) {
  EXPECT_EQ(SharedManager::Instance(), nullptr);
  SharedManager* first = Create();
  EXPECT_EQ(SharedManager::Instance(), first);
  SharedManager* second = Create();
  // The older state goes first on purpose. On its way out a state may clear the shared instance
  // only if that instance is itself, otherwise the living second one would be lost.
  Engine::Object::Destroy(first->GetGameObject());
  host->Step(1);
  EXPECT_EQ(SharedManager::Instance(), second) << "destroying an older one cleared the instance";
  Engine::Object::Destroy(second->GetGameObject());
  host->Step(1);
  EXPECT_EQ(SharedManager::Instance(), nullptr);
}

TEST_F(CentralState, EveryWalletChangeRaisesItsEventAfterTheBalanceChangedAndSaves) {
  StartCore();
  SharedManager* state = Create();
  std::vector<float> goldSeen;
  std::vector<int32_t> diamondsSeen;
  // The handlers read the balance back instead of taking an argument, so they would record the old
  // amount if the event were raised before the assignment.
  state->OnGoldChanged += [&] { goldSeen.push_back(state->Gold()); };
  state->OnDiamondsChanged += [&] { diamondsSeen.push_back(state->Diamonds()); };

  state->SetGold(120.5f, "Match_Win");
  EXPECT_EQ(goldSeen, std::vector<float>{120.5f});
  // The check must stop the test on failure, because Complete answers a request that has to exist.
  // Answering each save before the next change lets the request count rise by one per change: 1,
  // 2, 3.
  ASSERT_EQ(data->saveRequests.size(), 1u) << "a change saves without being asked to";
  data->Complete(true);
  state->SetDiamonds(30, "Shop");
  EXPECT_EQ(diamondsSeen, std::vector<int32_t>{30});
  ASSERT_EQ(data->saveRequests.size(), 2u);
  data->Complete(true);
  // This form still changes the balance and asks for a save; what it leaves out is the event, so
  // diamondsSeen stays at one entry.
  state->setDiamondsWithoutUIUpdate(40, "Chest");
  EXPECT_EQ(diamondsSeen.size(), 1u) << "the quiet form raises nothing";
  ASSERT_EQ(data->saveRequests.size(), 3u);
  data->Complete(true);
  // With the three requests answered, the save manager must have noticed that nothing is running
  // any more.
  EXPECT_FALSE(Quenthal::VARNSaveLoadManager::Instance().IsSaving());
}

TEST_F(CentralState, WalletGainsAreReportedAsRewardsFromTheirSource) {
  Quenthal::Testing::AnalyticsRecorder analytics;
  SharedManager* state = Create();
  // Besides proving that a missing component is tolerated, this sets the balance to 5, from which
  // the next gain is measured.
  state->SetGold(5, "Chest");  // no analytics component yet: nothing, and no crash
  Engine::GameObject::Create("ExponeaManager")->AddComponent<Quenthal::ExponeaManager>();

  // The gain is 125.75 - 5 = 120.75 and is reported as 120: the event carries the difference,
  // without its fraction, and not the new balance.
  state->SetGold(125.75f, "Match_Win");
  state->SetGold(100, "Upgrade");  // a spending is no reward
  state->SetDiamonds(30, "Video");
  state->SetDiamonds(30, "Video");  // unchanged
  state->SetRubies(7, "WheelOfFortune");
  // The balance stops at 2147483647, so the gain from 30 is 2147483617. Reporting the requested
  // 2^40 would claim diamonds the player never received.
  state->SetDiamonds(int64_t{1} << 40, "INAPP");  // counted as far as the balance went

  // Events are compared as compact JSON text, so the order of the members, the null rarity and the
  // number format are all fixed by this test.
  std::vector<std::string> seen;
  for (const auto* event : analytics.Named("reward")) seen.push_back(event->own.ToCompactJson());
  const std::string tail = R"(,"rarity":null,"amount":)";
  EXPECT_EQ(seen, (std::vector<std::string>{
                      R"({"type":"Gold","name":"Gold")" + tail + R"(120,"source":"Match_Win","isBought":false})",
                      R"({"type":"gems","name":"gems")" + tail + R"(30,"source":"Video","isBought":false})",
                      R"({"type":"Rubies","name":"Rubies")" + tail + R"(7,"source":"WheelOfFortune","isBought":false})",
                      R"({"type":"gems","name":"gems")" + tail + R"(2147483617,"source":"INAPP","isBought":false})",
                  }));
}

TEST_F(CentralState, DiamondsBeyondTheirRangeAreHeldAtItsEnds) {
  Quenthal::Testing::RemoteParametersFake remote;
  // The remote cap is lifted to the largest 32-bit value, so the end of the type's range is what
  // stops the balance here.
  remote.remote["_GAME_MAX_CAP_DIAMONDS"] = std::to_string(std::numeric_limits<int32_t>::max());
  SharedManager* state = Create();
  // The setter takes 64 bits so that it can see the excess. Narrowed first, 2^40 would become 0,
  // because its low 32 bits are all zero.
  state->SetDiamonds(int64_t{1} << 40, "");
  EXPECT_EQ(state->Diamonds(), std::numeric_limits<int32_t>::max());
  state->SetDiamonds(-(int64_t{1} << 40), "");
  EXPECT_EQ(state->Diamonds(), 0) << "a debt reads as none";
}

TEST_F(CentralState, TheUiInputSwitchIsNotCounted) {
  // Switched off before anything installed the UI manager: it stays off.
  SharedManager::DisableUiInput();
  auto* ui = Engine::UIManager::Instance();
  ASSERT_NE(ui, nullptr);
  EXPECT_FALSE(ui->InputEnabled());
  // Two switch-offs are undone by a single switch-on, and further down two switch-ons by a single
  // switch-off. A nesting counter would fail both, so callers cannot stack their requests.
  SharedManager::DisableUiInput();
  SharedManager::EnableUiInput();
  EXPECT_TRUE(ui->InputEnabled());
  SharedManager::EnableUiInput();
  SharedManager::DisableUiInput();
  EXPECT_FALSE(ui->InputEnabled());
}

TEST_F(CentralState, SaveIsReadyOfflineOrWhenTheCloudContainerIsFullyReady) {
  EXPECT_FALSE(SharedManager::IsSaveReady()) << "no data service";
  // Offline mode answers yes even without a data service. The flag is static and must be put back,
  // or it would hide the failures checked below.
  SharedManager::IsOfflineGameMode = true;
  EXPECT_TRUE(SharedManager::IsSaveReady());
  SharedManager::IsOfflineGameMode = false;

  StartCore();
  EXPECT_TRUE(SharedManager::IsSaveReady());
  // Each case breaks one condition of an otherwise ready save. The lambdas capture nothing, which
  // is what lets them convert to a plain function pointer.
  struct Case {
    const char* name;
    void (*spoil)(Quenthal::Testing::CloudSaveFake&);
  };
  const Case cases[] = {
      {"service not initialised", [](auto& d) { d.reportsInitialized = false; }},
      {"no cloud container", [](auto& d) { d.cloudKey.clear(); }},
      {"container not ready", [](auto& d) { d.containerReady = false; }},
      {"wrong data format", [](auto& d) { d.formatCorrect = false; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.spoil(*data);
    EXPECT_FALSE(SharedManager::IsSaveReady());
    // Offline mode must win over the broken condition, so the container's state does not matter
    // while it is on.
    SharedManager::IsOfflineGameMode = true;
    EXPECT_TRUE(SharedManager::IsSaveReady());
    SharedManager::IsOfflineGameMode = false;
    // What the case broke is mended before the next one runs; otherwise a later case could fail
    // for an earlier reason and prove nothing.
    data->reportsInitialized = data->containerReady = data->formatCorrect = true;
    data->cloudKey = "Cloud";
  }
}

TEST_F(CentralState, TheDownloaderIsKeptOnlyWhileTheCoreRuns) {
  EXPECT_EQ(SharedManager::AssetsManager(), nullptr);
  EXPECT_FALSE(SharedManager::IsAssetsReady());
  SharedManager::IsOfflineGameMode = true;
  EXPECT_TRUE(SharedManager::IsAssetsReady());
  SharedManager::IsOfflineGameMode = false;

  StartCore();
  auto* downloader = SharedManager::AssetsManager();
  ASSERT_NE(downloader, nullptr);
  // The state must hand out the core's own service, not a second downloader of its own.
  EXPECT_EQ(downloader, Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>());
  EXPECT_TRUE(SharedManager::IsAssetsReady());

  // The core destroys its services when it stops.
  bool stopped = false;
  // Shutdown reports its end through the callback, so the host has to run until it arrives. From
  // then on the local downloader pointer refers to a destroyed service and must not be used.
  Orvandel::Core::Deinitialize([&] { stopped = true; });
  ASSERT_TRUE(host->RunUntil([&] { return stopped; }, 50));
  EXPECT_EQ(SharedManager::AssetsManager(), nullptr);
  EXPECT_FALSE(SharedManager::IsAssetsReady());
  // A restarted core brings a new downloader, so the answer has to recover and not stay at the
  // null seen while it was stopped.
  StartCore();
  EXPECT_TRUE(SharedManager::IsAssetsReady());
}

TEST_F(CentralState, ScreenSizeComesFromTheAnchors) {
  SharedManager* state = Create();
  auto* ui = Engine::GameObject::Create("UI");
  // The parent is moved away from the origin so that the bounds below show whether world or local
  // positions were used.
  ui->GetTransform()->SetPosition({100, 50, 0});
  auto anchor = [&](const char* name, Engine::Vector3 local) {
    auto* object = Engine::GameObject::Create(name, ui->GetTransform());
    object->GetTransform()->SetLocalPosition(local);
    return object->GetTransform();
  };
  state->LeftAnchor = anchor("Left", {-5, 0, 0});
  // With an anchor missing the width is 0, and that 0 must not be kept as the computed value,
  // since the same state answers 10 later.
  EXPECT_EQ(state->ScreenWidth(), 0) << "one anchor only";
  state->RightAnchor = anchor("Right", {5, 0, 0});
  state->TopAnchor = anchor("Top", {0, 3, 0});
  state->BottomAnchor = anchor("Bottom", {0, -3, 0});
  state->setup();

  EXPECT_EQ(state->ScreenWidth(), 10);
  EXPECT_EQ(state->ScreenHeight(), 6);
  // In world space the left anchor is at 100 - 5 = 95 and the bottom one at 50 - 3 = 47. The
  // rectangle starts there and spans 10 by 6.
  EXPECT_EQ(state->screenBounds, Engine::Rect(95, 47, 10, 6));
  // The anchors are now 13 apart, yet the width stays 10: moving an anchor after the size was
  // computed has no effect on it.
  state->RightAnchor->SetLocalPosition({8, 0, 0});
  EXPECT_EQ(state->ScreenWidth(), 10) << "computed once";
}

}  // namespace

namespace {

using Quenthal::VARNSaveLoadManager;

TEST_F(CentralState, ProgressIsKeptInTheCloudSaveUnderItsKeys) {
  StartCore();
  SharedManager* state = Create();
  // The key is written out as text in each row, because renaming it would cut existing saves off
  // from their progress.
  struct Case {
    const char* key;
    int32_t byDefault;
    std::function<int32_t()> get;
    std::function<void(int32_t)> set;
  };
  const Case cases[] = {
      {"Quenthal_Save_CurrentArenaLevel", 0, [&] { return state->CurrentArenaLevel(); },
       [&](int32_t v) { state->SetCurrentArenaLevel(v); }},
      {"Quenthal_Save_SkillPoints", 0, [&] { return state->skillPoints(); }, [&](int32_t v) { state->SetskillPoints(v); }},
      {"bestLeague", 0, [] { return SharedManager::bestLeague(); }, [](int32_t v) { SharedManager::SetbestLeague(v); }},
      {"allPurchases", 0, [&] { return state->allPurchases(); }, [&](int32_t v) { state->SetallPurchases(v); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(c.get(), c.byDefault);
    c.set(7);
    // The fallback of -100 matches none of the values used, so a 7 here means that the setter
    // wrote this very key.
    EXPECT_EQ(VARNSaveLoadManager::Instance().GetIntFromCore(c.key, -100), 7);
    // The key is changed behind the state's back. Getting 12 shows that the getter reads the save
    // each time and keeps no copy of the 7.
    VARNSaveLoadManager::Instance().SetIntFromCore(c.key, 12);
    EXPECT_EQ(c.get(), 12);
  }
  // The clan bonus is a factor, so its default is 1, which leaves the gold gained unchanged.
  EXPECT_FLOAT_EQ(state->Clan_IncreaseGoldGained(), 1.0f);
  state->SetClan_IncreaseGoldGained(1.25f);
  EXPECT_FLOAT_EQ(VARNSaveLoadManager::Instance().GetFloatFromCore("clan_IncreaseGoldGained", 0), 1.25f);
}

TEST_F(CentralState, TierAndItemIndexFollowTheSavedCounters) {
  StartCore();
  SharedManager* state = Create();
  // The levels sit at the edges of groups of ten: 10 still belongs to tier 0, 11 opens tier 1 and
  // 61 opens tier 6. Level 0 also falls into tier 0.
  for (const auto& [level, tier] : std::vector<std::pair<int32_t, int32_t>>{{0, 0}, {1, 0}, {10, 0}, {11, 1}, {61, 6}}) {
    state->SetCurrentArenaLevel(level);
    EXPECT_EQ(state->GetCurrentTier(), tier) << level;
  }
  // False looks at the index without using it up. True returns the current index and then advances
  // it, hence 0, 0, 1 and a stored 2.
  EXPECT_EQ(state->GetNextItemIndex(false), 0);
  EXPECT_EQ(state->GetNextItemIndex(true), 0);
  EXPECT_EQ(state->GetNextItemIndex(true), 1);
  EXPECT_EQ(VARNSaveLoadManager::Instance().GetInt("NextItemIndex", -1), 2);
  EXPECT_FALSE(Orvandel::Core::Data()->ContainsPropertyKey("NextItemIndex")) << "the counter stays on the device";
}

TEST_F(CentralState, TutorialFightsReportAsLevelsMinusSixToZeroWithTheEndSeeingTheNextStep) {
  using Step = Quenthal::EnumTutorialFightAndInventoryStep;
  EXPECT_EQ(SharedManager::GetCurrentTutorialLevel(false), 1) << "no tutorial";
  auto* tutorial = Engine::GameObject::Create("TutorialManager")->AddComponent<Quenthal::TutorialManager>();
  struct Case {
    Step step;
    int32_t atStart;
    int32_t atEnd;
  };
  // When a fight ends the step has already moved on, so the end report is one level back: at
  // SecondFight a start gives -5, while an end gives -6 for the first fight. Congratulations
  // follows the seventh fight, so its end gives 0. Where no tutorial fight applies the answer is
  // 1.
  for (const Case& c : std::vector<Case>{{Step::FirstFight, -6, 1},
                                         {Step::SecondFight, -5, -6},
                                         {Step::SeventhFight, 0, -1},
                                         {Step::Congratulations, 1, 0},
                                         {Step::Finished, 1, 1}}) {
    tutorial->currentTutorialFightAndInventoryStep = c.step;
    EXPECT_EQ(SharedManager::GetCurrentTutorialLevel(false), c.atStart) << static_cast<int>(c.step);
    EXPECT_EQ(SharedManager::GetCurrentTutorialLevel(true), c.atEnd) << static_cast<int>(c.step);
  }
}

TEST_F(CentralState, TheInventoryLookUpAnswersTheFirstItemOfThatRaritySlotAndClass) {
  using Quenthal::EnumClass;
  using Quenthal::EnumItemRarity;
  using Quenthal::EnumItemType;
  StartCore();
  SharedManager* state = Create();
  auto item = [](EnumItemRarity rarity, EnumItemType type, EnumClass enumClass, int64_t quantity) {
    auto entity = std::make_shared<Quenthal::JsonEntity_Item>();
    entity->Rarity = rarity;
    entity->Type = type;
    entity->ItemClass = enumClass;
    entity->ItemQuantity = quantity;
    return entity;
  };
  // The armour shares rarity and class with the target and must be passed over for its slot. The
  // two helmets differ in quantity alone, which tells which of them was returned.
  state->allItemsInInventory = {item(EnumItemRarity::Rare, EnumItemType::Armor, EnumClass::Mage, 4),
                      item(EnumItemRarity::Rare, EnumItemType::Helmet, EnumClass::Mage, 5),
                      item(EnumItemRarity::Rare, EnumItemType::Helmet, EnumClass::Mage, 6)};
  const auto found =
      state->GetEntityFromInventory(EnumItemRarity::Rare, EnumItemType::Helmet, EnumClass::Mage);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->ItemQuantity, 5) << "the first match, not a later one";
  // Each of rarity, slot and class must match on its own.
  EXPECT_EQ(state->GetEntityFromInventory(EnumItemRarity::Epic, EnumItemType::Helmet, EnumClass::Mage), nullptr);
  EXPECT_EQ(state->GetEntityFromInventory(EnumItemRarity::Rare, EnumItemType::Weapon, EnumClass::Mage), nullptr);
  EXPECT_EQ(state->GetEntityFromInventory(EnumItemRarity::Rare, EnumItemType::Helmet, EnumClass::Reaper), nullptr);
}

TEST_F(CentralState, ReloadingTheGameResetsTheTimeScaleAndAnnouncesItOnce) {
  int reloads = 0;
  // The delegate is kept in a variable because the same one must be removed at the end. The event
  // is static, and a handler left on it would later write to a local counter that no longer
  // exists.
  auto count = Engine::Delegate<void()>([&] { ++reloads; });
  SharedManager::ReloadingGame += count;
  // A stopped clock is the case that matters: left at 0, it would carry over into the reloaded
  // game.
  Engine::Time::SetTimeScale(0);
  SharedManager::ReloadGame();
  EXPECT_EQ(reloads, 1);
  EXPECT_EQ(Engine::Time::TimeScale(), 1.0f);
  SharedManager::ReloadingGame -= count;
}

}  // namespace

namespace {

TEST_F(CentralState, CreatingItFillsTheRigsNameTables) {
  using Quenthal::SkeletonController;
  // The tables are static and may still hold what an earlier test's state put there. Emptying them
  // makes creation the source of the entries found afterwards.
  SkeletonController::EnumSkeletonAnimationString.clear();
  SkeletonController::FaceStateString.clear();
  Create();
  EXPECT_EQ(SkeletonController::EnumSkeletonAnimationString.at(11), "Idle");
  EXPECT_EQ(SkeletonController::EnumSkeletonAnimationString.at(75), "Talk_Lobby");
  // The exact size catches entries added or dropped beyond the two looked up by number.
  EXPECT_EQ(SkeletonController::EnumSkeletonAnimationString.size(), 78u);
  EXPECT_EQ(SkeletonController::EnumClassString.at(5), "Mage");
  EXPECT_EQ(SkeletonController::EnumSkeletonString.at(1000000), "RedDragon");
  // The face sprites are named after the moods, the lower-case one included.
  const std::map<int, std::string> faces = {
      {0, "Default"}, {1, "EyesClosed"},          {2, "Hurt"},          {3, "Anger"},          {4, "Rage"},
      {5, "empty"},   {6, "EyesClosed_Indirect"}, {7, "Hurt_Indirect"}, {8, "Anger_Indirect"}, {9, "Rage_Indirect"}};
  // The whole map is compared, so a surplus face fails as well as a missing or misspelt one.
  EXPECT_EQ(SkeletonController::FaceStateString, faces);
}

}  // namespace

namespace {

// The reload goes through the scene manager: the hub again, with a core
// restart, running the central state's start-up routine while it loads.
TEST_F(CentralState, ReloadingTheGameLoadsTheHubWithACoreRestartAfterTheSaveAndSetUp) {
  auto* scenes = Engine::GameObject::Create("VARNManagers")->AddComponent<Quenthal::VARNScenesManager>();
  // This flag is static too, so it is cleared first; otherwise a leftover true would satisfy the
  // check after the reload.
  Quenthal::VARNScenesManager::IsWhileChangingScene = false;
  bool completed = false;
  float value = 0;
  // The tween is still far from its end when the reload comes, so a completion could be caused
  // only by the reload finishing it early.
  Engine::Tweens::To([&] { return value; }, [&](float v) { value = v; }, 1, 10).OnComplete([&] { completed = true; });
  SharedManager::ReloadGame();
  EXPECT_FALSE(completed) << "running tweens are killed, not completed";
  EXPECT_TRUE(Quenthal::VARNScenesManager::IsWhileChangingScene);
  EXPECT_EQ(Quenthal::VARNScenesManager::newScene, "Main_Scene");
  EXPECT_TRUE(scenes->doReinitializeCore);
  ASSERT_TRUE(scenes->asynchronousJobWhileLoading);
  // The scene change is halted so that it does not run the job as well. The job must remain stored
  // after the stop, because it is started by hand below.
  scenes->StopChangingScenes();

  // The job alone: the central state's start-up routine, which ends once the
  // save is ready and set-up has run. Without a plug-in manager the state's
  // own first frame starts nothing.
  Create();
  Engine::RoutineHandle job = scenes->StartRoutine(scenes->asynchronousJobWhileLoading());
  host->Step(3);
  // Three frames without a ready save must leave the routine waiting; ending early would let the
  // hub open before the save was loaded.
  EXPECT_TRUE(job.IsRunning()) << "no save yet";
  EXPECT_FALSE(SharedManager::IsSetupComplete);
  StartCore();
  // Starting the core makes the save ready, and within two frames the routine has to notice it,
  // run set-up and finish.
  host->Step(2);
  EXPECT_TRUE(SharedManager::IsSetupComplete);
  EXPECT_FALSE(job.IsRunning());
}

TEST_F(CentralState, ShowCharactersShowsAndHidesTheHubHeroes) {
  SharedManager* shared = Create();
  auto* heroes = Engine::GameObject::Create("MainMenu")->AddComponent<Quenthal::MainMenuCharactersTweens>();
  Engine::GameObject* hero = Engine::GameObject::Create("Hero1", heroes->GetGameObject()->GetTransform());
  heroes->containerPlayer1 = Engine::Handle<Engine::Transform>(hero->GetTransform());
  shared->ShowCharacters(false);
  // ActiveSelf reads the hero's own switch and ignores its parents, so hiding the whole menu
  // object instead would not pass.
  EXPECT_FALSE(hero->ActiveSelf());
  shared->ShowCharacters(true);
  EXPECT_TRUE(hero->ActiveSelf());
}

TEST_F(CentralState, AliasEventsAreSetUpOnceAndNeverInOfflineGameMode) {
  SharedManager* shared = Create();
  SharedManager::IsOfflineGameMode = true;
  shared->SetupAliasesEvents();
  // An offline call must leave the flag clear, or the later online call would take the work as
  // done.
  EXPECT_FALSE(SharedManager::isSetupAliases);
  SharedManager::IsOfflineGameMode = false;
  shared->SetupAliasesEvents();
  EXPECT_TRUE(SharedManager::isSetupAliases);
}

}  // namespace

namespace {

TEST_F(CentralState, ALocalDayChangeWithoutAServerDayReportsATimeError) {
  Quenthal::Testing::RemoteParametersFake remote;
  Quenthal::Testing::CallJournal journal;
  Quenthal::Testing::SetupJournalFake neighbours{journal};
  // Off the hub: a day change that gets past the time check only defers.
  neighbours.sceneName = "FightScene";
  SharedManager* state = Create();
  struct Case {
    const char* serverDayChange;
    int32_t day;
    size_t reports;
  };
  // Day 0 stands for a server day that is not known. It is an error only when the day change is
  // decided locally: with the server setting on, or with day 3 known, nothing is reported.
  for (const Case& c : {Case{"true", 0, 0}, Case{"false", 3, 0}, Case{"false", 0, 1}}) {
    SCOPED_TRACE(std::string(c.serverDayChange) + " day " + std::to_string(c.day));
    remote.remote["_GAME_USE_DAY_CHANGE_FROM_SERVER"] = c.serverDayChange;
    neighbours.serverDay = c.day;
    // The journal is emptied just before the call, so set-up work and earlier cases do not add to
    // the count.
    journal.Clear();
    state->OnDayChange(false);
    // Other journal entries are filtered out. The expected list holds the same text as many times
    // as the case asks, which for 0 is an empty list.
    EXPECT_EQ(journal.Only({"ReportException"}),
              std::vector<std::string>(c.reports, "ReportException(Time Error, Time Error)"));
  }
}

TEST_F(CentralState, TheCommunityPageComesFromTheRemoteLinkOrTheBuiltInOne) {
  Quenthal::Testing::RemoteParametersFake remote;
  std::vector<std::string> opened;
  // The opener records the address and claims success, so no browser is started. It refers to the
  // local list and is therefore taken out again before the test ends.
  Engine::Device::SetURLOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  // No remote link is set yet, so the built-in one must be opened. The second click picks up the
  // remote value without any new set-up.
  SharedManager::ClickJoinOurCommunity();
  remote.remote[SharedManager::CommunityLinkKey] = "https://fans.example/quenthal";
  SharedManager::ClickJoinOurCommunity();
  Engine::Device::SetURLOpener({});
  EXPECT_EQ(opened, (std::vector<std::string>{SharedManager::DefaultCommunityLink, "https://fans.example/quenthal"}));
}

}  // namespace

namespace {

// Fills in the identity of a record and its parts, leaving the other fields at their defaults. The
// shared pointer lets tests compare which record was returned, not just its contents.
std::shared_ptr<Quenthal::JsonEntity_Item> Item(Quenthal::EnumClass cls, Quenthal::EnumItemType type,
                                                Quenthal::EnumItemRarity rarity, int64_t parts) {
  auto item = std::make_shared<Quenthal::JsonEntity_Item>();
  item->ItemClass = cls;
  item->Type = type;
  item->Rarity = rarity;
  item->ItemQuantity = parts;
  return item;
}

TEST_F(CentralState, TheInventoryLookupGivesTheFirstRecordOfTheSameRarityTypeAndClass) {
  using Quenthal::EnumClass;
  using Quenthal::EnumItemRarity;
  using Quenthal::EnumItemType;
  SharedManager* shared = Create();
  const auto mageHelmet = Item(EnumClass::Mage, EnumItemType::Helmet, EnumItemRarity::Rare, 1);
  const auto archerHelmet = Item(EnumClass::Archer, EnumItemType::Helmet, EnumItemRarity::Rare, 2);
  const auto archerHelmetAgain = Item(EnumClass::Archer, EnumItemType::Helmet, EnumItemRarity::Rare, 3);
  shared->allItemsInInventory = {mageHelmet, archerHelmet, archerHelmetAgain};
  // The probe is a copy of the later Archer helmet, with a different address and quantity. The
  // earlier one must still be returned, because rarity, type and class alone decide and the first
  // match wins.
  Quenthal::JsonEntity_Item probe = *archerHelmetAgain;
  probe.ItemLevel = 9;  // only the identity counts
  EXPECT_EQ(shared->GetEntityFromInventory(probe), archerHelmet);
  probe.Rarity = EnumItemRarity::Epic;
  EXPECT_EQ(shared->GetEntityFromInventory(probe), nullptr);
  // The rarity is put back before the type is changed, so that each failed lookup has a single
  // cause.
  probe.Rarity = EnumItemRarity::Rare;
  probe.Type = EnumItemType::Armor;
  EXPECT_EQ(shared->GetEntityFromInventory(probe), nullptr);
}

TEST_F(CentralState, SavingTheInventoryWritesEveryRecordInItsOrder) {
  using Quenthal::EnumClass;
  using Quenthal::EnumItemRarity;
  using Quenthal::EnumItemType;
  SharedManager* shared = Create();
  // An empty inventory is written as an empty list and not skipped; otherwise records saved
  // earlier would come back on the next load.
  shared->SaveInventoryObjects();
  auto& save = Quenthal::VARNSaveLoadManager::Instance();
  EXPECT_EQ(save.GetString(SharedManager::InventorySaveKey, "none"), "[]");
  shared->allItemsInInventory = {Item(EnumClass::Shinobi, EnumItemType::Weapon, EnumItemRarity::Mythic, 4),
                       Item(EnumClass::Mage, EnumItemType::Armor, EnumItemRarity::Common, 7)};
  shared->allItemsInInventory[0]->IsNew = true;
  shared->SaveInventoryObjects();
  const auto list = Engine::JsonReader::Parse(save.GetString(SharedManager::InventorySaveKey, ""));
  ASSERT_TRUE(list && list.value.IsArray());
  // The size must be certain before the entries are indexed, so a mismatch ends the test here.
  ASSERT_EQ(list.value.Items().size(), 2u);
  // Count is passed as the class, yet Shinobi is expected, so the class must have been read from
  // the saved record.
  const auto first = Quenthal::JsonEntity_Item::CreateFromJSON(list.value.Items()[0], EnumClass::Count, false);
  const auto second = Quenthal::JsonEntity_Item::CreateFromJSON(list.value.Items()[1], EnumClass::Count, false);
  ASSERT_TRUE(first && second);
  EXPECT_EQ(first->ItemClass, EnumClass::Shinobi);
  EXPECT_TRUE(first->IsNew);
  EXPECT_EQ(second->ItemQuantity, 7);
}

}  // namespace

namespace {

TEST_F(CentralState, SwitchRealmMovesOnlyToAnotherRealmAndClearsTheForcedOne) {
  StartCore();
  SharedManager* state = Create();
  Quenthal::VARNSaveLoadManager::Instance().SetIntFromCore("realmId", 3);
  std::vector<std::string> selected;
  // The replaced entry notes the realm asked for and calls neither callback, so the test sees the
  // request without a real switch taking place.
  Quenthal::NeighbourEntry<void(const std::string&, bool, std::function<void()>, std::function<void()>)> server{
      Quenthal::SharedManagerNeighbours::SelectRealm,
      [&](const std::string& realm, bool, std::function<void()>, std::function<void()>) { selected.push_back(realm); }};
  struct Case {
    const char* realm;
    bool cleared;
    std::vector<std::string> requested;
  };
  // 3 is the current realm, so asking for it changes nothing and keeps the forced realm. x9 is no
  // number: the forced realm is cleared but no request goes out. 9 clears it and is requested.
  const Case cases[] = {
      {"", false, {}},
      {"3", false, {}},
      {"x9", true, {}},
      {"9", true, {"9"}},
  };
  auto& save = VARNSaveLoadManager::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.realm);
    selected.clear();
    // The forced realm is set again in each round, because a case that clears it would otherwise
    // decide the result of the next.
    save.SetString("ForceRealm", "kept");
    state->SwitchRealm(c.realm);
    EXPECT_EQ(save.GetString("ForceRealm", ""), c.cleared ? "" : "kept");
    EXPECT_EQ(selected, c.requested);
  }
}

TEST_F(CentralState, AVideoAskedForWithoutAPluginsServiceFailsAtOnce) {
  std::vector<bool> answers;
  // The answer has to arrive during the call and just once, since no frame is run before the check
  // and a caller may be waiting on it.
  SharedManager::WatchVideo([&](bool ok) { answers.push_back(ok); }, "REWARDED_VIDEO");
  EXPECT_EQ(answers, std::vector<bool>{false});
  // The callback must not stay stored after the failure: a later video result would call it a
  // second time, when the list it refers to may be gone.
  EXPECT_FALSE(Quenthal::PluginManagerBinding::VideoCallback);
}

}  // namespace
