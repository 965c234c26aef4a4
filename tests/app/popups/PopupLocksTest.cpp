/*
 * Opens popups through the popup manager, ends them at chosen moments, and compares the back-key
 * lock count, the touch input switch and the back action stack with readings taken before the
 * request. The largest test runs a table with a row per popup kind against five endings. The
 * smaller ones pin down single rules of the locks: whose level an entrance gives back, what a
 * forced reset does to tokens still held, and what the reports name. A reading is meaningful only
 * when taken before the opener runs, and the checks follow enough frames for late steps of an
 * ended popup to have happened. The scene, managers and host come from the fixture, and one popup
 * manager and one back-key manager serve the whole of a test.
 */
#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/popups/generic/RewardsPopupController.h"
#include "app/popups/generic/RewardClaimPopupController.h"
#include "config/analytics/ShopEnums.h"
#include "core/Core.h"
#include "core/assets/download/DownloadAssetsManager.h"
#include "engine/bundles/ContentBundle.h"
#include "combat/records/JsonEntity_Item.h"
#include "net/server/Clan.h"
#include "screens/clans/ClanWarsEntryController.h"
#include "screens/engagement/vip/UIVipProgressMini.h"
#include "state/events/Event_Mode.h"
#include "engine/ui/UIManager.h"
#include "game/content/RewardIconPrefabs.h"
#include "game/content/RewardsInfoPopupPrefabs.h"
#include "screens/fight_entry/GameResultPopupController.h"
#include "screens/fight_entry/SummaryEnemiesPopupController.h"
#include "screens/heroes/UISkinData.h"
#include "app/widgets/icons/ItemIconManager.h"
#include "screens/inventory/SkillsPopupController.h"
#include "screens/shop/ShopPopupController.h"
#include "screens/social/SocialPopups.h"
#include "state/SharedManager.h"
#include "tests/support/ShippedIconPool.h"
#include "tests/support/ShippedShopData.h"
#include "state/Talisman.h"
#include "tests/app/popups/PopupFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ShippedCoreHost.h"
#include "tests/support/TempFolder.h"

namespace PopupTests {
namespace {

using namespace Quenthal;

// Whatever ends a popup (its own exit, a destroy at any moment, the scene
// change's clear), the back-key levels and input switches taken for it come
// back, and none of its back actions stays behind for the next press.
class PopupLocksTest : public PopupFixture {
 protected:
  // The base set-up goes first because it creates the scene, the managers object and the two
  // manager pointers. The closing Step gives the objects added here a frame before a test opens
  // its first popup.
  void SetUp() override {
    PopupFixture::SetUp();
    RegisterRewardIconTemplates();
    shared = Engine::GameObject::Create("SharedManager")->AddComponent<SharedManager>();
    pool = Testing::MakeShippedIconPool();
    Step();
  }

  // Reads false when there is no UIManager instance, so callers need no null check of their own.
  static bool InputOn() { return Engine::UIManager::Instance() && Engine::UIManager::Instance()->InputEnabled(); }
  // The newest popup of the kind under the popups parent, shown or not.
  PopupController* Newest(EnumPopup kind) const {
    Engine::Transform* parent = popups->PopupsParent->GetTransform();
    // Walks from the last child to the first, so of two popups of one kind the later child wins.
    // One already marked as being destroyed is passed over: right after a Destroy the answer is an
    // older popup of the kind, or null.
    for (int i = parent->ChildCount() - 1; i >= 0; --i)
      if (auto* p = parent->GetChild(i)->GetGameObject()->GetComponent<PopupController>(); p && p->Type == kind)
        if (!p->GetGameObject()->IsBeingDestroyed()) return p;
    return nullptr;
  }
  // The event bundle, loaded, as the downloader knows it once fetched.
  static void KnowEventBundle(const Testing::TempFolder& folder) {
    using DownloadAssetsManagerSpace::DownloadAssetHelper;
    // The downloader is a service of the module core, so the caller has to have a started core
    // before calling this.
    auto* downloads = Orvandel::Core::GetService<DownloadAssetsManagerSpace::DownloadAssetsManager>();
    ASSERT_NE(downloads, nullptr);
    // Writes a real bundle holding one asset and loads it back from disk. With both finished flags
    // set by hand, the entry reads as fetched and loaded although this test downloads nothing.
    Engine::ContentBundleWriter writer(kEventSharedBundle);
    writer.AddAsset("SummaryPopup", "Zuli2/UIPrefabs/SummaryPopup");
    const auto file = folder / "event_shared.bundle";
    ASSERT_TRUE(writer.Write(file));
    auto entry = std::make_shared<DownloadAssetHelper>(kEventSharedBundle, "android");
    entry->downloadFinished = true;
    entry->loadFinished = true;
    entry->assetBundle = Engine::ContentBundle::LoadFromFile(file);
    // The bundle name is the key, the same constant the writer and the entry were given.
    downloads->allBundlesDictionary.Append(kEventSharedBundle, entry);
  }
  // What the scene change does to the managers.
  void ClearAsASceneChange() {
    // The back-key manager is cleared before the popups, so whatever the popup manager gives back
    // during its own clear reaches a manager that has already been reset.
    back->Clear();
    popups->Clear();
  }

  SharedManager* shared = nullptr;
  ItemIconManager* pool = nullptr;
};

// The moments at which a case cuts a popup's life short. With 0.05 s frames, DestroyedEntering
// comes one frame after the request and DestroyedInEntry 0.45 s after it, about nine frames. The
// two exit cases first let the popup stand, then close it.
enum class End {
  QueuedThenCleared,       // the scene change drops the request
  DestroyedEntering,       // gone during the base's entrance
  DestroyedInEntry,        // gone during the screen's own entry animation
  DestroyedExiting,        // gone during its exit
  ClearedMidExit,          // a button started a scene change: cleared 0.25 s into the exit
};

// The text goes into the trace of a failing case, next to the kind's name. The switch has no
// default label, so a compiler that warns about unhandled enum values points here when one is
// added.
const char* Name(End e) {
  switch (e) {
    case End::QueuedThenCleared: return "queued, then cleared";
    case End::DestroyedEntering: return "destroyed entering";
    case End::DestroyedInEntry: return "destroyed in its entry animation";
    case End::DestroyedExiting: return "destroyed exiting";
    case End::ClearedMidExit: return "cleared mid-exit";
  }
  // Reached just by a value that is not one of the enumerators.
  return "?";
}

// Readings are taken afresh for each pair of kind and ending and compared once that pair is over,
// so a lock that stays behind is charged to the case that left it and not to the next one.
TEST_F(PopupLocksTest, EveryWayAPopupEndsGivesBackWhatWasTakenForIt) {
  using SummaryLocation = SummaryEnemiesPopupController::PopupLocation;
  using ResultLocation = GameResultPopupController::PopupLocation;
  // A null `open` means the row counts for the completeness check below but runs no case. The two
  // trailing flags default to false, so a row spells them out just where its kind differs: `false,
  // false, true` for EventSummaryPopup means back key, input restored by the popup, screen from
  // the bundle.
  struct Kind {
    EnumPopup kind;
    std::function<void()> open;
    // How the player closes it: the back key, or its button (the path that
    // takes the exit's own lock).
    bool byButton;
    // Once its exit has begun the input stays off, for its caller to switch on.
    bool exitLeavesInputOff = false;
    // Its screen comes from the event bundle, known to a started module core.
    bool fromEventBundle = false;
  };
  // This value and the ones after it are captured by reference in the openers, which run once per
  // ending. They have to stay alive and unchanged until the loop over the kinds is done.
  const JsonEntity_Item sword = [] {
    JsonEntity_Item item;
    item.Type = EnumItemType::Weapon;
    item.ItemClass = EnumClass::Archer;
    item.Rarity = EnumItemRarity::Epic;
    item.ItemLevel = 3;
    return item;
  }();
  Talisman ice;
  ice.type = TalismanType::Ice;
  ice.level = 3;
  const std::shared_ptr<OPLUX::Clan> clan = std::make_shared<OPLUX::Clan>();
  auto* clanWarsLine = Engine::GameObject::Create("ClanWarsLine")->AddComponent<ClanWarsEntryController>();
  // The order of the rows decides the order of the cases and nothing else, since the completeness
  // check counts by kind. An opener should do no more than ask for its popup, because the first
  // ending clears the request before any frame has run.
  const Kind kinds[] = {
      {EnumPopup::Options, [&] { popups->ShowOptions(); }, false},
      {EnumPopup::Information, [&] { Info("Note"); }, true},
      {EnumPopup::Confirmation,
       [&] { popups->ShowConfirmationPopup("Sure?", "Body", {}, {}, {}, {}, "", false, true); }, true},
      {EnumPopup::Pause, [&] { popups->ShowPause({}, {}); }, false},
      {EnumPopup::Debug, [&] { popups->ShowDebugMenu(); }, true},
      {EnumPopup::Inventory, [&] { popups->ShowInventory(nullptr, 2); }, false},
      {EnumPopup::ItemDetails, [&] { popups->ShowItemDetailsNew(sword, false); }, false},
      {EnumPopup::Shop,
       [&] {
         popups->ShowShop(ShopPopupController::PopupLocation::Popup, ShopPopupController::StartingTab::Diamonds,
                          ShopPopupController::Cause::No_gems, false);
       },
       false},
      {EnumPopup::DiamondsReceived,
       [&] { popups->ShowDiamondsReceivedPopup(5, {}, {}, {}, "ID_CONGRATULATIONS", "ID_YOU_RECEIVED"); }, true},
      {EnumPopup::Boosts, [&] { popups->ShowBoostsPopup(); }, false},
      {EnumPopup::GoldReceived,
       [&] { popups->ShowGoldReceivedPopup(50, {}, {}, {}, "ID_CONGRATULATIONS", "ID_YOU_RECEIVED"); }, true},
      {EnumPopup::LanguageSelection, [&] { popups->ShowLanguageSelectionPopup(); }, false},
      {EnumPopup::SkillsReceived,
       [&] { popups->ShowSkillsReceivedPopup(2, {}, {}, {}, "ID_CONGRATULATIONS", "ID_YOU_RECEIVED"); }, true},
      {EnumPopup::GameResults,
       [&] { popups->ShowGameResultsPopup(ResultLocation::SurvivalTower, false, false); }, false},
      {EnumPopup::ChestInfo, [&] { popups->ShowChestInfoPopup(EnumChestType::Big, false); }, false},
      {EnumPopup::OpenChest, [&] { popups->ShowChestOpen(EnumChestType::Big); }, false},
      {EnumPopup::SummaryEnemies, [&] { popups->ShowSummaryEnemiesPopup(SummaryLocation::GameResult, 7); }, false},
      {EnumPopup::Skills, [&] { popups->ShowSkillsPopup(false, SkillsPopupController::SkillTab::Passive); }, false},
      {EnumPopup::NoInternet, [&] { popups->ShowNoInternetInformationPopup({}, {}); }, false},
      // The kind is reserved: no opener makes it.
      {EnumPopup::Leaderboards, nullptr, false},
      {EnumPopup::NewSpecialOffer,
       [&] {
         // Its offer is read from the shop data set.
         ASSERT_TRUE(Testing::UseShippedShopData());
         // The ASSERT above returns from this lambda when it fails, so the offer is not requested
         // without its data. The data is set again on each of the five calls.
         popups->ShowNewSpecialOfferPopup(EnumSpecialOffers::offerHelpArcherBig, true);
       },
       false},
      {EnumPopup::DoubleSpecialOffer,
       [&] { popups->ShowDoubleSpecialOfferPopup(EnumDiamondPackTypes::large, 1200); }, false},
      {EnumPopup::EnterYourName, [&] { popups->ShowEnterYourName(); }, false},
      {EnumPopup::ShopIncentive, [&] { popups->ShowShopIncentivePopup(50); }, false},
      {EnumPopup::SkinsSelection, [&] { popups->ShowSkinsSelectionPopup(); }, false},
      {EnumPopup::ProfilDetails, [&] { popups->ShowProfileDetailsPopup("player-9", "Brannoc", 2); }, false},
      {EnumPopup::PVPMainView, [&] { popups->ShowPVPMainViewPopup(); }, false},
      {EnumPopup::ClanInfo, [&] { popups->ShowClanInfoPopup(clan, {}, true); }, false},
      {EnumPopup::LastLeague, [&] { popups->ShowPVPLastLeaguePopup(); }, false},
      {EnumPopup::ChangeTier, [&] { popups->ShowPVPChangeTierPopup({}, {}, 3, 50, 1200); }, false},
      {EnumPopup::SpecialEvents, [&] { popups->ShowSpecialEventsPopup(1, 7); }, false},
      {EnumPopup::RewardClaim,
       [&] {
         popups->ShowRewardClaimPopup(RewardClaimPopupController::RewardType::Gold, 1500, EnumClass::WeaponShield,
                                      EnumItemType::Weapon, EnumItemRarity::Common, EnumClass::WeaponShield,
                                      EnumSkeleton::HumanMale, EnumCurrencyType::Gold, TalismanType::Ice,
                                      EnumClass::WeaponShield, ItemResourceType::Beast, EnchantmentType::None,
                                      UIVipProgressMini::CurrencySource::None, false, false);
       },
       false, true},  // the caller's next step switches the input on, not the popup
      {EnumPopup::CutscenesTheater, [&] { popups->ShowCutscenesTheaterPopup(); }, false},
      {EnumPopup::TalismansSelection, [&] { popups->ShowTalismansSelectionPopup(); }, false},
      {EnumPopup::TalismanDetails, [&] { popups->ShowTalismansDetailsPopup(ice); }, false},
      {EnumPopup::CharactersSelection, [&] { popups->ShowCharactersSelectionPopup(EnumClass::Mage); }, false},
      {EnumPopup::Friends, [&] { popups->ShowFriendsPopup(); }, false},
      {EnumPopup::TrophyRoad, [&] { popups->ShowTrophyRoadPopup(); }, false},
      {EnumPopup::Rankings, [&] { popups->ShowRankingsPopup(); }, false},
      {EnumPopup::MailBox, [&] { popups->ShowMailboxPopup(); }, false},
      {EnumPopup::ProfileAvatar, [&] { popups->ShowProfileAvatarPopup(); }, false},
      {EnumPopup::SendMessage, [&] { popups->ShowSendMessagePopup("player-4", true); }, false},
      {EnumPopup::FreeRewards, [&] { popups->ShowFreeRewardsPopup(); }, false},
      {EnumPopup::Missions, [&] { popups->ShowMissionsPopup(); }, false},
      {EnumPopup::RubiesReceived,
       [&] { popups->ShowRubiesReceivedPopup(5, {}, {}, {}, "ID_CONGRATULATIONS", "ID_YOU_RECEIVED"); }, true},
      {EnumPopup::PotionsCreation, [&] { popups->ShowPotionsCreationPopup(); }, false},
      {EnumPopup::PotionsCollected, [&] { popups->ShowPotionsCollectedPopup(); }, false},
      {EnumPopup::VipBenefits, [&] { popups->ShowVipBenefitsPopup(); }, false},
      {EnumPopup::RandomSkin, [&] { popups->ShowRandomSkinPopup({}, "100", {}); }, false},
      {EnumPopup::WorldBoss, [&] { popups->ShowWorldBossPopup(); }, false},
      {EnumPopup::WorldBossCharacterSelect, [&] { popups->ShowWorldBossCharacterSelect(); }, false},
      {EnumPopup::Realms, [&] { popups->ShowRealmsPopup(); }, false},
      {EnumPopup::Enchantments, [&] { popups->ShowEnchantmentsPopup(); }, false},
      {EnumPopup::Perks, [&] { popups->ShowPerksPopup(); }, false},
      {EnumPopup::SurvivalTower, [&] { popups->ShowSurvivalTowerPopup(); }, false},
      {EnumPopup::SurvivalCharacterSelect, [&] { popups->ShowSurvivalCharacterSelect(); }, false},
      {EnumPopup::SurvivalRanking, [&] { popups->ShowSurvivalRanking("story:lvl"); }, false},
      {EnumPopup::Colosseum, [&] { popups->ShowColosseumPopup(); }, false},
      {EnumPopup::SwapCharacterInventory, [&] { popups->ShowSwapCharacterInventoryPopup(); }, false},
      {EnumPopup::MythicForge, [&] { popups->ShowMythicForgePopup(); }, false},
      {EnumPopup::WheelOfFortune, [&] { popups->ShowWheelOfFortunePopup(); }, false},
      {EnumPopup::Profiles, [&] { popups->ShowProfilesPopup(); }, false},
      {EnumPopup::Clan, [&] { popups->ShowClanPopup(); }, false},
      {EnumPopup::ChooseBadge, [&] { popups->ShowChooseBadge(); }, false},
      {EnumPopup::ChooseRegion, [&] { popups->ShowChooseRegion(); }, false},
      {EnumPopup::LeavePopup, [&] { popups->ShowClanLeavePopup({}); }, false},
      {EnumPopup::ClanWarsCharacterSelect, [&] { popups->ShowClanWarsBossCharacterSelect(clanWarsLine); }, false},
      {EnumPopup::ClanWarsInfo, [&] { popups->ShowClanWarsInfo("last_season"); }, false},
      {EnumPopup::StoryResetInfo, [&] { popups->ShowStoryResetInfo("small_info"); }, false},
      {EnumPopup::PrestigeLevelReward, [&] { popups->ShowPrestigeLevelReward("hard_mode", 0); }, false},
      {EnumPopup::Info, [&] { popups->ShowInfo("Title", "Body", "Go", {}); }, false},
      {EnumPopup::Rewards, [&] { popups->ShowRewards({{EnumCurrencyType::Gold, 5}}, {}, {}); }, false},
      {EnumPopup::EventCharacterSelect, [&] { popups->ShowEventCharacterSelect(); }, false},
      {EnumPopup::EventCharacterStats, [&] { popups->ShowEventCharacterStats(); }, false},
      {EnumPopup::EventCurrencyShop, [&] { popups->ShowEventCurrencyShop(); }, false},
      {EnumPopup::EventCharacterUpgrade, [&] { popups->ShowEventCharacterUpgrade(); }, false},
      {EnumPopup::EventInfo, [&] { popups->ShowEventInfo("terms"); }, false},
      {EnumPopup::EventBonusesShop, [&] { popups->ShowEventBonusesShop(); }, false},
      {EnumPopup::EventSummaryPopup, [&] { popups->ShowEventSummaryPopup(Event_Mode::BossFight, 2, {}); }, false,
       false, true},
      {EnumPopup::EventStart, [&] { popups->ShowEventStart(); }, false},
      {EnumPopup::FriendlyBattle, [&] { popups->ShowFriendlyBattlePopup({"Nadia", {}}); }, false},
  };
  // Every kind has its row, once, so a new kind cannot be left out.
  {
    // Counts rows by the enum's value, which serves as the index, so the kinds have to run from 0
    // to kPopupKindCount - 1 without gaps. A forgotten kind leaves 0 and a doubled one gives 2,
    // and either fails with the kind's name. Being an EXPECT, the check reports several such kinds
    // in one run.
    std::array<int, kPopupKindCount> rows{};
    for (const Kind& k : kinds) ++rows[static_cast<size_t>(k.kind)];
    for (int32_t i = 0; i < kPopupKindCount; ++i)
      EXPECT_EQ(rows[static_cast<size_t>(i)], 1) << EnumName(static_cast<EnumPopup>(i));
  }
  // An added ending needs an entry here as well as a case in Name and in the switch below. Left
  // out here, it would compile and not be run.
  const End ends[] = {End::QueuedThenCleared, End::DestroyedEntering, End::DestroyedInEntry, End::DestroyedExiting,
                      End::ClearedMidExit};

  for (const Kind& k : kinds) {
    if (!k.open) continue;
    // The core and the folder last for one kind, across its five endings. Just the rows from the
    // event bundle start a core; for the others the pointer stays null, which the clean-up at the
    // end of the loop relies on.
    std::unique_ptr<Testing::ShippedCoreHost> core;
    Testing::TempFolder folder;
    if (k.fromEventBundle) {
      core = std::make_unique<Testing::ShippedCoreHost>(host);
      ASSERT_TRUE(core->Started());
      // Comes after the core has started, since the bundle is entered in a service looked up
      // through it.
      KnowEventBundle(folder);
    }
    for (const End end : ends) {
      SCOPED_TRACE(std::string(EnumName(k.kind)) + ", " + Name(end));
      // A popup still queued or moving from the previous case would spoil the readings below, so
      // the whole test stops here instead of blaming the next kind.
      ASSERT_TRUE(Settled());
      // Puts the switch in a known position first, so an input turned off by the previous case
      // cannot become this case's expected value.
      SharedManager::EnableUiInput();
      // The three readings come before the opener. Read after it, they would already include what
      // the request takes, and a level that was not given back would look normal.
      const int32_t locks = back->LockCounter();
      const bool input = InputOn();
      const size_t actions = back->BackActions().size();

      k.open();
      switch (end) {
        case End::QueuedThenCleared:
          // No frame runs between the opener and this clear, so what is tested is the lock taken
          // at the moment of asking, before the popup has entered.
          ClearAsASceneChange();
          break;
        case End::DestroyedEntering:
        case End::DestroyedInEntry: {
          if (end == End::DestroyedEntering)
            Step();
          else
            StepSeconds(0.45);
          // Looked up among the children of the popups parent and not through Front(), because a
          // popup that is still entering has to be found too.
          PopupController* popup = Newest(k.kind);
          ASSERT_NE(popup, nullptr);
          // Destroyed through the engine, with no HideClick or back key before it, so the locks
          // have to come back from the destruction itself and not from a normal exit.
          Engine::Object::Destroy(popup->GetGameObject());
          break;
        }
        case End::DestroyedExiting:
        case End::ClearedMidExit: {
          // Settle waits for the manager to finish presenting, which is not the same as the screen
          // finishing its own entry animation. The 1.5 s after it, about 30 frames, cover the
          // second part, so the exit starts from a popup at rest.
          Settle();
          StepSeconds(1.5);  // every entry animation has ended
          PopupController* popup = Newest(k.kind);
          ASSERT_NE(popup, nullptr);
          ASSERT_TRUE(popup->IsVisible());
          if (k.byButton)
            popup->HideClick();
          else
            PressBack();
          // The wait counts from the end of the closing call. HideClick is followed by this wait
          // alone, while PressBack has already run two frames of 0.05 s: a destroy thus comes
          // about 0.1 s after a button but 0.2 s after the key press began, and a clear about 0.25
          // s or 0.35 s.
          StepSeconds(end == End::ClearedMidExit ? 0.25 : 0.1);
          // Guards the raw pointer used below: had the exit already ended, `popup` would point to
          // an object that is gone, and the case would no longer be testing an interrupted exit.
          ASSERT_TRUE(Newest(k.kind)) << "still in its exit";
          if (end == End::ClearedMidExit)
            ClearAsASceneChange();
          else
            Engine::Object::Destroy(popup->GetGameObject());
          break;
        }
      }
      // Leaves time for anything the ended popup had scheduled. A late step that released a level
      // twice, or took a new one, would then show up in the checks below.
      StepSeconds(1.5);
      EXPECT_FALSE(Newest(k.kind));
      EXPECT_EQ(back->LockCounter(), locks);
      // Closing has begun in just two of the five endings. In the other three a kind marked
      // exitLeavesInputOff still has to restore the input like the rest.
      const bool exitBegun = end == End::DestroyedExiting || end == End::ClearedMidExit;
      if (k.exitLeavesInputOff && exitBegun) {
        EXPECT_FALSE(InputOn());
        // Plays the part of the caller's next step, so the comparison that follows holds for these
        // rows too and the next case starts with the input on.
        SharedManager::EnableUiInput();
      }
      EXPECT_EQ(InputOn(), input);
      EXPECT_EQ(back->BackActions().size(), actions) << "an action of the ended popup stays on the stack";
      // The report covers touch input as well as the back key and lists holders by name, so a
      // failure here says who kept a lock where the counter gives just a number.
      EXPECT_EQ(VARNBackButtonManager::ReportHeldLocks("after the case"), std::vector<std::string>{});
      EXPECT_FALSE(popups->ignoreDefaultBackButtonLocking);

      // The next press finds none of its actions: the hub's quit question.
      PressBack();
      Settle();
      PopupController* front = Front();
      ASSERT_NE(front, nullptr);
      // This holds for the Confirmation row as well: no popup of that kind was left a moment ago,
      // so the one in front now is the newly asked question and not the one that was ended.
      EXPECT_EQ(front->Type, EnumPopup::Confirmation);
      // Closing the question returns the managers to rest, so the next ending starts from the same
      // state as the first.
      CloseFront();
      ASSERT_TRUE(Settled());
      EXPECT_EQ(back->LockCounter(), locks);
    }
    if (core) {
      // The bundles are unloaded while the core still runs, and both steps come before the folder
      // holding the bundle file goes out of scope. The next kind then starts without a core or a
      // loaded bundle.
      Engine::ContentBundle::UnloadAllAssetBundles(true);
      core.reset();
    }
  }
}

// An entrance gives back the levels its own request held and no other: a
// level another screen holds meanwhile stays taken, whether the opener
// handed its level to the request or the queue took its own.
TEST_F(PopupLocksTest, AnEntranceGivesBackOnlyTheLevelsItsRequestHeld) {
  // Set once for the whole test, since the special offer row reads its offer from this data.
  ASSERT_TRUE(Testing::UseShippedShopData());
  // `animations` is waited for twice per run, before the checks and after closing, so it has to
  // cover the longer of entrance and exit. Colosseum's 3 covers its reveal at 2.15 s, where the
  // default 1.5 would check too early.
  struct Case {
    EnumPopup kind;
    std::function<void()> open;
    // Long enough for the entrance, and for the exit once closed.
    double animations = 1.5;
  };
  const Case cases[] = {
      {EnumPopup::NewSpecialOffer,
       [&] { popups->ShowNewSpecialOfferPopup(EnumSpecialOffers::offerHelpArcherBig, true); }},
      {EnumPopup::DoubleSpecialOffer, [&] { popups->ShowDoubleSpecialOfferPopup(EnumDiamondPackTypes::large, 1200); }},
      {EnumPopup::Rankings, [&] { popups->ShowRankingsPopup(); }},
      {EnumPopup::TrophyRoad, [&] { popups->ShowTrophyRoadPopup(); }},
      {EnumPopup::PotionsCreation, [&] { popups->ShowPotionsCreationPopup(); }},
      {EnumPopup::SurvivalRanking, [&] { popups->ShowSurvivalRanking("story:lvl"); }},
      {EnumPopup::WorldBoss, [&] { popups->ShowWorldBossPopup(); }},
      {EnumPopup::WorldBossCharacterSelect, [&] { popups->ShowWorldBossCharacterSelect(); }},
      {EnumPopup::SurvivalTower, [&] { popups->ShowSurvivalTowerPopup(); }},
      {EnumPopup::SurvivalCharacterSelect, [&] { popups->ShowSurvivalCharacterSelect(); }},
      // The fight button's reveal ends the entrance after 2.15 s.
      {EnumPopup::Colosseum, [&] { popups->ShowColosseumPopup(); }, 3},
      // After a fight the medal sequence runs some eight seconds.
      {EnumPopup::SpecialEvents, [&] { popups->ShowSpecialEventsPopup(1, 0); }, 10},
      {EnumPopup::EventInfo, [&] { popups->ShowEventInfo("terms"); }},
      {EnumPopup::ClanWarsInfo, [&] { popups->ShowClanWarsInfo("terms"); }},
      {EnumPopup::ClanWarsCharacterSelect, [&] { popups->ShowClanWarsBossCharacterSelect(nullptr); }},
      {EnumPopup::PVPMainView, [&] { popups->ShowPVPMainViewPopup(); }, 5},
  };
  // The 16 rows run twice, once under the queue's own level and once with a level handed over by
  // the opener, which makes 32 runs.
  for (const Case& c : cases)
    for (const bool handed : {false, true}) {
      SCOPED_TRACE(std::string(EnumName(c.kind)) + (handed ? ", level handed to the request" : ", queue's level"));
      // Taken before the request, so it is on the counter during the entire entrance. In the
      // handed case the count goes to 1 here and to 2 with the opener's level, and the entrance
      // has to bring it back to 1, not 0.
      Engine::LockToken other = VARNBackButtonManager::Hold("another screen");
      // The opener's token is a temporary passed straight into the request, so nothing in this
      // test can release it afterwards. Its `true` argument raises the one-shot
      // ignoreDefaultBackButtonLocking flag.
      if (handed)
        popups->QueueHolding(VARNBackButtonManager::Hold("the opener", true), c.open);
      else
        c.open();
      Settle();
      StepSeconds(c.animations);  // the entry animation has ended
      PopupController* popup = Newest(c.kind);
      ASSERT_NE(popup, nullptr);
      ASSERT_TRUE(popup->IsVisible());
      // The names are compared as well as the count, because an entrance that released the other
      // screen's level and kept its own would also leave a count of 1.
      EXPECT_EQ(back->LockHolders(), std::vector<std::string>{"another screen"});
      EXPECT_EQ(back->LockCounter(), 1) << "the other screen's level was taken off";
      // Released before closing, since CloseFront works by the back key and a level still held
      // would keep that key locked.
      other.Release();
      EXPECT_EQ(back->LockCounter(), 0);
      CloseFront();
      StepSeconds(c.animations);
      EXPECT_FALSE(Newest(c.kind));
      EXPECT_EQ(back->LockCounter(), 0);
      EXPECT_TRUE(back->LockHolders().empty());
    }
}

// A reset empties the count while tokens taken earlier still exist in their holders' hands. Those
// tokens must then count for nothing, or their release would take away a level that belongs to
// somebody else.
TEST_F(PopupLocksTest, AForceUnlockVoidsTheLocksHeldSoTheirHoldersCannotTakeOffLaterOnes) {
  // An info request holds the key; the hub's full reset clears the count.
  popups->ShowInfo("Title", "Body", "Go", {});
  // No frame has run yet: the level is taken when the popup is asked for, not when it appears.
  ASSERT_EQ(back->LockCounter(), 1);
  back->ForceUnlock();
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(back->LockHolders().empty());
  // A lock taken after the reset stays when the old request goes.
  Engine::LockToken later = VARNBackButtonManager::Hold("after the reset");
  // Drops the info request together with its voided token. The count went 1, then 0 at the reset,
  // then 1 with `later`; if the old token still counted, it would fall to 0 here.
  ClearAsASceneChange();
  Step();
  EXPECT_EQ(back->LockCounter(), 1);
  later.Release();
  EXPECT_EQ(back->LockCounter(), 0);
}

// The player quits a few frames after the quit question was asked, while it
// still comes up and another request waits behind it: the queue gives back
// what it held, so the exit check names nothing.
TEST_F(PopupLocksTest, QuittingWhileTheQueuePresentsARequestLeavesNothingHeldAtExit) {
  // The confirmation is presented first and the info request waits behind it. Three frames, 0.15
  // s, are too few for the entrance to end, so the shutdown meets a request being presented and
  // another still queued.
  popups->ShowConfirmationPopup("Quit?", "Really?", {}, {});
  popups->ShowInfo("Title", "Body", "Go", {});
  Step(3);
  // Proves that something is held at this point; otherwise the check after the shutdown could pass
  // with nothing to give back.
  ASSERT_FALSE(VARNBackButtonManager::ReportHeldLocks("before the quit").empty());
  // Capturing starts after the report above, so the log holds what the shutdown writes and none of
  // that report's own lines.
  Testing::LogCapture log;
  host.GetRuntime().Shutdown();
  EXPECT_FALSE(log.Contains("Still held at exit")) << (log.Lines().empty() ? "" : log.Lines().front().message);
}

TEST_F(PopupLocksTest, TheSceneChangeCheckNamesWhatTheOldSceneStillHolds) {
  // One lock of either sort is taken before the clear and a third after it, so the reports below
  // can tell old holds from new ones.
  Engine::LockToken leaked = VARNBackButtonManager::Hold("a screen of the old scene");
  Engine::LockToken input = SharedManager::HoldUiInputOff("a screen of the old scene");
  back->Clear();  // the scene change's
  Engine::LockToken fresh = VARNBackButtonManager::Hold("a screen of the new scene");
  Testing::LogCapture log;
  // With `true` the report leaves out what was taken since the last Clear: `fresh` is missing and
  // two of the three holds are named, back key before touch input. The later call without the
  // argument names three.
  const std::vector<std::string> held = VARNBackButtonManager::ReportHeldLocks("after the change", true);
  EXPECT_EQ(held, (std::vector<std::string>{"back key: a screen of the old scene",
                                            "touch input: a screen of the old scene"}));
#ifndef NDEBUG
  // Two old holds give two logged errors. This is checked just where NDEBUG is not defined; other
  // builds test the returned list alone.
  EXPECT_EQ(log.Count(Engine::LogType::Error), 2u);
  EXPECT_TRUE(log.Contains("Still held after the change: back key: a screen of the old scene"));
#endif
  // At exit everything still held counts.
  EXPECT_EQ(VARNBackButtonManager::ReportHeldLocks("at exit").size(), 3u);
  // Released by hand because the checks that follow need the tokens gone before the end of the
  // scope. `leaked` was taken before the clear, and its release must not push the counter below
  // zero.
  leaked.Release();
  input.Release();
  fresh.Release();
  EXPECT_TRUE(VARNBackButtonManager::ReportHeldLocks("at exit").empty());
  EXPECT_EQ(back->LockCounter(), 0);
  EXPECT_TRUE(InputOn());
}

// The flag belongs to the next request that takes it. When none does, the end of the entrance
// already under way clears it, so it cannot change how some later popup is locked.
TEST_F(PopupLocksTest, AOneShotFlagNoRequestTookIsSpentAtTheNextEntranceEnd) {
  popups->ShowOptions();
  Step();
  // The options must still be entering when the flag is raised; once they had settled, no entrance
  // end would be left to spend it.
  ASSERT_TRUE(popups->IsWhileShowing());
  // A lock with the flag that no request follows, while the options enter.
  Engine::LockToken stale = VARNBackButtonManager::Hold("a lock no request follows", true);
  ASSERT_TRUE(popups->ignoreDefaultBackButtonLocking);
  Settle();
  EXPECT_FALSE(popups->ignoreDefaultBackButtonLocking);
  // The end of the entrance clears the flag but not the level, which stays with its holder until
  // released here.
  stale.Release();
  ASSERT_EQ(back->LockCounter(), 0);

  // A later, unrelated request is presented under the queue's own lock.
  popups->ShowConfirmationPopup("Sure?", "Body", {}, {}, {}, {}, "", false, true);
  Step();
  ASSERT_TRUE(popups->IsWhileShowing());
  // This 1 can only be the queue's own level: `stale` has been released and the confirmation was
  // asked for without handing one over.
  EXPECT_EQ(back->LockCounter(), 1);
  Settle();
  EXPECT_EQ(back->LockCounter(), 0);
  // Two popups are open, so it takes two closings: first the confirmation in front, then the
  // options beneath it.
  CloseFront();
  CloseFront();
}

}  // namespace
}  // namespace PopupTests
